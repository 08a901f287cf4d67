/*
 * Lets the user build a query from terms of column, operator and value, and turns those terms into
 * SQL conditions. ask runs a Window on a copy of the terms and takes them back only when it
 * completes; conditions then translates them for the caller. The window's check and conditions
 * both go through conditionOn, so a term is judged by the same code that later writes it. The
 * window can also store its terms under a name in the settings and load them again.
 */
#include "platform/classes/query_list_class.h"

#include "platform/classes/ini_class.h"
#include "platform/runtime/text.h"

#include <algorithm>
#include <sstream>

namespace vorn {
namespace {

// These two are not SQL operators; conditionOn translates them. They are also written into saved
// queries, so under another spelling the queries already stored would no longer be recognised.
constexpr const char* begins = "begins";
constexpr const char* contains = "contains";

std::vector<Item> operators()
{
    return {{"igual a", "="}, {"distinto de", "<>"}, {"mayor que", ">"}, {"mayor o igual a", ">="},
        {"menor que", "<"}, {"menor o igual a", "<="}, {"empieza por", begins}, {"contiene", contains}};
}

// Nothing when the operator or the value does not suit the column. Texts are compared without regard to case.
std::optional<std::string> conditionOn(
    const BrowseColumn& column, const std::string& op, const std::string& typed)
{
    const Type type = column.field.column().type;
    const std::string name = column.field.sqlName();
    // A text is taken as typed, only in capitals, while other types must pass the column's
    // picture, which yields no value for an entry it cannot read.
    const auto value = type == Type::text ? Value(upper(typed)) : column.picture.parse(typed);
    // The operator goes into the SQL as it stands, so only one from the list is accepted. A query
    // loaded from the settings could hold any text.
    const auto known = operators();
    if (!value || std::ranges::find(known, Value(op), &Item::value) == known.end())
        return {};

    // Both sides are in capitals: "lopez" with "=" compares UPPER of the column with the literal
    // for LOPEZ.
    const std::string compared = type == Type::text ? fmt::format("UPPER({})", name) : name;
    if (op == begins || op == contains) {
        if (type != Type::text)
            return {};
        return (op == begins ? sqlBeginsWith : sqlContains)(compared, value->text());
    }
    // A blank date gives no condition, whereas a blank text can still be compared.
    if (type == Type::date && value->blank())
        return {};
    return fmt::format("{} {} {}", compared, op, sqlLiteral(*value));
}

} // namespace

class QueryListClass::Window : public WindowManager {
public:
    // Works on its own copy of the terms, so cancelling leaves the query as it was. It starts from
    // the terms accepted last, which lets the user refine them.
    explicit Window(const QueryListClass& query)
        : WindowManager(query.context_, "QueryListClass"), query_(query), terms_(query.terms_)
    {
        saved_.onChoose([this] { load(); });
        listSaved();
    }

    const Terms& terms() const { return terms_; }

private:
    struct Locals : Record {
        VORN_RECORD(Locals, "QBE");
        VORN_TEXT(NOMBRE, 40);
    };

    Control layout() override
    {
        std::vector<Control> rows;
        for (Term& term : terms_)
            rows.push_back(termRow(term, std::to_string(rows.size() + 1)));
        // Guards currentName, which would index the rows with -1 if no query were saved.
        const auto anySaved = [this] { return !saved_.empty(); };
        return window("Buscar",
            group("Condiciones (deben cumplirse todas)", std::move(rows)),
            group("Consultas guardadas",
                row(entry(LOC.NOMBRE, "&Nombre :"),
                    button("?Guardar", "&Guardar", [this] { save(); }),
                    button("?Cargar", "Ca&rgar", [this] { load(); }).icon("QkLoad.ico").enabledWhen(anySaved),
                    button("?Borrar", "&Borrar", [this] { remove(); }).enabledWhen(anySaved)),
                saved_.list("?LIST", {{"Consulta", "", "@s40"}})),
            buttons(button("?Limpiar", "&Limpiar", [this] { terms_ = {}; }), okButton(), cancelButton()));
    }

