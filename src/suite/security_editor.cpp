// WEX045: the window in which the rules on a procedure's controls and on a table's fields are kept.
#include "dictionary/context.h"
#include "dictionary/security.h"
#include "platform/classes/list_box.h"
#include "platform/classes/window_manager.h"
#include "platform/runtime/text.h"
#include "suite/saving.h"
#include "suite/security.h"

namespace vorn {
namespace {

// The rows of one table of rules as the user has edited them, kept in memory until they are saved. The
// columns of the primary key come first in each such table.
template <class Declared>
class Drafts {
public:
    explicit Drafts(Connection& db) : file_(db) {}

    // The row to which the window's controls are bound.
    Declared shown;

    // Edits to the row shown before are kept by at() before shown is overwritten. Showing the same
    // key again leaves its edits as they are.
    void show(const Row& key)
    {
        shown = at(key);
        shownKey_ = key;
    }

    // For the key on display this is the row bound to the controls, whose latest edits have not
    // reached its draft yet. For another key it is the draft, read from the database the first
    // time it is asked for.
    const Declared& at(const Row& key)
    {
        if (key == shownKey_)
            return shown;
        keepShown();
        return draftOf(key).edited;
    }

    // Writes only what was changed, and no row for a rule that says nothing.
    void save()
    {
        keepShown();
        // A change is a delete followed by an insert, so the caller needs a transaction around it.
        // The drafts themselves are not altered, and a save that failed can be tried again with
        // the same edits.
        for (const auto& [key, draft] : drafts_) {
            if (draft.edited == draft.stored)
                continue;
            file_.connection().execute(
                fmt::format("DELETE FROM {} {}", Declared::recordName, whereKey()), key);
            // A row with nothing but its key says nothing. Setting a control back to "Ninguna"
            // blanks both of its columns, so if no other column has a value the old row is deleted
            // and none takes its place.
            if (draft.edited != withKey(key, {})) {
                file_ = draft.edited;
                file_.addRow();
            }
        }
    }

private:
    struct Draft {
        Declared stored;
        Declared edited;
    };

    // Relies on the key columns being the first ones, in the order of the key's values. It also
    // gives a stored row the spelling of the window: a name found in another case is written back
    // as the window has it.
    static Declared withKey(const Row& key, Declared row)
    {
        for (std::size_t column = 0; column < key.size(); ++column)
            row.field(column).set(key[column]);
        return row;
    }

    // The terms follow the order of the primary key, and the values of a key must too. Names match
    // in any case and the group exactly, as in the lookups that apply the rules.
    static std::string whereKey()
    {
        std::vector<std::string> terms;
        for (const std::size_t column : Declared::declaration().primaryKey().columns) {
            const std::string_view name = Declared::declaration().columns[column]->name;
            terms.push_back(name == "GRUPO" ? "GRUPO = ?" : fmt::format("UPPER({}) = UPPER(?)", name));
        }
        return "WHERE " + join(terms, " AND ");
    }

    Draft& draftOf(const Row& key)
    {
        if (!drafts_.contains(key)) {
            // When no row is found the record stays as it was, so without this the draft would
            // inherit the values of the row read before it.
            file_.clear();
            file_.select(whereKey(), key);
            file_.nextRow();
            // Both halves of the draft start out with the key filled in, so a rule that was merely
            // looked at compares equal and is not saved.
            const Declared stored = withKey(key, file_);
            drafts_.emplace(key, Draft{stored, stored});
        }
        return drafts_.at(key);
    }

    void keepShown()
    {
        // A key on display has a draft already, because show() goes through at() before it records
        // the key. An empty key means that nothing has been shown yet.
        if (!shownKey_.empty())
            drafts_.at(shownKey_).edited = shown;
    }

