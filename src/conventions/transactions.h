// The transaction of a run. That of a single save is `beginSave`.
#pragma once

#include "suite/saving.h"

namespace vorn {

class Context;

// Waits a second for the company's books. When they stay in use it tells the user and answers null, and the
// run must stop there.
std::unique_ptr<Transaction> LOGOUT(Context& context);

} // namespace vorn
