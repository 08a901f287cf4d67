// The inquiries that show the vouchers of one period, each with its lines.
#include "conventions/period_lookup.h"
#include "dictionary/third_parties.h"
#include "inquiries/lists.h"
#include "inquiries/procedures.h"
#include "suite/selection_lists.h"
#include "suite/sql_text.h"

namespace vorn {
namespace {

// In these lists every column stands to the left, but for a voucher's totals, which stand on their decimal
// point.
Columns alignedLeft(Columns columns, const MCPRecord& MCP)
{
    // Fields are compared by address, not by name or value. A total is recognised just when its
    // column was built from this same MCP record; the columns of the line list match neither, so
    // they go left.
    for (BrowseColumn& column : columns) {
        if (&column.field != &MCP.TOTALDEBITO && &column.field != &MCP.TOTALCREDITO)
            column.cells = column.heading = Alignment::left;
    }
    return columns;
}

// What tells the windows apart to the eye.
struct Look {
    std::string caption;
    // Governs three things together: the document tab, the access keys in the captions of the
    // order tabs, and the refresh button, whose work is to drop a search.
    bool documentSearch = true;
    std::string refreshButton = "&Refreascar Datos";
    std::string noClosingDateCaption;
};

// The window shared by the inquiries below, and used as it stands by SlcMCP. The voucher list is
// limited by a period and by a filter; the line list follows the voucher in the MCP buffer.
// Derived classes vary the heading, the leading columns, the condition and the moment at which a
// period or search takes effect.
class VoucherInquiry : public Procedure {
public:
    VoucherInquiry(Context& context, std::string identity, Look look)
        : Procedure(context, std::move(identity)), look_(std::move(look))
    {
        // Handed over as a function, not as text. condition() is virtual, and a call made directly
        // in this constructor would reach this class's version instead of the derived one. It also
        // lets a later search change the filter through documents_.
        vouchers_.filterBy([this] { return allOf({documents_, condition()}); });
        followVoucher(lines_, MCH, MCP);
        // A line holds just the code of its account. The name shown under the lists comes from
        // CUE, matched on company and code together, as the same code may exist in several
        // companies.
        lines_.join(CUE.NOMCUENTA, {{CUE.COMPANIA, MCH.COMPANIA}, {CUE.CUENTA, MCH.CUENTA}});
    }

protected:
    // Starts without a period, and follows the one in the CPC buffer.
    bool prepare() override
    {
        // The ranges are tied to CPC and not to the GLO fields on the screen. They are added here
        // and not in the constructor, so that VoucherLookup can override this and tie them to a
        // record of its own.
        period_.clear();
        followPeriod(vouchers_, MCP, CPC);
        return true;
    }

    // The window's first row.
    virtual Control heading() { return row(periodFields()); }
    // Those before the voucher's number.
    virtual Columns leadingColumns() const { return {{"Comprobante", MCP.COMPROBANTE, "@s20"}}; }
    virtual Control documentEntry() { return entry(LOC.DOCUMENTO, "Documento :"); }
    // In SQL: which of the period's vouchers are listed.
    virtual std::string condition() const { return {}; }

    // The condition stays in force until another search replaces it. An empty one, as the refresh
    // button passes, brings back the vouchers that condition() allows.
    virtual void searchDocuments(std::string condition)
    {
        documents_ = std::move(condition);
        reset(true);
    }

    // The outcome of the choice is not examined: the list and the closing date are read again even
    // if no other period was taken.
    virtual void choosePeriod()
    {
        period_.choose();
        reset(true);
        period_.readClosingDate(look_.noClosingDateCaption, MessageIcon::exclamation);
    }

    std::vector<Control> periodFields()
    {
        Control list = button("?CallLookup", "...", [this] { choosePeriod(); });
        std::vector<Control> fields;
        fields.push_back(entry(GLO.ANO, "Período :").chosenWith(GLO.MES));
        fields.push_back(entry(GLO.MES).lookup(period_.monthLookup()).beside(std::move(list)));
        fields.push_back(display(GLO.FCIERRE, "Cierre :", "@d6."));
        return fields;
    }

