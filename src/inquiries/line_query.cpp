// The inquiry that filters one voucher's lines by account, third party, reference, number or amount.
#include "conventions/procedure.h"
#include "dictionary/ledger_settings.h"
#include "dictionary/third_parties.h"
#include "inquiries/lists.h"
#include "inquiries/procedures.h"
#include "journal/procedures.h"
#include "platform/runtime/text.h"
#include "suite/selection_lists.h"
#include "suite/sql_text.h"

#include <algorithm>
#include <array>

namespace vorn {
namespace {

// What the user must give for a kind of query.
enum class Asks { nothing, value, range, amount };

// The member asks drives everything else: which entries show, what isIncomplete() demands and
// which term filterOf() adds.
struct Kind {
    const char* code;
    const char* name;
    Asks asks = Asks::nothing;
    // Empty and not null by default, because both this and column are copied into a std::string.
    const char* prompt = "";
    const char* column = "";
};

// Two kinds may share a column: "H" and "F" both search REFERENCIA1 and differ only in prompt. A
// kind that asks for nothing adds no term to the filter.
constexpr std::array<Kind, 8> kinds{{
    {"B", "Banco"},
    {"C", "Cuenta Contable", Asks::range, "     Cuenta :", "CUENTA"},
    {"H", "Cheque", Asks::value, "    Cheque : ", "REFERENCIA1"},
    {"T", "Tercero", Asks::range, "   Tercero : ", "IDTERCERO"},
    {"P", "Comprobante", Asks::range, "Comprobante :", "COMPROBANTE"},
    {"F", "Factura", Asks::value, "   Factura : ", "REFERENCIA1"},
    {"V", "Valor", Asks::amount, "     Valor : ", "VALOR"},
    {"G", "General"},
}};

// All that the user has entered, kept apart from the window so that the checks and the filter can
// be worked out from it alone.
struct Query : Record {
    VORN_RECORD(Query, "LOC");
    VORN_TEXT(TIPO, 1); // "P" for one period, "G" for all
    VORN_TEXT(ANO, 4);
    VORN_TEXT(MES, 2);
    VORN_TEXT(CONSULTA, 1); // the kind's code
    VORN_TEXT(DATO, 30);    // the value, or the start of a range
    VORN_TEXT(DATO1, 30);   // that ends here
    VORN_REAL(VALOR);
    VORN_INTEGER(SLCDOCTO); // whether the range of numbers applies
    VORN_TEXT(DOCTO1, 20);
    VORN_TEXT(DOCTO2, 20);
    VORN_INTEGER(TOTAL); // lines listed

