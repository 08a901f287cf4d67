/*
 * Drives the dimension fields of a line form through slots, each of which ties an index name to a
 * field of the line, its prompt, its button and its description. setUp() must run for an account
 * before the fields are used, since it decides which are open and which values stay. Accepting a
 * field describes its value and then fills the open fields that the value implies. The slots, the
 * MCH and PRO buffers and givenThirdParty_ are shared by these steps.
 */
#include "journal/line_dimensions.h"

#include "conventions/index_lookup.h"
#include "conventions/table_failures.h"
#include "platform/runtime/text.h"
#include "suite/dimension_index.h"

#include <algorithm>

namespace vorn {

// Slots hold references into LOC and the controls capture slots by reference, so the object must
// stay in place and slots_ must not grow once entries() has run.
LineDimensions::LineDimensions(Procedure& form, Manner manner)
    : form_(form), manner_(std::move(manner)),
      slots_{
          {"Ccosto", LOC.DSCCCOSTO, manner_.costCentrePrompt, "@s6", "?Button13", "Centro de Costo"},
          {"Tercero", LOC.DSCTERCERO, "&Tercero :", "@s20", "?Button14", "Nit del Tercero"},
          {"Ubicacion", LOC.DSCUBICACION, "&Ubicación :", "@s20", "?Button4", "Ubicación Geográfica"},
          {"Producto", LOC.DSCPRODUCTO, "&Producto :", "@s10", "?Button7", "Producto del Movimiento"},
          {"Area", LOC.DSCAREA, "Area :", "@s20", "?Button5", "Area"},
          {"Depto", LOC.DSCDPTO, manner_.departmentPrompt, "@s20", "?Button8", "Departamento"},
          {"Grupo", LOC.DSCGRUPO, "Grupo :", "@s20", "?Button9", "Grupo"},
          {"SubGrupo", LOC.DSCSUBGRUPO, "SubGrupo :", "@s20", "?Button10", "SubGrupo"},
          {"Seccion", LOC.DSCSECCION, "Seccion :", "@s20", "?Button11", "Seccion"},
          {"Sucursal", LOC.DSCSUCURSAL, "Sucursal :", "@s20", "?Button12", "Sucursal"},
          {"Proyecto", LOC.DSCPROYECTOS, "Proyecto :", "@s20", "?Button16", "Departamento"},
      }
{
    // Every index name above must be known to findDimension(), whose result is dereferenced
    // untested.
    for (Slot& slot : slots_)
        slot.value = &(MCH.*findDimension(slot.index)->line);
}

std::vector<Control> LineDimensions::entries()
{
    std::vector<Control> entries;
    for (Slot& slot : slots_)
        entries.push_back(entryOf(slot));
    return entries;
}

Control LineDimensions::entryOf(Slot& slot)
{
    const auto isOpen = [&slot] { return slot.open; };
    Control control =
        entry(*slot.value, slot.prompt, slot.picture).tip(slot.tip).enabledWhen(isOpen).requiredWhen(isOpen);
    control = slot.value == &MCH.IDTERCERO
        ? withThirdPartyLookup(std::move(control))
        : std::move(control).lookup(indexValueLookup(form_, slot.index), slot.button);
    return std::move(control)
        .beside(display(slot.description, "", manner_.description))
        .onAccept([this, &slot] {
            describe(slot);
            applyDefaults(slot);
        });
}

Control LineDimensions::withThirdPartyLookup(Control entry)
{
    // Opening the list first loads the present party or clears PRO; a completed choice is then
    // read from PRO, which the list must leave on the chosen row.
    const Lookup byNit{[this](const Field&) { return readThirdParty(); },
        [this](Field& field) {
            readThirdParty();
            const bool chosen = form_.call(manner_.thirdPartyList) == Response::completed;
            if (chosen)
                field = PRO.NIT;
            return chosen;
        }};
    const std::string& button = slotOf("Tercero")->button;
    if (manner_.unknownNitOpensList)
        return std::move(entry).lookup(byNit, button);
    // Here a blank passes only while the field is not required, and any other value must be found
    // by readThirdParty().
    return std::move(entry).lookup(byNit.unchecked(), button).check([this] {
        return MCH.IDTERCERO.blank() ? !form_.control(MCH.IDTERCERO).isRequired() : readThirdParty();
    });
}

// Leaves the line's third party in the buffer, or nothing.
bool LineDimensions::readThirdParty()
{
    PRO.clear();
    if (MCH.IDTERCERO.blank())
        return false;
    // The second key is tried only for the value that came with the line or from the hierarchy. If
    // the line came with the code 105, that is still found, but a newly typed 106 is looked for by
    // NIT alone.
    return onTable("PRO", [this] {
        return PRO.fetchByKey(PRO.PROLLAVE1, {MCH.IDTERCERO}) ||
            (MCH.IDTERCERO == givenThirdParty_ && PRO.fetchByKey(PRO.PROLLAVE, {MCH.IDTERCERO}));
    });
}

LineDimensions::Slot* LineDimensions::slotOf(std::string_view index)
{
    const auto found =
        std::ranges::find_if(slots_, [&](const Slot& slot) { return equalsIgnoringCase(slot.index, index); });
    return found == slots_.end() ? nullptr : &*found;
}

// A value stays only when the company uses its index; a field opens only when the index has a list of values.
void LineDimensions::setUp(std::string_view account)
{
    File<CUIRecord>& CUI = form_.useTable();
    File<TRCRecord>& TRC = form_.useTable();
    std::vector<const Slot*> kept;
    std::vector<const Slot*> defined;
    CUI.select("WHERE COMPANIA = ? AND CUENTA = ?", {form_.GLO.CIAUSR, account});
    while (CUI.nextRow()) {
        if (TRC.fetchByKey(TRC.TRCLLAVE, {form_.GLO.CIAUSR, CUI.INDICE}))
            kept.push_back(slotOf(CUI.INDICE));
        if (!VERDTR(form_.context, CUI.INDICE).empty())
            defined.push_back(slotOf(CUI.INDICE));
    }

    carriesAny_ = !kept.empty();
    for (Slot& slot : slots_) {
        // Suppose the account lists Area, in TRC and with values, and Grupo, in TRC without
        // values. Area opens and keeps its value, Grupo stays closed but keeps its value, and the
        // nine others are closed and blanked.
        slot.open = carriesAny_ && std::ranges::count(defined, &slot) > 0;
        if (std::ranges::count(kept, &slot) == 0)
            slot.value->clear();
    }
    // Set before describe(), which reads the third party and may need this to find it by code.
    givenThirdParty_ = MCH.IDTERCERO;
    for (Slot& slot : slots_)
        describe(slot);
}

void LineDimensions::describe(Slot& slot)
{
    if (slot.value->blank())
        slot.description.clear();
    else if (slot.value == &MCH.IDTERCERO)
        slot.description = readThirdParty() ? PRO.RAZONSOCIAL.text() : "";
    else
        slot.description = describeIndexValue(form_.context, slot.index, *slot.value);
}

// One level deep: a value that is set here sets no others.
void LineDimensions::applyDefaults(const Slot& parent)
{
    File<TRCRecord>& TRC = form_.useTable();
    File<DTUPRecord>& DTUP = form_.useTable();
    TRC.fetchByKey(TRC.TRCLLAVE, {form_.GLO.CIAUSR, parent.index});
    if (TRC.INDJERARQUIA != "1")
        return;
    try {
        // Rows are applied in this order and a later one overwrites an earlier one, so an open
        // child index with the codes A1 and A2 ends up with A2.
        DTUP.select(
            "WHERE COMPANIA = ? AND INDICEPAPA = ? AND CODIGOPAPA = ? ORDER BY INDICEHIJO, CODIGOHIJO",
            {form_.GLO.CIAUSR, parent.index, *parent.value});
    } catch (const SqlError& error) {
        form_.message(error.what());
        const std::string statement = error.statementWithValues();
        form_.context.screen.copyToClipboard(statement);
        return form_.message(statement);
    }
    while (DTUP.nextRow()) {
        Slot* child = slotOf(DTUP.INDICEHIJO);
        // A closed field is left alone, so a default cannot fill a dimension that setUp() did not
        // open.
        if (!child || !child->open)
            continue;
        *child->value = DTUP.CODIGOHIJO;
        // Recorded before describe(), since the hierarchy may give a code that only the second key
        // of readThirdParty() finds.
        if (child->value == &MCH.IDTERCERO)
            givenThirdParty_ = MCH.IDTERCERO;
        describe(*child);
    }
}

} // namespace vorn