    // Entry fields that belong to no table. The base uses DOCUMENTO; REFERENCIA and TERCERO serve
    // the derived windows that search by them.
    struct Locals : Record {
        VORN_RECORD(Locals, "LOC");
        VORN_TEXT(DOCUMENTO, 20);
        VORN_TEXT(REFERENCIA, 20);
        VORN_TEXT(TERCERO, 20);
    };

    File<CPCRecord>& CPC = useTable();
    File<MCPRecord>& MCP = useTable();
    Locals LOC;
    // Members are built in the order of their declaration, so MCP has to stand above this list,
    // which takes it at once. The same holds for MCH and lines_ below.
    BrowseClass vouchers_{*this, MCP};

private:
    Control layout() override
    {
        const Columns lineEnd{
            {"Producto", MCH.PRODUCTO, "@s20"},
            {"Ubicación", MCH.UBICACION, "@s20"},
            {"Nro Asiento", MCH.NROASIENTO, "@s16"},
        };
        return window(look_.caption,
            heading(),
            voucherOrders(),
            vouchers_.list("?BROWSE:1", alignedLeft(sideBySide({leadingColumns(), voucherColumns(MCP)}), MCP))
                .tip("Browsing Records"),
            lineOrders(),
            lines_.list("?LIST", alignedLeft(sideBySide({lineColumns(MCH), lineEnd}), MCP)).tip("Browsing Records"),
            row(display(CUE.NOMCUENTA, {}, "@s80").named("?LOC:NOMCUENTA"),
                spacer(),
                buttons(refreshButton(), helpButton(), closeButton())));
    }

    Control voucherOrders()
    {
        const std::string by = look_.documentSearch ? "Por &" : "Por ";
        // The order of these tabs is relied on elsewhere: VoucherLookup::condition() knows the
        // batch and date tabs by their positions, 1 and 2, counted from zero. A tab inserted
        // before them must be matched there.
        Control orders = sheet("?CURRENTTAB",
            vouchers_.sortTab(by + "Comprobante", MCP.MCPLLAVE1,
                vouchers_.locator(MCP.COMPROBANTE, "&Comprobante:", "@s20").tip("Clase de Comprobantes")),
            vouchers_.sortTab(
                by + "Lote", MCP.MCPLLAVE2, vouchers_.locator(MCP.LOTE, "Lote :", "@s20").tip("LOTE")),
            vouchers_.sortTab(by + "Fecha", MCP.MCPLLAVE4,
                vouchers_.locator(MCP.FECHACTABLE, "&Fecha Contable:", "@d6.")
                    .tip("Fecha de Grabación del Comprobante")
                    .secured(false)));
        if (look_.documentSearch) {
            const auto search = [this] { searchDocuments(sqlBeginsWith("MCP.DOCUMENTO", LOC.DOCUMENTO)); };
            // This tab reuses the key of the voucher tab, because a document search filters the
            // rows instead of ordering them by another key. Hence it has an entry and a button
            // where the others have a locator.
            orders.add(vouchers_.sortTab(by + "Documento", MCP.MCPLLAVE1,
                row(documentEntry(), button("?Button4", "&Buscar", search))));
        }
        return orders;
    }

    Control lineOrders()
    {
        return sheet("?SHEET2",
            lines_.sortTab("Por Cuenta ", MCH.MCHLLAVE5,
                lines_.locator(MCH.CUENTA, "&Cuenta:", "@s16").tip("Código de la Cuenta Contable")),
            lines_.sortTab("Nro. Asiento", MCH.MCHLLAVE,
                lines_.locator(MCH.NROASIENTO, "Nro &Asiento:", "@s16").tip("Número del Asiento")));
    }