    // CONSULTA must hold a code from kinds, since the result of the search is dereferenced
    // unchecked.
    const Kind& kind() const
    {
        return *std::ranges::find_if(kinds, [this](const Kind& kind) { return CONSULTA == kind.code; });
    }
    bool asks(Asks what) const { return kind().asks == what; }
    bool byPeriod() const { return TIPO == "P"; }
    // This "P" is the kind "Comprobante" in CONSULTA and has nothing to do with the "P" in TIPO,
    // which stands for one period.
    bool byVoucherType() const { return CONSULTA == "P"; }
    bool byNumber() const { return SLCDOCTO == 1; }
};

// Tests only the fields that the chosen options put to use, so a blank year matters with one
// period but not with "G". An amount is not tested.
bool isIncomplete(const Query& query)
{
    return (query.asks(Asks::value) && query.DATO.blank()) ||
        (query.asks(Asks::range) && (query.DATO.blank() || query.DATO1.blank())) ||
        (query.byPeriod() && (query.ANO.blank() || query.MES.blank())) ||
        (query.byNumber() && (query.DOCTO1.blank() || query.DOCTO2.blank()));
}

// Types are compared as text, numbers by their value: as text "9" would come after "10", and a
// range from 9 to 10 would be refused.
bool isReversed(const Query& query)
{
    return (query.byVoucherType() && query.DATO > query.DATO1) ||
        (query.byNumber() && toNumber(query.DOCTO1) > toNumber(query.DOCTO2));
}

// Starts from the company and adds a term for each option in use. Type "CE" for 2024 and 03 with
// numbers 7 to 12 gives the company, ANO and MES, COMPROBANTE between CE and CE, and DOCUMENTO
// between 000007 and 000012, all joined by AND.
std::string filterOf(const Query& query, const TextField& company)
{
    // DOCUMENTO is compared as text, so the ends are padded with zeros to six digits; without this
    // the order of the text would not be that of the numbers.
    const auto document = [](const TextField& number) { return Picture("@n06").format(toNumber(number)); };
    const std::string column = query.kind().column;
    std::vector<std::string> terms{sql("COMPANIA = {}", company)};
    if (query.byPeriod())
        terms.push_back(sql("ANO = {} AND MES = {}", query.ANO, query.MES));
    if (query.asks(Asks::value))
        terms.push_back(column + sql(" = {}", query.DATO));
    if (query.asks(Asks::range))
        terms.push_back(column + sql(" BETWEEN {} AND {}", query.DATO, query.DATO1));
    if (query.asks(Asks::amount))
        terms.push_back(column + sql(" = {}", query.VALOR));
    // Needs no test of the kind, because changeKind() clears SLCDOCTO and the box to tick it shows
    // only for voucher types.
    if (query.byNumber())
        terms.push_back(sql("DOCUMENTO BETWEEN {} AND {}", document(query.DOCTO1), document(query.DOCTO2)));
    return allOf(terms);
}

// Lists the lines of the voucher that MCP holds. Choosing a voucher and applying a query are
// separate actions, and both end in readLines(), which renews the count and the list.
class LineQuery : public Procedure {
public:
    explicit LineQuery(Context& context) : Procedure(context, "Vorn1:SlcMCPCla")
    {
        LOC.TIPO = "P";
        LOC.CONSULTA = "G";
        followVoucher(lines_, MCH, MCP);
        // Brings the third party's name for the display under the list, matching on PRO.NIT.
        lines_.join(PRO.RAZONSOCIAL, {{PRO.NIT, MCH.IDTERCERO}});
        lines_.stepLocator(MCH.NROASIENTO);
    }

private:
    Control layout() override
    {
        return window("Movimiento Contable por Referencias",
            periodRow(),
            kindRow(),
            numberRow(),
            lines_.list("?BROWSE:1", columns()),
            row(display(MCH.DETALLE), spacer(), display(LOC.TOTAL, "Nro Registros ", "@n14")),
            row(display(PRO.RAZONSOCIAL, {}, "@s60")),
            buttons(
                button("?SelectCUE", "Select CUE", [this] { call(SelectCUE); }),
                button("?SelectMCP", "Select MCP", [this] { chooseVoucher(); }),
                button("?Button6", "Filtrar", [this] { applyQuery(); }),
                closeButton("Salir"),
                helpButton()));
    }

    bool prepare() override
    {
        GLO.ANO.clear();
        GLO.COMPROBANTE.clear();
        // Counts before a query has been applied; after that readLines() keeps the total up to
        // date.
        LOC.TOTAL = lines_.count();
        return true;
    }

    Control periodRow()
    {
        const Lookup year = lookupIn({CPC, CPC.CPCLLAVE, CPC.ANO, PABU0::SLCCPCG});
        // Runs on every change of type, so that a period typed earlier does not linger in entries
        // that are hidden.
        const auto clearPeriod = [this] {
            LOC.ANO.clear();
            LOC.MES.clear();
        };
        // A row of CPC is a whole period, so choosing a year settles the month too. It is read
        // from CPC after choose(), which has to come first.
        const auto choosePeriod = [this, year] {
            year.choose(LOC.ANO);
            LOC.MES = CPC.MES;
        };
        return row(
            dropList(LOC.TIPO, "Tipo :", {{"Por Periodo", "P"}, {"General", "G"}}).onAccept(clearPeriod),
            entry(LOC.ANO, "Periodo :")
                .lookup(year)
                .onAccept([this] { LOC.MES = CPC.MES; })
                .beside(entry(LOC.MES).chosenWith(LOC.ANO))
                .beside(button("?CallLookup", "...", choosePeriod))
                .visibleWhen([this] { return LOC.byPeriod(); }));
    }

