/*
 * Works out a line's withheld amount from its base and rate, and decides when to do so. The
 * account says whether the fields apply, the concept in RET supplies the rate and the minimum, and
 * accepting a changed base or rate leads to compute, which writes the amount into MCH. The values
 * last handled are remembered after each of these steps, so that accepting them again calculates
 * nothing.
 */
#include "journal/line_withholding.h"

#include "platform/runtime/decimal.h"

namespace vorn {
namespace {

// Tax is withheld in whole units.
Amount withheld(double base, double rate)
{
    // The rate is a percentage, hence the division by 100: a base of 1050 at 2.5 gives 26.25,
    // withheld as 26.
    return rounded(Decimal(base) * Decimal(rate), 100, Decimal::Places::units);
}

// The whole base that gives this amount.
Amount baseOf(Amount withheld, double rate)
{
    // Continuing that example, 26 at 2.5 gives a base of 1040. The rate is the divisor, so it must
    // not be zero.
    return rounded(Decimal(withheld) * 100, Decimal(rate), Decimal::Places::units);
}

} // namespace

Control LineWithholding::conceptEntry()
{
    return usedByAccount(entry(MCH.CPTORETEN, "Cpto &Impuesto :"))
        .tip("Concepto de Retención")
        .lookup(form_.lookupIn(withholdingConcepts(form_.context)))
        .onAccept([this] { takeConcept(); })
        .beside(button("?Button17", "...", [this] { chooseConcept(); }));
}

Control LineWithholding::baseEntry(std::string prompt)
{
    return usedByAccount(entry(MCH.VALORBASE, std::move(prompt), "@n21.2"))
        .tip("Valor Base de Retención")
        .onAccept([this] { computeIfChanged(); });
}

Control LineWithholding::rateEntry(std::string prompt)
{
    return usedByAccount(entry(MCH.PORCENTAJE, std::move(prompt), "@n6.2"))
        .tip("Porcentaje de Retención")
        .onAccept([this] { computeIfChanged(); });
}

Control LineWithholding::usedByAccount(Control entry)
{
    const auto applies = [this] { return applies_; };
    return std::move(entry).enabledWhen(applies).requiredWhen(applies);
}

void LineWithholding::setUp(const CUERecord& account)
{
    // An indicator other than 0 or 1 disables the fields but leaves their contents alone.
    applies_ = account.INDRETENCION == 1;
    if (account.INDRETENCION == 0) {
        MCH.CPTORETEN.clear();
        MCH.VALORBASE.clear();
        MCH.PORCENTAJE.clear();
    }
    RET.fetchByKey(RET.RETLLAVE, {MCH.CPTORETEN});
    // The values that the line came with count as handled, so passing through the fields does not
    // recalculate its amount.
    remember();
}

void LineWithholding::takeDefaults(const CUERecord& account)
{
    if (account.INDRETENCION == 0)
        return;
    MCH.CPTORETEN = account.CPTORETEN;
    RET.fetchByKey(RET.RETLLAVE, {MCH.CPTORETEN});
    MCH.PORCENTAJE = RET.PORCENTAJE;
    remember();
}

// A concept that is typed starts over with the base; one that is chosen keeps it.
void LineWithholding::takeConcept()
{
    if (MCH.CPTORETEN == concept_)
        return;
    RET.fetchByKey(RET.RETLLAVE, {MCH.CPTORETEN});
    MCH.PORCENTAJE = RET.PORCENTAJE;
    MCH.VALORBASE.clear();
    remember();
}

void LineWithholding::chooseConcept()
{
    // The rate is then read from RET without a fetch, so the choice must leave the chosen
    // concept's row there. Unlike a typed concept, the same one chosen again still recalculates
    // the amount.
    if (!form_.lookupIn(withholdingConcepts(form_.context), {}, Procedure::Opening::direct)
             .choose(MCH.CPTORETEN))
        return;
    MCH.PORCENTAJE = RET.PORCENTAJE;
    compute();
}

void LineWithholding::computeIfChanged()
{
    if (MCH.VALORBASE != base_ || MCH.PORCENTAJE != rate_)
        compute();
}

void LineWithholding::compute()
{
    if (RET.MINIMO >= MCH.VALORBASE)
        form_.message("Valor de la Base Por Debajo del Minimo", "Revise", MessageIcon::information);
    // In whole units a rate of zero leaves amount and base as they are, because baseOf divides by
    // the rate.
    if (!roundsToUnits_) {
        MCH.VALOR = withheld(MCH.VALORBASE, MCH.PORCENTAJE);
    } else if (MCH.PORCENTAJE > 0) {
        MCH.VALOR = withheld(MCH.VALORBASE, MCH.PORCENTAJE);
        // Unless the whole base would be more than its entry takes, and the line could not be saved.
        const Amount base = baseOf(MCH.VALOR.amount(), MCH.PORCENTAJE);
        if (base <= largestAmount)
            MCH.VALORBASE = base;
    }
    // Comes after the base may have been replaced, so that the adjusted base is not taken for a
    // new entry.
    remember();
}

void LineWithholding::remember()
{
    concept_ = MCH.CPTORETEN;
    base_ = MCH.VALORBASE;
    rate_ = MCH.PORCENTAJE;
}

} // namespace vorn