    File<Declared> file_;
    std::map<Row, Draft> drafts_;
    Row shownKey_;
};

struct Restriction {
    const char* text;
    const char* SCCNOEJEC;
    const char* SCCVER;
};

// The position in this table is the value of LOC.RESTRICCION and the result of restrictionOf, so a
// change of order has to be made there as well.
constexpr Restriction restrictions[] = {
    {"Ninguna", "", ""},
    {"Oculto", "1", ""},
    {"Deshabilitado", "1", "D"},
    {"Deshabilitado al cambiar", "2", "D"},
};

// Its position among the restrictions.
int restrictionOf(const SCCRecord& SCC)
{
    // The stored letters are read as the forms read them, so pairs outside the table find a place
    // too: '1' with 'X' counts as hidden, and '2' with a blank as no restriction.
    const ControlRule rule = ruleOf(SCC);
    return rule.hidden() ? 1 : rule.disabled() ? 2 : rule.disabledOnChange() ? 3 : 0;
}

// Pairs a caption with a column of the rule, so that the check boxes and the summary in the list
// come from the same table.
struct FieldFlag {
    const char* text;
    TextField SFCRecord::*column;
};

constexpr FieldFlag fieldFlags[] = {
    {"Oculto", &SFCRecord::SFCOCULTA},
    {"Deshabilitado", &SFCRecord::SFCDESHABILITA},
    {"Opcional", &SFCRecord::SFCOPCIONAL},
    {"Obligatorio", &SFCRecord::SFCREQUERIDO},
    {"Deshabilitado al cambiar", &SFCRecord::SFCNOCAMBIA},
};

std::string describeFlags(const SFCRecord& SFC)
{
    std::vector<std::string> set;
    for (const auto& [text, column] : fieldFlags)
        if (SFC.*column == "1")
            set.emplace_back(text);
    return join(set, ", ");
}

Control flagBox(Field& flag, std::string text)
{
    // An unticked box stores a blank and not "0"; save() can then recognise a rule with all its
    // boxes cleared as one that says nothing.
    return checkBox(flag, std::move(text), "1", "");
}

class SecurityEditor : public WindowManager {
public:
    SecurityEditor(Context& context, std::vector<std::string> controls, std::vector<SecuredField> fields)
        : WindowManager(context, "WEX045"), db_(context.db), procedure_(context.WEX.PROCESO),
          controls_(std::move(controls)), fields_(std::move(fields)),
          mayChange_(rightsOf(db_, context.WEX.USUARIO, identity()).value_or(Rights()).mayChange())
    {
        LOC.GRUPO = context.WEX.GRUPO;
        addItem(follower_);
    }

private:
    struct Choices : Record {
        VORN_RECORD(Choices, "LOC");
        VORN_TEXT(GRUPO, 4);
        VORN_INTEGER(RESTRICCION);
        VORN_TEXT(TABLA, 8);
    };

    // Ties the editor to the window's resets, at which the lists and the bound rows are brought up
    // to date with the choices made.
    struct Follower : WindowComponent {
        explicit Follower(SecurityEditor& editor) : editor(editor) {}
        void reset(bool) override { editor.follow(); }
        SecurityEditor& editor;
    };

    Control layout() override
    {
        Control tabs = sheet("?CURRENTTAB", controlsTab());
        if (std::vector<Item> tables = guardedTables(); !tables.empty()) {
            // The table must be chosen before follow() runs, which lists fields only when there is
            // one. With no table to offer, the tab is left out and LOC.TABLA stays blank.
            LOC.TABLA.set(tables.front().value);
            tabs.add(fieldsTab(std::move(tables)));
        }
        follow();
        return window("Seguridad de " + procedure_,
            dropList(LOC.GRUPO, "&Grupo :", itemsOf("SELECT GRUPO FROM USR UNION SELECT GRUPO FROM PERMISO")),
            std::move(tabs), label("Los cambios rigen desde la próxima vez que se abra la ventana."),
            buttons(okButton().enabledWhen([this] { return mayChange_; }), cancelButton()));
    }

    Control controlsTab()
    {
        std::vector<Item> items;
        // The value of an item is the number of items before it, so "Ninguna" is 0 and
        // "Deshabilitado al cambiar" is 3.
        for (const Restriction& restriction : restrictions)
            items.emplace_back(restriction.text, static_cast<int>(items.size()));
        // Changes only the row on display; its draft receives the values when another row is asked
        // for or the rules are saved.
        const auto restrict = [this] {
            SCC.shown.SCCNOEJEC = restrictions[LOC.RESTRICCION].SCCNOEJEC;
            SCC.shown.SCCVER = restrictions[LOC.RESTRICCION].SCCVER;
        };
        // clang-format off
        return tab("C&ontroles",
            controlList_.list("?CONTROLES", {{"Control", "", "@s30"}, {"Restricción", "", "@s30"}}),
            dropList(LOC.RESTRICCION, "&Restricción :", std::move(items))
                .onAccept(restrict).enabledWhen([this] { return !controlList_.empty(); }));
        // clang-format on
    }

    Control fieldsTab(std::vector<Item> tables)
    {
        Control flags = row();
        // The boxes are bound to SFC.shown itself. Choosing another field copies that field's rule
        // into the same object, so the binding holds.
        for (const auto& [text, column] : fieldFlags)
            flags.add(flagBox(SFC.shown.*column, text));
        const auto ruled = [this] { return SFL.shown.SFLCAMPOS == "1"; };
        // clang-format off
        return tab("Ca&mpos",
            dropList(LOC.TABLA, "&Tabla :", std::move(tables)),
            row(flagBox(SFL.shown.SFLCAMPOS, "Aplicar reglas de campo"),
                flagBox(SFL.shown.SFLGRUPO, "Distintas para cada grupo")
                    .tip("Sin esta marca, las mismas reglas rigen para todos los grupos").enabledWhen(ruled),
                flagBox(SFL.shown.SFLNOEJEC, "Nadie abre su formulario")
                    .tip("Se deshace desde la seguridad de cualquier otra ventana")),
            fieldList_.list("?CAMPOS", {{"Campo", "", "@s24"}, {"Grupo", "", "@s6"}, {"Etiqueta", "", "@s20"}, {"Reglas", "", "@s36"}}),
            column(entry(SFC.shown.ETIQUETA, "&Etiqueta :").tip("Reemplaza el título del campo"), std::move(flags))
                .enabledWhen(ruled).enabledWhen([this] { return !fieldList_.empty(); }));
        // clang-format on
    }