    Control kindRow()
    {
        std::vector<Item> items;
        for (const Kind& kind : kinds)
            items.emplace_back(kind.name, kind.code);
        // Shared by the end of the range and the button of the first value: with a single value,
        // the entry shows but its button does not.
        const Predicate ranged = [this] { return LOC.asks(Asks::range); };
        return row(dropList(LOC.CONSULTA, "Consulta Por :", items).onAccept([this] { changeKind(); }),
            label("")
                .named("?LOC:DATO:PROMPT")
                .drawnBy([this](ControlState& state) { state.text = prompt_; })
                .visibleWhen([this] { return !prompt_.empty(); }),
            entry(LOC.DATO, {}, "@s20")
                .beside(button("?Button7", "...", [this] { chooseFirstValue(); }).visibleWhen(ranged))
                .visibleWhen([this] { return LOC.asks(Asks::value) || LOC.asks(Asks::range); }),
            entry(LOC.DATO1, {}, "@s20")
                .beside(button("?Button8", "...", [this] { chooseValue(LOC.DATO1); }))
                .visibleWhen(ranged)
                .enabledWhen([this] { return !LOC.byVoucherType(); }),
            entry(LOC.VALOR, {}, "@n18.2").visibleWhen([this] { return LOC.asks(Asks::amount); }));
    }

    Control numberRow()
    {
        // Clears on ticking and on unticking, so each use of the range starts with blank numbers.
        const auto clearNumbers = [this] {
            LOC.DOCTO1.clear();
            LOC.DOCTO2.clear();
        };
        return row(checkBox(LOC.SLCDOCTO, "Seleccionar Documento ?").onAccept(clearNumbers),
            numberEntry(LOC.DOCTO1, "Documento :", "?CallLookup:2"),
            numberEntry(LOC.DOCTO2, {}, "?CallLookup:3"))
            .visibleWhen([this] { return LOC.byVoucherType(); });
    }

    // The number must be a field that lives as long as the window, such as those of LOC, because
    // the button's function keeps a reference to it.
    Control numberEntry(TextField& number, std::string prompt, std::string_view buttonName)
    {
        const Lookup numbers = voucherNumbers();
        const auto choose = [this, numbers, &number] {
            numbers.choose(number);
            // Choosing 15 as the start with no end gives 15 to 15, a single document. An end
            // already given is left alone.
            if (LOC.DOCTO2.blank())
                LOC.DOCTO2 = LOC.DOCTO1;
        };
        return entry(number, std::move(prompt))
            .lookup(numbers)
            .beside(button(buttonName, "...", choose))
            .visibleWhen([this] { return LOC.byNumber(); });
    }

    // Their list takes the period and the voucher type from the globals.
    Lookup voucherNumbers()
    {
        const Lookup numbers = lookupIn({CBTN, CBTN.CBTNLLAVE, CBTN.CONSECUTIVO, SlcCBTN});
        // Reads LOC when a lookup runs, not when the layout is built, so a period or type changed
        // in between is honoured.
        const auto setGlobals = [this] {
            GLO.ANO = LOC.ANO;
            GLO.MES = LOC.MES;
            GLO.COMPROBANTE = LOC.DATO;
        };
        // Wraps both functions of the plain lookup. The comma operator makes sure that the globals
        // are set before the list is searched or opened.
        return {
            .find = [=](const Field& number) { return setGlobals(), numbers.find(number); },
            .choose = [=](Field& number) { return setGlobals(), numbers.choose(number); },
        };
    }

