// The selection lists that show every row of a table, whichever its company.
#include "conventions/procedure.h"
#include "inquiries/lists.h"
#include "inquiries/procedures.h"

namespace vorn {
namespace {

// The key is held by reference and belongs to the table's record, which must outlive the list.
struct Order {
    std::string tab;
    const Key& key;
};

struct ButtonTexts {
    std::string select;
    std::string close;
    std::string help;
};

const ButtonTexts english{"&Select", "Close", "Help"};
const ButtonTexts spanish{"&Seleccionar", "Salir", "Ayuda"};

// Whatever differs from one of these lists to another. Columns and texts are held by value, while
// the file is a reference to the one in the context: the row chosen therefore ends up in the
// buffer the caller reads.
struct Listing {
    std::string caption;
    FileManager& file;
    Columns columns;
    std::vector<Order> orders;
    ButtonTexts buttons;
};

// Puts neither a range nor a filter on its rows, which is what lets the rows of other companies
// in. The orders become tabs, in the sequence given.
class WholeTableList : public Procedure {
public:
    WholeTableList(Context& context, std::string identity, Listing listing)
        : Procedure(context, std::move(identity)), listing_(std::move(listing))
    {
    }

private:
    Control layout() override
    {
        std::vector<Control> tabs;
        for (const Order& order : listing_.orders) {
            // The locator works on the first column of the key, so a key needs at least one. The
            // reference names a field in the file's buffer and not a local of the loop, so the
            // handler below can still use it once the loop has ended.
            const Field& leading = listing_.file.buffer().field(order.key.definition().columns.front());
            // One locator serves the whole list; accepting a tab moves it to the leading field of
            // that tab's key.
            tabs.push_back(rows_.sortTab(order.tab, order.key).onAccept([this, &leading] {
                rows_.stepLocator(leading);
            }));
        }
        const ButtonTexts& texts = listing_.buttons;
        return window(listing_.caption,
            sheet("?CURRENTTAB", std::move(tabs)),
            rows_.list("?BROWSE:1", listing_.columns).first(),
            buttons(rows_.selectButton("?Select:2", texts.select), closeButton(texts.close),
                helpButton(texts.help)));
    }

    const Listing listing_;
    // Takes its file from listing_, which must therefore be declared first.
    BrowseClass rows_{*this, listing_.file};
};

// The columns that both lists of vouchers end with.
Columns numberToTotals(const MCPRecord& MCP)
{
    const Columns dated{
        {"Documento", MCP.DOCUMENTO, "@s20"},
        {"Año Contable", MCP.ANO, "@s4"},
        {"Mes Contable", MCP.MES, "@s2"},
        {"Fecha Ctable", MCP.FECHACTABLE, "@d6."},
    };
    return sideBySide({dated, totalColumns(MCP)});
}

} // namespace

// VouchersByReference calls this and afterwards reads REFERENCIA1 from the MCP buffer, so a
// selection must leave its row there.
Response SlcMCPR(Context& context)
{
    auto& MCP = context.file<MCPRecord>();
    MCP.clear(); // so that the list starts at its top, not at the caller's voucher
    const Columns first{{"Comprobante", MCP.COMPROBANTE, "@s20"}, {"Referencia", MCP.REFERENCIA1, "@s20"}};
    Columns columns = sideBySide({first, numberToTotals(MCP)});
    // Here the date stands to the right, as the amounts do.
    for (BrowseColumn& column : columns) {
        // The column is found by the address of its field, so its place in the list may change
        // without touching this.
        if (&column.field == &MCP.FECHACTABLE)
            column.cells = column.heading = Alignment::right;
    }
    const Listing listing{
        .caption = "Seleccion de Referencia",
        .file = MCP,
        .columns = std::move(columns),
        .orders = {{"Por Comprobante", MCP.MCPLLAVE}},
        .buttons = spanish,
    };
    return WholeTableList(context, "Vorn1:SlcMCPR", listing).run();
}

Response SelectCUE(Context& context)
{
    auto& CUE = context.file<CUERecord>();
    const Columns indicators{
        {"Cuenta de Inventarios ?", CUE.INDINVENTARIOS, "@n1"},
        {"Con Referencias ?", CUE.INDREFEREN, "@n1"},
        {"Con documento de Referencia ?", CUE.INDDOCTOREF, "@n1"},
        {"Con Retención ?", CUE.INDRETENCION, "@n1"},
    };
    // Two tabs carry the same caption, CUENTA, but sort by different keys, CUELLAVE and CUELLAVE2.
    // The key tells them apart, not the text.
    const Listing listing{
        .caption = "Select a CUE Record",
        .file = CUE,
        .columns = sideBySide({accountColumns(CUE), indicators}),
        .orders = {{"CUENTA", CUE.CUELLAVE}, {"NEMóNICO", CUE.CUELLAVE1}, {"CUENTA", CUE.CUELLAVE2},
            {"POR NOMBRE", CUE.CUELLAVE3}},
        .buttons = english,
    };
    return WholeTableList(context, "SelectCUE", listing).run();
}

// Does not clear the buffer first, as SlcMCPR does, so the caller's voucher is still in it when
// the list opens. MCPLLAVE is captioned by consecutive number here and by voucher there, though it
// is the same key.
Response SelectMCP(Context& context)
{
    auto& MCP = context.file<MCPRecord>();
    const Columns first{
        {"Compañía", MCP.COMPANIA, "@s2"},
        {"Consecutivo", MCP.MCPCNS, "@s40"},
        {"Comprobante", MCP.COMPROBANTE, "@s20"},
    };
    const Listing listing{
        .caption = "Select a MCP Record",
        .file = MCP,
        .columns = sideBySide({first, numberToTotals(MCP)}),
        .orders = {{"POR CONSECUTIVO", MCP.MCPLLAVE}, {"COMPAñIASUCURSALCOMPROBANTE", MCP.MCPLLAVE1},
            {"POR LOTE", MCP.MCPLLAVE2}, {"POR FECHA", MCP.MCPLLAVE4}},
        .buttons = english,
    };
    return WholeTableList(context, "SelectMCP", listing).run();
}

} // namespace vorn