    std::vector<Item> itemsOf(const std::string& codes) const
    {
        std::vector<Item> items;
        // The order is appended here, so the statement passed in must not bring its own; the first
        // column serves as both text and value.
        for (const Row& row : db_.query(codes + " ORDER BY 1"))
            items.emplace_back(row.front().text(), row.front());
        return items;
    }

    // The form's own table, and those whose forms are refused: nobody could come from these to open them
    // again.
    std::vector<Item> guardedTables() const
    {
        std::vector<Item> tables = itemsOf("SELECT TABLA FROM SFL WHERE SFLNOEJEC = '1'");
        // The form's own table goes first because layout() opens the tab on the first item.
        if (!fields_.empty())
            tables.emplace(tables.begin(), fields_.front().ARCHIVO.c_str());
        return tables;
    }

    // Brings the lists and the rules shown in line with the group, the table and the rows chosen.
    void follow()
    {
        listControls();
        if (!LOC.TABLA.blank())
            listFields();
    }

    void listControls()
    {
        // The group is part of the key, so edits made for one group wait in their own drafts while
        // another group is on display.
        const auto keyOf = [this](const std::string& control) { return Row{procedure_, control, LOC.GRUPO}; };
        std::vector<ListRow> rows;
        for (const std::string& control : controls_) {
            const int restriction = restrictionOf(SCC.at(keyOf(control)));
            rows.push_back({{control, restriction == 0 ? "" : restrictions[restriction].text}});
        }
        controlList_.fill(std::move(rows));
        // The rows were filled in the order of controls_, which lets the current position index
        // it. With no controls SCC.shown stays blank and the restriction below comes out as 0.
        if (!controlList_.empty())
            SCC.show(keyOf(controls_[controlList_.current()]));
        LOC.RESTRICCION = restrictionOf(SCC.shown);
    }

    void listFields()
    {
        SFL.show({LOC.TABLA});
        const std::string group = SFL.shown.SFLGRUPO == "1" ? LOC.GRUPO.text() : "";
        std::vector<Row> keys;
        std::vector<ListRow> rows;
        for (const auto& [NOMBRECAMPO, ARCHIVO] : fields_) {
            // A table to which none of the window's fields belong leaves the list empty, and only
            // its own flags can be edited.
            if (LOC.TABLA != ARCHIVO)
                continue;
            // Grows in step with rows, skipped fields included in neither, so that the current
            // position of the list finds the right key.
            const SFCRecord& rule = SFC.at(keys.emplace_back(Row{ARCHIVO, NOMBRECAMPO, group}));
            rows.push_back(
                {{NOMBRECAMPO, group.empty() ? "Todos" : group, rule.ETIQUETA, describeFlags(rule)}});
        }
        fieldList_.fill(std::move(rows));
        if (!fieldList_.empty())
            SFC.show(keys[fieldList_.current()]);
    }

    bool takeCompleted() override
    {
        try {
            // The three tables are saved under one transaction, so a failure in the last does not
            // leave the rules of the first two changed alone.
            Transaction transaction = beginSave(db_, "");
            SCC.save();
            SFL.save();
            SFC.save();
            transaction.commit();
            return true;
        } catch (const SqlError& error) {
            reportWriteFailure(error);
            return false;
        }
    }

    // Members are initialised in this order: the connection has to precede mayChange_, which
    // queries it, and the three sets of drafts, which are built on it.
    Connection& db_;
    const std::string procedure_;
    const std::vector<std::string> controls_;
    const std::vector<SecuredField> fields_;
    const bool mayChange_; // or whoever may only look could lift the rules of their own group
    Choices LOC;
    Drafts<SCCRecord> SCC{db_};
    Drafts<SFLRecord> SFL{db_};
    Drafts<SFCRecord> SFC{db_};
    QueueList controlList_;
    QueueList fieldList_;
    Follower follower_{*this};
};

} // namespace

void WEX045(Context& context, const std::vector<std::string>& WEXQUEUECTL,
    const std::vector<SecuredField>& WEXQUEUECMP)
{
    SecurityEditor(context, WEXQUEUECTL, WEXQUEUECMP).run();
}

} // namespace vorn