    Columns columns() const
    {
        const auto redWithoutYear = [this] {
            constexpr Colour red = 0xFF0000;
            return MCH.ANO.blank() ? CellStyle{.background = red, .selectedBackground = red} : CellStyle{};
        };
        return {
            {"Cuenta", MCH.CUENTA, "@s16", "", redWithoutYear},
            {"Tercero", MCH.IDTERCERO, "@s12"},
            {"Año", MCH.ANO, "@s4"},
            {"Mes", MCH.MES, "@s2"},
            {"Comprobante", MCH.COMPROBANTE, "@s10"},
            {"Documento", MCH.DOCUMENTO, "@s10"},
            {"Valor", MCH.VALOR, "@n18.2"},
            {"Tipo", MCH.TIPO, "@s2"},
            {"Referencia (1)", MCH.REFERENCIA1, "@s10"},
            {"Referencia (2)", MCH.REFERENCIA2, "@s10"},
            {"Fecha Ctable", MCH.FECHACTABLE, "@d6."},
            {"Centro Costo", MCH.CCOSTO, "@s10"},
            {"Area", MCH.AREA, "@s10"},
            {"Ubicación", MCH.UBICACION, "@s10"},
            {"Sucursal", MCH.SUCURSAL, "@s4"},
            {"Seccion", MCH.SECCION, "@s4"},
            {"Consecutivo", MCH.MCPCNS, "@s40"},
            {"Nro Asiento", MCH.NROASIENTO, "@s40"},
            {"Detalle", MCH.DETALLE, "@s60"},
        };
    }

    // Empties the values of the former kind, so that an account is not searched for as a third
    // party. DOCTO1 and DOCTO2 may keep their text: with SLCDOCTO cleared they are ignored, and
    // ticking the box clears them.
    void changeKind()
    {
        for (Field* value : std::initializer_list<Field*>{&LOC.DATO, &LOC.DATO1, &LOC.VALOR, &LOC.SLCDOCTO})
            value->clear();
        if (LOC.CONSULTA != "B")
            prompt_ = LOC.kind().prompt;
    }

    // Serves the kinds that ask for a range: third parties for "T", voucher types for "P", and
    // accounts for what remains, which is "C". A new kind with a range needs its own case here.
    LookupTable valuesOfKind()
    {
        if (LOC.CONSULTA == "T")
            return {PRO, PRO.PROLLAVE1, PRO.NIT, PABU1::SLCPRO};
        return LOC.byVoucherType() ? voucherTypes(context) : detailAccounts(context);
    }

    void chooseValue(TextField& value) { lookupIn(valuesOfKind(), {}, Opening::direct).choose(value); }

    void chooseFirstValue()
    {
        chooseValue(LOC.DATO);
        // A voucher type is always a range of one, and its end cannot be edited, so the end
        // follows each choice. For accounts and third parties only a blank end is filled: choosing
        // 1105 gives 1105 to 1105, but an end of 1199 stays.
        if (LOC.byVoucherType() || LOC.DATO1.blank())
            LOC.DATO1 = LOC.DATO;
    }

    void chooseVoucher()
    {
        call(SelectMCP);
        readLines();
    }

    // Checks for blanks first, so that isReversed() compares only fields that are filled in. A
    // refusal returns before the filter is touched and leaves the list as it was.
    void applyQuery()
    {
        if (isIncomplete(LOC))
            return refuse("Diligencie los Campos en Pantalla");
        if (isReversed(LOC))
            return refuse("Documento Inicial Mayor al Documento Final");
        lines_.setFilter(filterOf(LOC, GLO.CIAUSR));
        // By period, type, number and account; the lines of one voucher differ only in the last.
        lines_.setOrder(MCH.MCHLLAVE5);
        readLines();
    }

    // Marks the list of kinds whichever field is at fault. It returns nothing, which lets
    // applyQuery() refuse and leave in one statement.
    void refuse(std::string why)
    {
        refuseField(control(LOC.CONSULTA), std::move(why), "Movimiento Contable", MessageIcon::exclamation);
    }

    // To be called after the filter or the voucher has changed, so that total and list speak of
    // the same lines.
    void readLines()
    {
        LOC.TOTAL = lines_.count();
        lines_.resetFromFile();
    }

    File<CBTNRecord>& CBTN = useTable();
    File<CPCRecord>& CPC = useTable();
    File<MCHRecord>& MCH = useTable();
    File<MCPRecord>& MCP = useTable();
    File<PRORecord>& PRO = useTable();
    Query LOC;
    std::string prompt_;
    BrowseClass lines_{*this, MCH};
};

} // namespace

Response SlcMCPCla(Context& context)
{
    return LineQuery(context).run();
}

} // namespace vorn
