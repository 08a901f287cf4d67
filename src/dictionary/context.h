// The context in which a procedure runs: the runtime's part of it, and its own copy of the globals.
#pragma once

#include "dictionary/globals.h"
#include "dictionary/run_log_file.h"
#include "platform/classes/runtime_context.h"

namespace vorn {

class Context : public RuntimeContext, public Globals {
public:
    Context(const Environment& environment, const Globals& globals);
    ~Context();

    RunLogFile RRU;
};

} // namespace vorn
