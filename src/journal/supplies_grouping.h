// The company's supplies accounts, QCUGH, whose lines keep whatever agreement they are given.
#pragma once

#include "conventions/procedure.h"

namespace vorn {

// Empty while agreements are not in use.
void loadSuppliesGrouping(Procedure& window);
bool isSuppliesAccount(const Context& context, std::string_view account);

} // namespace vorn
