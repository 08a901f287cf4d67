/*
 * Builds what a journal browse needs: a list of one company's vouchers for a period and, under it,
 * the lines of the current voucher. year_ and month_ refer to the period's fields, and the voucher
 * ranges, the period row, the voucher buttons and takesWork() read them, so they share one choice
 * of period. A derived class puts the controls returned here into its own layout. updateHeader()
 * opens the header form and then marks the lines as stale.
 */
#include "journal/voucher_browse.h"

#include "platform/classes/keys.h"
#include "suite/selection_lists.h"

namespace vorn {

// year_ and month_ are bound once, for the life of the browse: to LOC under Period::own, so that
// writing through them leaves GLO.ANO and GLO.MES alone, and otherwise to GLO itself. LOC has to
// be declared before them, and both before period_, which is built from them.
VoucherBrowse::VoucherBrowse(Context& context, std::string identity, Period period)
    : Procedure(context, std::move(identity)), year_(period == Period::own ? LOC.ANO : GLO.ANO),
      month_(period == Period::own ? LOC.MES : GLO.MES), period_(*this, year_, month_, PABU0::SLCCPCA)
{
    vouchers_.addRange({MCP.COMPANIA, GLO.CIAUSR});
    vouchers_.addRange({MCP.ANO, year_});
    vouchers_.addRange({MCP.MES, month_});
    vouchers_.join(CBT.DESCRIPCION, {{CBT.COMPANIA, MCP.COMPANIA}, {CBT.COMPROBANTE, MCP.COMPROBANTE}});

    // These limits are fields of the MCP buffer, so the lines belong to whichever voucher is
    // loaded there.
    lines_.addRange({MCH.COMPANIA, MCP.COMPANIA});
    lines_.addRange({MCH.MCPCNS, MCP.MCPCNS});
    for (Field* ofAccount :
        std::initializer_list<Field*>{&CUE.NOMCUENTA, &CUE.INDREFEREN, &CUE.INDRETENCION, &CUE.CPTORETEN})
        lines_.join(*ofAccount, {{CUE.COMPANIA, MCH.COMPANIA}, {CUE.CUENTA, MCH.CUENTA}});
    lines_.onRow([this] { LOC.NOMCUENTA = CUE.NOMCUENTA; });
}

Control VoucherBrowse::periodRow(Action choose)
{
    return row(entry(year_, "Período :").disabled(), entry(month_).disabled(),
        button("?CallLookup", "...", std::move(choose)).key(keys::function(2), "F2").tip("Elegir el período"),
        label("Elíjalo con F2").visibleWhen([this] { return month_.blank(); }),
        display(GLO.FCIERRE, "Cierre :"));
}

Control VoucherBrowse::voucherSheet(const SortCaptions& captions, Control documentSearch)
{
    return sheet("?CURRENTTAB",
        vouchers_.sortTab(
            captions.byType, MCP.MCPLLAVE1, vouchers_.locator(MCP.COMPROBANTE, captions.typePrompt, "@s20")),
        vouchers_.sortTab(captions.byBatch, MCP.MCPLLAVE2, vouchers_.locator(MCP.LOTE, "Lote :", "@s8")),
        vouchers_.sortTab(captions.byDate, MCP.MCPLLAVE4,
            vouchers_.locator(MCP.FECHACTABLE, "&Fecha Contable:", "@d6.").secured(false)),
        vouchers_.sortTab("Por &Documento", MCP.MCPLLAVE1, std::move(documentSearch)));
}

Control VoucherBrowse::lineSheet(std::string accountPrompt)
{
    return sheet("?SHEET2",
        lines_.sortTab(
            "Por Cuenta ", MCH.MCHLLAVE5, lines_.locator(MCH.CUENTA, std::move(accountPrompt), "@s16")),
        lines_.sortTab(
            "Nro. Asiento", MCH.MCHLLAVE, lines_.locator(MCH.NROASIENTO, "Nro &Asiento:", "@s20")));
}

std::vector<Control> VoucherBrowse::voucherButtons(const Restriction& restrict)
{
    std::vector<Control> buttons;
    buttons.push_back(vouchers_.insertButton("?Insert:2", "&Insertar"));
    buttons.push_back(vouchers_.changeButton("?Change:2", "Ca&mbiar"));
    buttons.push_back(
        vouchers_.deleteButton("?Delete:2", "&Borrar").tip("Un comprobante no se borra; borre sus asientos"));
    // Without a month the vouchers' range names no period, so all three buttons stay disabled
    // until one is chosen.
    for (Control& button : buttons)
        button = restrict(std::move(button).enabledWhen([this] { return !month_.blank(); }));
    return buttons;
}

std::vector<Control> VoucherBrowse::lineButtons(const Restriction& restrict)
{
    std::vector<Control> buttons;
    buttons.push_back(lines_.insertButton("?Insert", "I&nsertar"));
    buttons.push_back(lines_.changeButton("?Change", "C&ambiar"));
    buttons.push_back(lines_.deleteButton("?Delete", "B&orrar"));
    for (Control& button : buttons)
        button = restrict(std::move(button).enabledWhen([this] { return !MCP.COMPROBANTE.blank(); }));
    return buttons;
}

bool VoucherBrowse::takesWork() const
{
    return barOf({GLO.CIAUSR, year_, month_}, CPC.CERRADO, GLO.FCIERRE) == PeriodBar::none;
}

Response VoucherBrowse::updateHeader(Request request)
{
    // A header is not removed here: the request is answered before any form opens, as the tip on
    // the delete button tells the user.
    if (request == Request::remove)
        return Response::cancelled;
    const auto form = [this](Context&) {
        return HeaderForm(context, year_, month_, HeaderForm::OnTypeChange::renumber).run();
    };
    const Response response = dispatch(form, request);
    // Done whatever the response: numbering rewrites COMPROBANTE and DOCUMENTO of the lines with
    // an UPDATE of its own, so rows read earlier may show the old values.
    lines_.markStale();
    return response;
}

} // namespace vorn
