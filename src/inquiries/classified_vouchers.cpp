// The inquiry that finds a period's vouchers by what their lines hold, or by the module that these come from.
#include "conventions/period_lookup.h"
#include "inquiries/lists.h"
#include "inquiries/procedures.h"
#include "suite/selection_lists.h"
#include "suite/sql_text.h"

#include <algorithm>
#include <array>

namespace vorn {
namespace {

// A kind with a `column` looks for the value there; one with a `source`, in the voucher's own reference, and
// wants a line that comes from that table. One with neither asks for no value.
struct Kind {
    // Stored in LOC.CONSULTA by the drop list and compared there by kind(), so each code must be
    // unique: the first match wins.
    const char* code;
    const char* name;
    const char* prompt = nullptr;
    const char* column = nullptr;
    // Matched against MCH.TABLA in condition(), while the typed value is matched against
    // MCP.REFERENCIA1.
    const char* source = nullptr;
};

constexpr std::array<Kind, 6> kinds{{
    {"B", "Banco"},
    {.code = "C", .name = "Cuenta Contable", .prompt = "Cuenta      :", .column = "MCH.CUENTA"},
    {.code = "H", .name = "Cheque", .prompt = "Cheque      :", .source = "MBCD"},
    {.code = "T", .name = "Tercero", .prompt = "Tercero     :", .column = "MCH.IDTERCERO"},
    {.code = "P", .name = "Comprobante Ingreso/Egreso", .prompt = "Comprobante :", .source = "CIG"},
    {.code = "F", .name = "Factura", .prompt = "Factura     :", .source = "FCT"},
}};

// Filters in two steps: the fields in LOC are free to change while the user types, and
// applyQuery() turns them into a filter for vouchers_. The lower list, lines_, follows the voucher
// that MCP holds.
class ClassifiedVouchers : public Procedure {
public:
    explicit ClassifiedVouchers(Context& context) : Procedure(context, "Vorn1:SlcMCPClaCOPIA")
    {
        // Must come before changeKind(), which looks up the kind by this code and needs one that
        // is in the table.
        LOC.CONSULTA = "F";
        changeKind();
        vouchers_.setOrder(MCP.MCPLLAVE4);
        // Tied to listed_ and not to LOC, so that typing another year or month does not move the
        // list away from the vouchers that were counted.
        followPeriod(vouchers_, MCP, listed_);
        followVoucher(lines_, MCH, MCP);
        lines_.stepLocator(MCH.NROASIENTO);
    }

private:
    struct Locals : Record {
        VORN_RECORD(Locals, "LOC");
        VORN_TEXT(CONSULTA, 1); // the kind's code
        VORN_TEXT(DATO, 30);
        VORN_TEXT(ANO, 4);
        VORN_TEXT(MES, 2);
        VORN_TEXT(DOCUMENTO, 20);
        VORN_INTEGER(TOTAL); // vouchers listed
    };

    Control layout() override
    {
        // Built from the same table that kind() searches, so that the user cannot pick a code
        // without an entry.
        std::vector<Item> items;
        for (const Kind& kind : kinds)
            items.emplace_back(kind.name, kind.code);
        return window("Consulta Movimiento Diario Clasificado",
            row(dropList(LOC.CONSULTA, "Consulta Por :", items).onAccept([this] { changeKind(); }),
                label("").named("?LOC:DATO:PROMPT")
                    .drawnBy([this](ControlState& state) { state.text = prompt_; }),
                entry(LOC.DATO, {}, "@s20"),
                entry(LOC.ANO, "Periodo :").chosenWith(LOC.MES),
                entry(LOC.MES).lookup(period_.monthLookup())
                    .beside(button("?CallLookup", "...", [this] { period_.choose(); })),
                button("?Button4", "Filtrar", [this] { applyQuery(); })),
            voucherTabs(),
            voucherList(),
            row(spacer(), display(LOC.TOTAL, "Nro Registros ", "@n-14")),
            sheet("?SHEET2", tab("Detalles", lineList())),
            buttons(closeButton(), helpButton()));
    }

    // The list is by date whichever tab is in front, and its one locator goes by the order's first column.
    Control voucherTabs()
    {
        const auto seekCompany = [this](const Value& typed) { vouchers_.seek(MCP.COMPANIA, typed); };
        return sheet("?CURRENTTAB",
            tab("Por &Comprobante",
                vouchers_.locator("?MCP:COMPROBANTE", "&Comprobante:", "@s20", seekCompany)),
            tab("Por &Lote", entry(MCP.LOTE, "Lote :")),
            tab("Por &Fecha", entry(MCP.FECHACTABLE, "&Fecha Contable:", "@d6.").secured(false)),
            tab("Por &Documento", entry(LOC.DOCUMENTO, "Documento :")));
    }

