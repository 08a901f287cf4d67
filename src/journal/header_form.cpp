/*
 * Shows and saves the header of one voucher within one ledger period. prepare() loads the period
 * and decides whether the form may open, layout() builds fields whose conditions read the flags
 * that prepare() sets, and the OK button holds the date to the period. Saving checks the period
 * again, writes the header and then brings the lines of an existing voucher to its date. The
 * record buffers are shared state, so the period must be fetched before a date is primed or
 * checked.
 */
#include "journal/header_form.h"

#include "conventions/index_lookup.h"
#include "conventions/parameters.h"
#include "conventions/run_log.h"
#include "journal/procedures.h"
#include "journal/voucher_numbering.h"
#include "platform/runtime/text.h"
#include "suite/dimension_index.h"
#include "suite/identifiers.h"
#include "suite/period_guard.h"

namespace vorn {
namespace {

// The lookup of the batch field and the test that enables it must name the same index.
constexpr const char* batchIndex = "Lotes";

// A period that ends on the 30th of a longer month takes the 31st too.
bool liesInPeriod(Date date, const CPCRecord& period)
{
    // Only the upper bound uses the capped day: with a period of 1 to 30 January, 31 January is
    // compared as 30 January and accepted, while a period that ends on 15 January still refuses
    // it.
    const Date atMostThe30th(date.year(), date.month(), std::min(date.day(), 30));
    return !date.empty() && date >= period.FECHAINI && atMostThe30th <= period.FECHAFIN;
}

// The lines of a voucher bear its date. Only those that do not yet are rewritten, so that a line form open on
// another one is not told that somebody changed it.
void dateLines(Connection& db, const MCPRecord& header)
{
    // The IS NULL test is needed because in SQL a comparison with NULL is never true, so lines
    // without a date would be passed over.
    db.execute("UPDATE MCH SET FECHACTABLE = ?, DIA = ? WHERE COMPANIA = ? AND MCPCNS = ? AND "
               "(FECHACTABLE IS NULL OR FECHACTABLE <> ? OR DIA <> ?)",
        {header.FECHACTABLE.date(), header.DIA, header.COMPANIA, header.MCPCNS, header.FECHACTABLE.date(),
            header.DIA});
}

} // namespace

// typeAsRead_ is copied from the MCP buffer while the form is constructed, so the voucher must
// already be in the buffer by then.
HeaderForm::HeaderForm(Context& context, std::string year, std::string month, OnTypeChange onTypeChange)
    : Form(context, "Vorn1:FrmMCP", context.file<MCPRecord>(),
          {"ADICIONANDO MOVIMIENTOS CONTABLES", "CAMBIANDO MOVIMIENTOS CONTABLES"}),
      year_(clip(year)), month_(clip(month)), onTypeChange_(onTypeChange)
{
}

Control HeaderForm::layout()
{
    return window("Encabezado Movimiento",
        sheet("?CURRENTTAB", tab("General",
            agreementGroup(),
            row(entry(MCP.COMPANIA, "&Compañía:", "@s2").tip("Código de la Compañía").disabled(),
                label("Periodo Contable :").named("?STRING3"), display(MCP.ANO), display(MCP.MES), spacer(),
                display(MCP.MCPCNS)),
            entry(MCP.COMPROBANTE, "&Comprobante:").tip("Clase de Comprobantes").required()
                .lookup(lookupIn(voucherTypes(context)), "?CallLookup").beside(display(CBT.DESCRIPCION))
                .onAccept([this] { CBT.fetchByKey(CBT.CBTLLAVE, {GLO.CIAUSR, MCP.COMPROBANTE}); }),
            entry(MCP.DOCUMENTO, "Nro &Documento :").tip("Clase de Documento").disabled(),
            entry(MCP.DETALLE, "Detalle :").tip("Detalle"),
            spin(MCP.FECHACTABLE, "&Fecha Contable:").tip("Fecha de Grabación del Comprobante")
                .calendarButton("?Button7"),
            entry(MCP.LOTE, "Lote :").tip("Lote").lookup(indexValueLookup(*this, batchIndex), "?Button5")
                .enabledWhen([this] { return batchesDefined_; }),
            entry(MCP.NROASIENTOS, "Nro &Asientos:", "@n13").tip("Número de Asientos Comprobante").disabled(),
            entry(MCP.REFERENCIA1, "&1a. Referencia :").tip("Referencia Uno para los Asientos"),
            entry(MCP.REFERENCIA2, "&2a. Referencia :").tip("Referencia Dos para los Asientos"),
            entry(MCP.TOTALDEBITO, "&Total Debito:").tip("Total Movimientos Debito").disabled(),
            entry(MCP.TOTALCREDITO, "&Total Credito:").tip("Total Movimiento Credito").disabled())
            .named("?TAB:1")),
        buttons(okButton().check([this] { return request() == Request::view || checkDate(); }), cancelButton(),
            helpButton()));
}

Control HeaderForm::agreementGroup()
{
    const auto isInvoice = [this] { return MCP.IND_CONVENIO == "F"; };
    const Lookup concepts = lookupIn(agreementConcepts(context), {{CPTV.CONVENIO, MCP.CONVENIO}});
    Control fields = group("Convenio",
        checkBox(MCP.IND_CONVENIO, "Es de Convenio", "F", "N").tip("Es una Factura de Convenio"),
        entry(MCP.CONVENIO, "Convenio :").tip("Convenio de Facturación")
            .lookup(lookupIn(agreements(context)), "?CallLookup:2").visibleWhen(isInvoice).required(),
        entry(MCP.CPTCONVENIO, "Concepto :").tip("Concepto del Convenio")
            .lookup(concepts, "?CallLookup:3").visibleWhen(isInvoice).required());
    return std::move(fields).named("?GR_CONVENIO").visibleWhen([this] { return agreementsInUse_; });
}

// A form opened on 15 March for the February period proposes 15 February. The period's values come
// from CPC, which prepare() fetches before it calls Form::prepare().
void HeaderForm::primeFields()
{
    MCP.COMPANIA = GLO.CIAUSR;
    MCP.ANO = CPC.ANO;
    MCP.MES = CPC.MES;
    // Today's day of the period's month, or the period's last day when that is not in it.
    const Date today(static_cast<int>(toNumber(left(year_, 4))), static_cast<int>(toNumber(left(month_, 2))),
        context.clock.today().day());
    MCP.FECHACTABLE = liesInPeriod(today, CPC) ? today : CPC.FECHAFIN.date();
    MCP.IND_CONVENIO = "N";
    MCP.OBSERVACION.clear();
    MCP.MCPCNS = newSiteId(context);
}

bool HeaderForm::prepare()
{
    CPC.fetchByKey(CPC.CPCLLAVE, {GLO.CIAUSR, year_, month_});
    // A closed period is not even shown; one past the closing date may be.
    const PeriodBar bar = periodBar(db, period());
    if (bar == PeriodBar::closed || (bar == PeriodBar::pastClosingDate && request() != Request::view)) {
        const PeriodRefusal refusal = *refusalOf(bar, period());
        message(refusal.text, refusal.caption, MessageIcon::question);
        return false;
    }
    Form::prepare();
    agreementsInUse_ = isOn(context, parameters::mnjConvenio);
    batchesDefined_ = !VERDTR(context, batchIndex).empty();
    // Fills the type's description for a voucher that already has a type; later changes are
    // handled by the field's onAccept.
    CBT.fetchByKey(CBT.CBTLLAVE, {GLO.CIAUSR, MCP.COMPROBANTE});
    return true;
}

LedgerPeriod HeaderForm::period() const
{
    return {GLO.CIAUSR, year_, month_};
}

bool HeaderForm::checkDate()
{
    if (liesInPeriod(MCP.FECHACTABLE, CPC))
        return true;
    refuseField(
        control(MCP.FECHACTABLE), "Fecha No esta en el Período", "Verificación", MessageIcon::application);
    return false;
}

bool HeaderForm::prepareSave()
{
    context.RRU.clear();
    // Only an insert stamps the user, group and time, so a later change leaves these as they were.
    if (request() == Request::insert) {
        MCP.USUARIO = GLO.USUARIO;
        MCP.GRUPOUS = GLO.GRUPO;
        MCP.FECHA_MDF = context.clock.now();
    }
    // Two digits, so the 5th becomes "05"; dateLines() compares and writes the same text in the
    // lines.
    MCP.DIA = fmt::format("{:02}", MCP.FECHACTABLE.date().day());
    return true;
}

void HeaderForm::save()
{
    // The period may have been closed since prepare() looked at it, so it is checked again at the
    // moment of writing.
    requireWorkingPeriod(db, period());
    // An insert ends here, without the dating of lines and the renumbering below, which serve a
    // voucher that already exists.
    if (request() == Request::insert)
        return addRowWithFreeId(context, MCP, MCP.MCPCNS);
    if (request() == Request::remove)
        throw SaveRefused("Los comprobantes no se borran del diario; borre sus asientos.");
    Form::save();
    dateLines(db, MCP);
    // The comparison is with the type at construction, so saving an unchanged type takes no new
    // number.
    if (onTypeChange_ == OnTypeChange::renumber && MCP.COMPROBANTE != typeAsRead_)
        renumberVoucher(context);
}

void HeaderForm::reportRefusal(const SaveRefused& refusal)
{
    showRunLog(context);
    Form::reportRefusal(refusal);
}

// Through this entry a voucher keeps its number even when its type is changed.
Response FrmMCP(Context& context, const std::string& year, const std::string& month)
{
    return HeaderForm(context, year, month, HeaderForm::OnTypeChange::keepNumber).run();
}

} // namespace vorn
