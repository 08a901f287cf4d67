// Posting lines to the balances.
#pragma once

#include "platform/classes/runtime_context.h"
#include "suite/ledger_period.h"
#include "suite/movements.h"

namespace vorn {

struct MCHRecord;
struct MCPRecord;
struct PCTORecord;

// Takes any number of lines and writes their balances once. A line feeds its own account and those that CUZ
// lists, and moves the opening balances of the later months, next January's too once a rebuild has opened it.
class PostingBatch {
public:
    void add(const MCHRecord& line);
    void remove(const MCHRecord& line);
    void remove(const PCTORecord& previous);

    // All or nothing, as a part of the caller's transaction if there is one; throws SqlError. The batch is
    // empty afterwards.
    void post(Context& context, const LedgerPeriod& period);

private:
    Movements lines_;
};

// The columns that a line repeats from its header.
void copyHeader(MCHRecord& line, const MCPRecord& header);

// What the balances know of a line, to be handed over when it has changed.
PCTORecord previousValues(const MCHRecord& line);

namespace DOMUZ {

// Posts the line in the buffer of MCH, which was inserted, changed or removed, to the period of GLO:ANO and
// GLO:MES. Only a change reads PCTO. Throws SqlError.
void CONTROLCUENTAS(Context& context, Request request, const PCTORecord& PCTO);

} // namespace DOMUZ
} // namespace vorn