    Control voucherList()
    {
        const Columns key{
            {"Compañía", MCP.COMPANIA, "@s2"},
            {"Año", MCP.ANO, "@s4"},
            {"Mes", MCP.MES, "@s2"},
            {"Nro Contable", MCP.MCPCNS, "@s40"},
        };
        return vouchers_.list(
            "?BROWSE:1", sideBySide({{{"Comprobante", MCP.COMPROBANTE, "@s20"}}, voucherColumns(MCP), key}));
    }

    Control lineList()
    {
        const Columns rest{
            {"Producto", MCH.PRODUCTO, "@s16"},
            {"Ubicación", MCH.UBICACION, "@s16"},
            {"Nro Asiento", MCH.NROASIENTO, "@s40"},
            {"Nro Contable", MCH.MCPCNS, "@s40"},
            {"Tabla", MCH.TABLA, "@s8"},
            {"Referencia (1)", MCH.REFERENCIA1, "@s20"},
        };
        return lines_.list("?LIST", sideBySide({lineColumns(MCH), rest}));
    }

    // Dereferences the search result unchecked, so LOC.CONSULTA must hold one of the codes in
    // kinds.
    const Kind& kind() const
    {
        return *std::ranges::find_if(kinds, [this](const Kind& kind) { return LOC.CONSULTA == kind.code; });
    }

    void changeKind()
    {
        // The test keeps a null pointer from being assigned to a std::string, which is undefined.
        // A kind without a prompt leaves prompt_ as it was.
        if (kind().prompt)
            prompt_ = kind().prompt;
    }

    // Fixes the period in listed_, then sets the filter, and only then counts, so that LOC.TOTAL
    // is the number of vouchers under the new filter.
    void applyQuery()
    {
        listed_.COMPANIA = GLO.CIAUSR;
        listed_.ANO = LOC.ANO;
        listed_.MES = LOC.MES;
        vouchers_.setFilter(condition());
        LOC.TOTAL = vouchers_.count();
        reset(true);
    }

    // Picks one of three forms by the kind. For "T" it asks for a line of the period whose
    // MCH.IDTERCERO is the value; for "F", for a voucher with the value in REFERENCIA1 and a line
    // of the period whose TABLA is FCT; for a kind with neither, for a range of voucher numbers.
    std::string condition() const
    {
        const std::string inPeriod = sql("MCH.ANO = {} AND MCH.MES = {}", LOC.ANO, LOC.MES);
        // As an expression, the column leads to no index: the period's lines are read, not an account's
        // history.
        if (kind().column)
            return hasLine(allOf({inPeriod, kind().column + sql(" || '' = {}", LOC.DATO)}));
        if (kind().source) {
            return allOf({sql("MCP.REFERENCIA1 = {}", LOC.DATO),
                hasLine(allOf({inPeriod, sql("MCH.TABLA = {}", kind().source)}))});
        }
        return fromFirstToLastWithLines();
    }

    // Finds the lowest and highest MCPCNS among the period's vouchers that have lines, and lists
    // what lies between. If those with lines are A2, A5 and A9, the range runs from A2 to A9. The
    // ends are read once for each query, so a later voucher beyond them appears only after the
    // next one.
    std::string fromFirstToLastWithLines() const
    {
        const std::string ofPeriod =
            sql("COMPANIA = {} AND ANO = {} AND MES = {}", GLO.CIAUSR, LOC.ANO, LOC.MES);
        // An aggregate without GROUP BY gives one row even when no voucher matches, so the index 0
        // is valid; both ends are then NULL.
        const Row ends =
            db.query("SELECT MIN(MCPCNS), MAX(MCPCNS) FROM MCP WHERE " + allOf({ofPeriod, hasLine()}))[0];
        return sql("MCP.MCPCNS BETWEEN {} AND {}", ends[0].text(), ends[1].text());
    }

    File<MCHRecord>& MCH = useTable();
    File<MCPRecord>& MCP = useTable();
    // Declared before period_, which is built with two of its fields; members are initialized in
    // the order of declaration.
    Locals LOC;
    std::string prompt_;
    CPCRecord listed_; // the period of the last query
    PeriodLookup period_{*this, LOC.ANO, LOC.MES, PABU0::SLCCPCG};
    BrowseClass vouchers_{*this, MCP};
    BrowseClass lines_{*this, MCH};
};

} // namespace

Response SlcMCPClaCOPIA(Context& context)
{
    return ClassifiedVouchers(context).run();
}

} // namespace vorn