    // The controls keep references to the term, so the elements of terms_ must stay where they are
    // while the window is open. The number makes the control names of each row distinct, as in
    // ?CAMPO:1 and ?CAMPO:2.
    Control termRow(Term& term, const std::string& number)
    {
        // The empty first item lets the user take a row out of use again.
        std::vector<Item> fields{""};
        for (const BrowseColumn& column : query_.columns_)
            fields.emplace_back(column.header, column.field.column().name);
        const auto inUse = [&term] { return !term.CAMPO.blank(); };
        // Choosing a column fills in "=" only where no operator stands, so changing the column
        // keeps the operator already chosen.
        const auto equalsByDefault = [&term] {
            term.OPERADOR = term.OPERADOR.blank() ? "=" : term.OPERADOR.text();
        };
        return row(
            dropList(term.CAMPO, "", std::move(fields)).named("?CAMPO:" + number).onAccept(equalsByDefault),
            dropList(term.OPERADOR, "", operators()).named("?OPERADOR:" + number).enabledWhen(inUse),
            entry(term.VALOR, "", "@s30").named("?VALOR:" + number).enabledWhen(inUse).check([this, &term] {
                return check(term);
            }));
    }

    bool check(const Term& term) const
    {
        const BrowseColumn* column = query_.columnOf(term);
        // A term that names none of the columns is unused and passes whatever its other fields
        // hold; conditions skips it in the same way.
        if (!column || conditionOn(*column, term.OPERADOR, term.VALOR))
            return true;
        // With these operators the message speaks of the comparison, since a well-typed number
        // fails on them too. Otherwise it tells what the column's picture expects.
        const bool comparesTexts = term.OPERADOR == begins || term.OPERADOR == contains;
        throwMessage(ErrorMessage::invalidEntry,
            comparesTexts ? "Esa comparación sólo sirve para textos." : column->picture.expectation());
        return false;
    }

    IniClass& settings() const { return runtime().settings; }
    // Needs at least one saved query; the buttons are disabled on an empty list, and QueueList
    // does not choose from one.
    std::string currentName() const { return (*saved_.state().rows)[saved_.current()]->cells[0].text(); }

    void listSaved()
    {
        std::vector<ListRow> rows;
        for (const std::string& name : settings().names(query_.section_))
            rows.push_back({{name}});
        saved_.fill(std::move(rows));
    }

    // A query is stored as the fields of its terms, a line each.
    void save()
    {
        if (LOC.NOMBRE.blank())
            return refuseMissing(control(LOC.NOMBRE));
        std::vector<std::string> lines;
        for (const Term& term : terms_)
            lines.insert(lines.end(), {term.CAMPO, term.OPERADOR, term.VALOR});
        afterWriting(settings().update(query_.section_, LOC.NOMBRE, join(lines, "\n")));
    }

    void load()
    {
        // The name goes into the entry as well, so saving again replaces the query that was
        // loaded.
        LOC.NOMBRE = currentName();
        std::istringstream lines(settings().fetch(query_.section_, currentName()));
        for (Term& term : terms_) {
            for (TextField* field : {&term.CAMPO, &term.OPERADOR, &term.VALOR}) {
                std::string line;
                // Once the text runs out, getline leaves the line empty, so a query with fewer
                // lines blanks the remaining fields and nothing of the earlier terms survives.
                std::getline(lines, line);
                *field = line;
            }
        }
        select(control("?OK"));
    }

    void remove() { afterWriting(settings().remove(query_.section_, currentName())); }

    void afterWriting(bool written)
    {
        if (!written)
            throwMessage(ErrorMessage::writeFailed, settings().path());
        // The names are read back from the settings, so the list shows what is stored there and
        // not what was asked for.
        listSaved();
    }

    const QueryListClass& query_;
    Terms terms_;
    Locals LOC;
    QueueList saved_;
};

// The owner's name becomes part of the section, so each owner has its own saved queries.
QueryListClass::QueryListClass(RuntimeContext& context, std::string owner, std::vector<BrowseColumn> columns)
    : context_(context), section_("Consultas " + owner), columns_(std::move(columns))
{
}

bool QueryListClass::ask()
{
    Window dialog(*this);
    if (dialog.run() != Response::completed)
        return false;
    // Reached only on completion; after a cancel, conditions goes on answering with the earlier
    // terms.
    terms_ = dialog.terms();
    return true;
}

std::vector<std::string> QueryListClass::conditions() const
{
    std::vector<std::string> conditions;
    for (const Term& term : terms_) {
        // value() throws std::bad_optional_access for a term that does not suit its column, so
        // terms_ may only hold terms that would pass the window's check.
        if (const BrowseColumn* column = columnOf(term))
            conditions.push_back(conditionOn(*column, term.OPERADOR, term.VALOR).value());
    }
    return conditions;
}

const BrowseColumn* QueryListClass::columnOf(const Term& term) const
{
    // Terms carry the column's database name, not its header, so a saved query survives a change
    // of caption but not a renamed column, whose term is then skipped.
    const auto found = std::ranges::find_if(
        columns_, [&](const BrowseColumn& column) { return term.CAMPO == column.field.column().name; });
    return found == columns_.end() ? nullptr : &*found;
}

} // namespace vorn