    // Returns a vector of none or one, so that layout() can pass it to buttons() without a case of
    // its own.
    std::vector<Control> refreshButton()
    {
        std::vector<Control> oneOrNone;
        if (look_.documentSearch)
            oneOrNone.push_back(button("?Button5", look_.refreshButton, [this] { searchDocuments(""); }));
        return oneOrNone;
    }

    File<CUERecord>& CUE = useTable();
    File<MCHRecord>& MCH = useTable();
    const Look look_;
    std::string documents_; // the condition of the last search
    PeriodLookup period_{*this, GLO.ANO, GLO.MES, PABU0::SLCCPCG};
    BrowseClass lines_{*this, MCH};
};

class UnbalancedVouchers : public VoucherInquiry {
public:
    explicit UnbalancedVouchers(Context& context)
        : VoucherInquiry(context, "Vorn1:SlcMCPdesc",
              {.caption = "Movimientos Diarios con Descuadre", .documentSearch = false})
    {
    }

private:
    // Judged on the totals in the voucher's own row; its lines are not summed.
    std::string condition() const override { return "MCP.TOTALDEBITO <> MCP.TOTALCREDITO"; }
};

class VouchersByReference : public VoucherInquiry {
public:
    explicit VouchersByReference(Context& context)
        : VoucherInquiry(context, "Vorn1:SlcMCPreferencia", {"Consulta Movimiento Diario Por Referencia"})
    {
        // Comes on top of the period's ranges from prepare(): a voucher must meet both to be
        // listed.
        vouchers_.addRange({MCP.REFERENCIA1, LOC.REFERENCIA});
    }

private:
    Control heading() override
    {
        Control list = button("?Button6", "...", [this] { chooseReference(); });
        return row(entry(LOC.REFERENCIA, "Referencia :", "@s16").beside(std::move(list)), periodFields());
    }

    Columns leadingColumns() const override
    {
        return sideBySide({VoucherInquiry::leadingColumns(), {{"Referencia", MCP.REFERENCIA1, "@s20"}}});
    }

    void chooseReference()
    {
        if (call(SlcMCPR) == Response::completed)
            LOC.REFERENCIA = MCP.REFERENCIA1;
        // Also needed after a cancelled choice. SlcMCPR clears and reuses the MCP buffer that this
        // window shares, so the lists must be read again.
        reset(true);
    }
};

// Only the two "..." buttons search. A third party or month that is merely typed finds nothing until then.
class VouchersByThirdParty : public VoucherInquiry {
public:
    explicit VouchersByThirdParty(Context& context)
        : VoucherInquiry(context, "Vorn1:SlcMCPTercero",
              {.caption = "Consulta Movimiento Diario Por Tercero", .noClosingDateCaption = "REVISE"})
    {
    }

private:
    Control heading() override
    {
        Control list = button("?CallLookup:2", "...", [this] { chooseThirdParty(); });
        return row(periodFields(),
            entry(LOC.TERCERO, "Tercero :", "@s16").lookup(thirdParties()).beside(std::move(list)));
    }

    // Compares the third party on the screen with the one last sought. If 900 was sought and 901
    // is then typed, this gives noRows until search() copies 901 into sought_. A blank year or
    // month in sought_, as before the first search, gives noRows too.
    std::string condition() const override
    {
        if (sought_.ANO.blank() || sought_.MES.blank() || sought_.IDTERCERO != LOC.TERCERO)
            return noRows;
        return hasLine(sql("MCH.ANO = {} AND MCH.MES = {} AND MCH.IDTERCERO = {}", sought_.ANO, sought_.MES,
            sought_.IDTERCERO));
    }

    Lookup thirdParties() { return lookupIn({PRO, PRO.PROLLAVE, PRO.CODIGO, PABU1::SLCPRO}); }

