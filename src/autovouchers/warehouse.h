// What the windows that work on the warehouse in GLO:BODEGA have in common.
#pragma once

#include "conventions/period_lookup.h"
#include "suite/inventory_entries.h"

namespace vorn {

// The voucher that the globals name.
InventoryVoucher inventoryVoucher(const GLORecord& GLO);

// Forgets the accounting period, and takes the type that posts the warehouse's movements into GLO:COMPROBANTE
// and the buffer of CBT. When there is none it tells the user and answers false.
bool startWithPostingType(Procedure& window);
// Shows that type, which the user cannot change.
Control postingType(Procedure& window);

// The entries of GLO:ANO1 and GLO:MES1. A month is looked for in the year last typed or chosen, and leaves
// its row in the buffer of CAI.
Control inventoryPeriod(
    Procedure& window, Action afterMonth = [] {});
// The entries of GLO:ANO_I and GLO:MES_I, which give GLO:F_I the period's last day. Only their button sets
// GLO:ANOCNT, which the window waits for; it then does `afterButton`.
Control accountingPeriod(
    Procedure& window, PeriodLookup& period, Action afterButton = [] {});

// Says why the work does not go on, and takes the user back to the entry of `field`.
void refuse(Procedure& window, const Field& field, std::string text, std::string caption);
void refuseBlankFields(Procedure& window, const Field& field);
bool anyBlank(std::initializer_list<FieldReference> fields);

} // namespace vorn
