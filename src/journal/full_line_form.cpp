// The journal's line form: the shared one, with the line's agreement and causation period.
#include "conventions/parameters.h"
#include "dictionary/ledger_settings.h"
#include "journal/line_form.h"
#include "journal/procedures.h"
#include "journal/supplies_grouping.h"
#include "platform/runtime/text.h"
#include "suite/selection_lists.h"

namespace vorn {
namespace {

// Adds to the shared form two groups that depend on parameters: the agreement, offered in an
// agreement invoice, and the causation period, kept in N_PRESTAMO as year and month together.
class FullLineForm : public LineForm {
public:
    FullLineForm(Context& context, const MCHRecord& GRPMCH, std::optional<bool> roundsToUnits)
        : LineForm(context, "Vorn1:FrmMCH", {"&CCosto :", "Depto :", "@s25", PABU0::BRWPRO}, roundsToUnits),
          GRPMCH(GRPMCH)
    {
    }

private:
    Control layout() override
    {
        return window("Movimientos",
            row(display(MCP.COMPROBANTE, "Comprobante :"), display(MCP.DOCUMENTO, "Documento :")),
            row(sheet("?CURRENTTAB", tab("General",
                    accountAndName(),
                    amountEntry("@n-21.2"),
                    sideList("Db/Cr :"),
                    detailEntry(),
                    withholding_.conceptEntry(),
                    withholding_.baseEntry("Base :"),
                    withholding_.rateEntry("&Tasa :"),
                    referenceEntries(),
                    agreementGroup(),
                    causationGroup()).named("?TAB:1")),
                sheet("?SHEET2", tab("Referencias", dimensions_.entries()).named("?TAB2"))),
            closingButtons());
    }

    Control agreementGroup()
    {
        // The fields follow the check box when it is pressed, not an account that clears it: the user sees
        // what was taken away. Only a line that takes part needs them filled.
        const auto shown = [this] { return agreementShown_; };
        const auto takesPart = [this] { return MCH.MNJ_CONVENIO == "F"; };
        // Concepts are looked up within the agreement that the line holds, so the agreement comes
        // first on the form.
        const Lookup concepts = lookupIn(agreementConcepts(context), {{CPTV.CONVENIO, MCH.CONVENIO}});
        Control fields = group("Convenio",
            checkBox(MCH.MNJ_CONVENIO, "Aplica Convenio", "F", "N")
                .tip("Maneja Convenio para Factura,Cargar,Ambos,No Aplica")
                .onAccept([this] { agreementShown_ = MCH.MNJ_CONVENIO == "F"; }),
            entry(MCH.CONVENIO, "Convenio :").tip("Convenio de Facturación")
                .lookup(lookupIn(agreements(context)), "?CallLookup:2").visibleWhen(shown).requiredWhen(takesPart),
            entry(MCH.CPTCONVENIO, "Concepto :").tip("Concepto del Convenio")
                .lookup(concepts, "?CallLookup:3").visibleWhen(shown).requiredWhen(takesPart));
        return std::move(fields).named("?GRPCONVENIO").visibleWhen([this] { return inAgreementInvoice(); });
    }

    Control causationGroup()
    {
        // The two halves of one lookup: the first checks a typed period by key, the second opens
        // the list. Both run inside withCausationPeriod(), so that either way the journal's period
        // is put back.
        const Predicate exists = [this] { return CPC.lookupByKey(CPC.CPCLLAVE); };
        const Predicate chosen = [this] { return dispatch(SlcCPCg) == Response::completed; };
        const Lookup periods{[this, exists](const Field&) { return withCausationPeriod(exists); },
            [this, chosen](Field&) { return withCausationPeriod(chosen); }};
        Control fields = group("Periodo de Causación :",
            entry(MCH.N_PRESTAMO, "Periodo :").tip("Número de Préstamo").lookup(periods, "?CallLookup:4"));
        return std::move(fields).named("?GROUP2").visibleWhen([this] { return showsCausation_; });
    }