    // The base resets the list while sought_ is blank, so that first reading finds nothing;
    // search() then takes the new period and resets once more.
    void choosePeriod() override
    {
        sought_.clear(); // or the new period would first be read through for the lines of the old one
        VoucherInquiry::choosePeriod();
        search();
    }

    // The outcome is not examined, so the search runs on whatever LOC.TERCERO then holds, be it
    // chosen or typed.
    void chooseThirdParty()
    {
        thirdParties().choose(LOC.TERCERO);
        search();
    }

    void search()
    {
        sought_.ANO = GLO.ANO;
        sought_.MES = GLO.MES;
        sought_.IDTERCERO = LOC.TERCERO;
        reset(true);
    }

    File<PRORecord>& PRO = useTable();
    // A record of its own and not the file's buffer, so that reading lines cannot alter what was
    // sought.
    MCHRecord sought_;
};

// Opens on the caller's period, and moves to another only with the next search for documents.
class VoucherLookup : public VoucherInquiry {
public:
    explicit VoucherLookup(Context& context)
        : VoucherInquiry(context, "Vorn1:SlcMCPRec",
              {.caption = "Consulta Movimiento Diario Por Comprobante", .refreshButton = "&Refrescar Datos"})
    {
    }

private:
    // Does not call the base, which would clear the period the caller left in GLO and tie the list
    // to CPC.
    bool prepare() override
    {
        takeWorkingPeriod();
        followPeriod(vouchers_, MCP, listed_);
        return true;
    }

    Control heading() override
    {
        return row(periodFields(), spacer(), vouchers_.permanentSelectButton("?Select"));
    }

    // Accepting the entry searches at once for documents that contain the text. The button beside
    // it keeps the base's search for those that begin with it.
    Control documentEntry() override
    {
        return VoucherInquiry::documentEntry().onAccept(
            [this] { searchDocuments(sqlContains("MCP.DOCUMENTO", LOC.DOCUMENTO)); });
    }

    // By batch and by date, the list keeps to the period in the CPC buffer as well.
    std::string condition() const override
    {
        // Say listed_ holds 2024 and 03 while CPC has moved to 2024 and 04. The tabs at 1 and 2
        // then show no rows, while the other two go on showing the vouchers of 03.
        const auto tab = control("?CURRENTTAB").value().integer();
        const bool agree =
            CPC.COMPANIA == listed_.COMPANIA && CPC.ANO == listed_.ANO && CPC.MES == listed_.MES;
        return (tab == batchTab || tab == dateTab) && !agree ? noRows : "";
    }

    // The period is taken first, because the base resets the list and that reading uses listed_.
    // The refresh button comes through here as well, so it too moves the list to the period on the
    // screen.
    void searchDocuments(std::string condition) override
    {
        takeWorkingPeriod();
        VoucherInquiry::searchDocuments(std::move(condition));
    }

    // Choosing a period with the button does not call this, so the list stays on the old one until
    // a search. The company comes from GLO.CIAUSR, as the period fields hold just year and month.
    void takeWorkingPeriod()
    {
        listed_.COMPANIA = GLO.CIAUSR;
        listed_.ANO = GLO.ANO;
        listed_.MES = GLO.MES;
    }

    // Positions in the sheet built by voucherOrders(), counted from zero; change them together
    // with it.
    static constexpr int batchTab = 1;
    static constexpr int dateTab = 2;
    CPCRecord listed_;
};

} // namespace

Response SlcMCP(Context& context)
{
    return VoucherInquiry(context, "Vorn1:SlcMCP", {"Consulta Movimiento Diario Por Comprobante"}).run();
}

Response SlcMCPdesc(Context& context)
{
    return UnbalancedVouchers(context).run();
}

Response SlcMCPreferencia(Context& context)
{
    return VouchersByReference(context).run();
}

Response SlcMCPTercero(Context& context)
{
    return VouchersByThirdParty(context).run();
}

Response SlcMCPRec(Context& context)
{
    return VoucherLookup(context).run();
}

} // namespace vorn
