/*
 * Supplies the windows on a warehouse with a common start, their period entries and their
 * refusals. startWithPostingType goes from the warehouse's BDG row to a CBT row, whose buffer
 * postingType then displays. The period entries work through record buffers as well: CAI for the
 * inventory period, and CPC for the accounting period, from which globals are filled.
 */
#include "autovouchers/warehouse.h"

#include "dictionary/inventory.h"
#include "suite/inventory_lists.h"

#include <algorithm>

namespace vorn {

InventoryVoucher inventoryVoucher(const GLORecord& GLO)
{
    return {{GLO.CIAUSR, GLO.ANO_I, GLO.MES_I}, GLO.COMPROBANTE, GLO.NRODOCTO};
}

bool startWithPostingType(Procedure& window)
{
    GLORecord& GLO = window.GLO;
    GLO.ANO_I.clear();
    GLO.MES_I.clear();
    GLO.ANOCNT.clear();

    File<BDGRecord>& BDG = window.useTable();
    File<CBTRecord>& CBT = window.useTable();
    BDG.fetchByKey(BDG.BDGLLAVE, {GLO.CIAUSR, GLO.BODEGA});
    // Needs the BDG row in its buffer first, as its COMPROBANTE is part of this key.
    CBT.fetchByKey(CBT.CBTLLAVE, {GLO.CIAUSR, BDG.COMPROBANTE});
    GLO.COMPROBANTE = CBT.COMPROBANTE;
    if (GLO.COMPROBANTE.blank())
        window.message("Comprobante No encontrado , Revise en Bodega", "Revise", MessageIcon::exclamation);
    return !GLO.COMPROBANTE.blank();
}

Control postingType(Procedure& window)
{
    File<CBTRecord>& CBT = window.useTable();
    return row(entry(window.GLO.COMPROBANTE, "Comprobante :").disabled(), display(CBT.DESCRIPCION));
}

Control inventoryPeriod(Procedure& window, Action afterMonth)
{
    GLORecord& GLO = window.GLO;
    File<CAIRecord>& CAI = window.useTable();
    // The month's lookup is primed with the company and the warehouse alone, so the year must
    // already stand in the CAI buffer: once for what GLO:ANO1 holds now, and again when a year is
    // accepted.
    const auto takeYear = [&] { CAI.ANO = GLO.ANO1; };
    takeYear();
    const Lookup months =
        window.lookupIn({CAI, CAI.CAILLAVE, CAI.MES, PABU1::SLCCAIA}, {{CAI.BODEGA, GLO.BODEGA}});
    return row(entry(GLO.ANO1, "Periodo de Inventario :").onAccept(takeYear).chosenWith(GLO.MES1),
        entry(GLO.MES1).lookup(months, "?CallLookup").onAccept(std::move(afterMonth)));
}

Control accountingPeriod(Procedure& window, PeriodLookup& period, Action afterButton)
{
    GLORecord& GLO = window.GLO;
    File<CPCRecord>& CPC = window.useTable();
    const auto takeLastDay = [&] { GLO.F_I = CPC.FECHAFIN; };
    // The button keeps this action after the function has returned, so takeLastDay and afterButton
    // are captured by copy. The list has to run first, because ANOCNT and F_I are then read from
    // the CPC buffer.
    const auto choose = [&, takeLastDay, afterButton] {
        period.choose();
        GLO.ANOCNT = CPC.ANO;
        takeLastDay();
        afterButton();
    };
    return row(entry(GLO.ANO_I, "Periodo Contable :").chosenWith(GLO.MES_I),
        entry(GLO.MES_I)
            .lookup(period.monthLookup())
            .onAccept(takeLastDay)
            .beside(button("?CallLookup:2", "...", choose).tip("Elegir de la lista (F4)")));
}

void refuse(Procedure& window, const Field& field, std::string text, std::string caption)
{
    window.refuseField(window.control(field), std::move(text), std::move(caption), MessageIcon::exclamation);
}

void refuseBlankFields(Procedure& window, const Field& field)
{
    refuse(window, field, "Diligencie Campos solicitados ", " Verifique");
}

// False for an empty list.
bool anyBlank(std::initializer_list<FieldReference> fields)
{
    return std::ranges::any_of(fields, [](FieldReference named) { return named.field->blank(); });
}

} // namespace vorn