    // Runs `finds` on the period typed, and takes the one it finds. The CPC buffer is the journal's, and
    // stays.
    bool withCausationPeriod(const Predicate& finds)
    {
        // A copy of the values, not a reference, as the buffer is about to be overwritten.
        // "202403" is then split into 2024 and 03; mid() counts from zero, so position 4 is the
        // fifth character.
        const CPCRecord journalsPeriod = CPC;
        CPC.COMPANIA = GLO.CIAUSR;
        CPC.ANO = left(MCH.N_PRESTAMO, 4);
        CPC.MES = mid(MCH.N_PRESTAMO, 4, 2);
        const bool found = finds();
        // If nothing is found, the field keeps what was typed. The text must be built before the
        // next step, which puts the journal's period back.
        if (found)
            MCH.N_PRESTAMO = CPC.ANO + CPC.MES;
        CPC = journalsPeriod;
        return found;
    }

    // Takes both the parameter and a header marked "F"; with either lacking, the group stays
    // hidden and new lines start with "N".
    bool inAgreementInvoice() const { return agreementsInUse_ && MCP.IND_CONVENIO == "F"; }

    void primeFields() override
    {
        // A filled GRPMCH serves as the pattern for the new line. It is copied before the rest, so
        // that what the base and the lines below set takes precedence over the pattern.
        if (!GRPMCH.MCPCNS.blank())
            MCH = GRPMCH;
        LineForm::primeFields();
        MCH.IDMANUAL = "1";
        MCH.N_CUOTA = 0;
        MCH.MNJ_CONVENIO = inAgreementInvoice() ? "F" : "N";
        takeHeaderAgreement();
    }

    void takeHeaderAgreement()
    {
        MCH.CONVENIO = MCP.CONVENIO;
        MCH.CPTCONVENIO = MCP.CPTCONVENIO;
    }

    bool prepare() override
    {
        GLO.CIA_TRC = GLO.CIAUSR;
        // Read before the base prepares, because the rules for agreements depend on it and it is
        // false until then. agreementShown_ is set afterwards, from the line as the base left it.
        agreementsInUse_ = isOn(context, parameters::mnjConvenio);
        showsCausation_ = isOn(context, parameters::verPerCau);
        const bool prepared = LineForm::prepare();
        agreementShown_ = MCH.MNJ_CONVENIO == "F";
        return prepared;
    }

    // In an agreement invoice, supplies stay as they are and withholdings take no part.
    void takeDetailAccount() override
    {
        LineForm::takeDetailAccount();
        if (MCP.IND_CONVENIO != "F" || (agreementsInUse_ && isSuppliesAccount(context, MCH.CUENTA)))
            return;
        // A withholding account, whose SUBTIPO begins with R, loses the agreement, as does any
        // account while agreements are not in use. Moving on to an ordinary account does not bring
        // it back: the line now holds "N", and the header's agreement is taken just for a blank
        // one marked "F".
        if (!agreementsInUse_ || CUE.SUBTIPO.text().starts_with('R')) {
            MCH.MNJ_CONVENIO = "N";
            MCH.CONVENIO.clear();
            MCH.CPTCONVENIO.clear();
        } else if (MCH.CONVENIO.blank() && MCH.MNJ_CONVENIO == "F") {
            takeHeaderAgreement();
        }
    }

    bool prepareSave() override
    {
        // A line without a causation period gets its own: 2024 and 03 give "202403", the form that
        // withCausationPeriod() splits.
        if (MCH.N_PRESTAMO.blank())
            MCH.N_PRESTAMO = MCH.ANO + MCH.MES;
        return LineForm::prepareSave();
    }

    void kill() override
    {
        LineForm::kill();
        // Undoes what prepare() set, so that the company does not outlast the form.
        GLO.CIA_TRC.clear();
    }

    // A copy, so that a change to the caller's row while the form is open does not reach
    // primeFields().
    const MCHRecord GRPMCH;
    File<CPCRecord>& CPC = useTable();
    File<CPTVRecord>& CPTV = useTable();
    bool agreementsInUse_ = false;
    bool agreementShown_ = false; // CONVENIO and CPTCONVENIO, as the check box last said
    bool showsCausation_ = false;
};

} // namespace

Response FrmMCH(Context& context, const MCHRecord& GRPMCH)
{
    // The empty braces make an optional without a value, which is not the same as false: LineForm
    // can tell that the caller said nothing about rounding.
    return FullLineForm(context, GRPMCH, {}).run();
}

Response FrmMCH(Context& context, const MCHRecord& GRPMCH, bool roundsToUnits)
{
    return FullLineForm(context, GRPMCH, roundsToUnits).run();
}

} // namespace vorn
