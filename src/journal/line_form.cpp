#include "journal/line_form.h"

#include "conventions/parameters.h"
#include "conventions/period_lookup.h"
#include "journal/line_posting.h"
#include "platform/runtime/text.h"
#include "suite/identifiers.h"
#include "suite/posting.h"

namespace vorn {

LineForm::LineForm(
    Context& context, std::string identity, LineDimensions::Manner manner, std::optional<bool> roundsToUnits)
    : Form(context, std::move(identity), context.file<MCHRecord>(),
          {"Adiciona Movimiento", "Cambia Movimiento"}),
      dimensions_(*this, std::move(manner)), journalRounds_(roundsToUnits)
{
}

// The name has a line of its own: beside the entry, a long one would make the form wider than the screen.
std::vector<Control> LineForm::accountAndName()
{
    // A code that the list was left without choosing stays, and the form follows it as it follows a chosen
    // one, whether the list came from the entry or from its button: an unknown code has no name and opens no
    // dimension.
    Lookup accounts = lookupIn(detailAccounts(context));
    accounts.choose = [this, choose = std::move(accounts.choose)](Field& account) {
        const bool chosen = choose(account);
        if (!chosen)
            setUpAccount();
        return chosen;
    };
    std::vector<Control> lines;
    lines.push_back(entry(MCH.CUENTA, "&Cuenta :", "@s16")
                        .tip("Código de la Cuenta Contable")
                        .first()
                        .lookup(std::move(accounts), "?CallLookup")
                        .onAccept([this] { takeAccount(); }));
    lines.push_back(display(LOC.NOMCUENTA));
    return lines;
}

Control LineForm::sideList(std::string prompt)
{
    return dropList(MCH.TIPO, std::move(prompt), {"DB", "CR"}).tip("Tipo de Movimiento");
}

Control LineForm::amountEntry(Picture picture)
{
    return entry(MCH.VALOR, "&Valor :", picture).tip("Valor del Movimiento");
}

Control LineForm::detailEntry()
{
    return entry(MCH.DETALLE, "&Detalle :").tip("Detalle del Asiento");
}

// The references of a line that another module wrote belong to that module.
std::vector<Control> LineForm::referenceEntries()
{
    const auto enteredByHand = [this] { return MCH.TABLA.blank(); };
    std::vector<Control> entries;
    entries.push_back(
        entry(MCH.REFERENCIA1, "&Referencia (1) :").tip("Referencia Uno").enabledWhen(enteredByHand));
    entries.push_back(
        entry(MCH.REFERENCIA2, "&Referencia (2):").tip("Referencia Dos").enabledWhen(enteredByHand));
    entries.push_back(entry(MCH.N_CHEQUE, "Cheque:").tip("Número del Cheque").enabledWhen(enteredByHand));
    return entries;
}

// The account is checked before the fields that it asks for, which a summary account would ask for in vain.
Control LineForm::closingButtons()
{
    const auto accountTakesLines = [this] {
        setUpAccount();
        return request() == Request::view || takesLines();
    };
    return buttons(okButton().check(accountTakesLines), cancelButton("Cancelar"), helpButton());
}

void LineForm::primeFields()
{
    copyHeader(MCH, MCP);
    MCH.NROASIENTO = newSiteId(context);
    MCH.REFERENCIA1.clear();
    MCH.REFERENCIA2.clear();
    MCH.TABLA.clear();
    MCH.CNSTABLA.clear();
}

bool LineForm::prepare()
{
    if (request() != Request::view && (request() == Request::insert ? MCP.MCPCNS : MCH.MCPCNS).blank()) {
        message(
            "Elija primero el comprobante al que pertenece el asiento.", "Revise", MessageIcon::information);
        return false;
    }
    const LedgerPeriod period = request() == Request::insert ? LedgerPeriod{GLO.CIAUSR, MCP.ANO, MCP.MES}
                                                             : LedgerPeriod{GLO.CIAUSR, MCH.ANO, MCH.MES};
    if (request() != Request::view && !periodTakesWork(*this, period))
        return false;
    Form::prepare();
    roundsToUnits_ = journalRounds_.value_or(isOn(context, parameters::roundMCH));
    if (MCH.TABLA.blank() && (request() == Request::insert || request() == Request::change))
        takeHeaderReferences();
    setUpAccount();
    return true;
}

void LineForm::takeHeaderReferences()
{
    if (MCH.REFERENCIA1.blank())
        MCH.REFERENCIA1 = MCP.REFERENCIA1;
    if (MCH.REFERENCIA2.blank())
        MCH.REFERENCIA2 = MCP.REFERENCIA2;
}

void LineForm::takeAccount()
{
    setUpAccount();
    if (MCH.DETALLE.blank())
        MCH.DETALLE = CUE.NOMCUENTA;
    if (equalsIgnoringCase(CUE.TIPO, "Detalle"))
        return takeDetailAccount();
    refuseField(control(MCH.CUENTA), "Cuenta no es de Detalle", "Revise", MessageIcon::information);
}

void LineForm::takeDetailAccount()
{
    withholding_.takeDefaults(CUE);
}

void LineForm::setUpAccount()
{
    CUE.fetchByKey(CUE.CUELLAVE, {GLO.CIAUSR, MCH.CUENTA});
    if (MCH.TIPO.blank())
        MCH.TIPO = CUE.NATURALEZA;
    LOC.NOMCUENTA = CUE.NOMCUENTA;
    withholding_.setUp(CUE);
    dimensions_.setUp(CUE.CUENTA);
}

bool LineForm::prepareSave()
{
    if (request() == Request::insert) {
        MCH.USUARIO = GLO.USUARIO;
        MCH.FECHA_MDF = context.clock.now();
    }
    MCH.DIA = fmt::format("{:02}", MCH.FECHACTABLE.date().day());
    return true;
}

// Only a detail account takes lines: on another, a line would leave its balance apart from the sum of the
// accounts under it. The account may have come with the line copied, or been refused and kept.
bool LineForm::takesLines()
{
    if (CUE.TIPO == "Detalle")
        return true;
    refuseField(control(MCH.CUENTA), "Cuenta debe ser de Detalle", "Revise", MessageIcon::information);
    return false;
}

void LineForm::save()
{
    saveLine(context, request(), MCHANTERIOR, roundsToUnits_);
}

} // namespace vorn
