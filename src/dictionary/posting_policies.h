// Posting policies: the accounts to which the value of an inventory movement goes.
#pragma once

#include "platform/runtime/record.h"

namespace vorn {

// One of a policy's matrices. A movement takes one of its own transaction before one of any, and among those
// the one with the highest minimum that its value reaches.
struct CUMARecord : Record {
    VORN_RECORD(CUMARecord, "CUMA");
    VORN_TEXT(COMPANIA, 20);
    VORN_INTEGER(NROCUMA); // above 0
    VORN_TEXT(POLCONTABLE, 31);
    VORN_TEXT(TRANS, 2); // blank for any
    VORN_REAL(VALORMINIMO);
    VORN_TEXT(DESCRIPCION, 60);
    VORN_PRIMARY_KEY(CUMALLAVE, COMPANIA, NROCUMA);
    VORN_KEY(CUMALLAVE1, COMPANIA, POLCONTABLE);
};

// A row of a matrix. Whatever its kind, one with an account makes a voucher line.
struct CUEDRecord : Record {
    VORN_RECORD(CUEDRecord, "CUED");
    VORN_TEXT(COMPANIA, 20);
    VORN_INTEGER(NROCUMA);
    VORN_INTEGER(ITEM);
    VORN_TEXT(TPASIENTO, 3); // "CON" for the ledger alone; "CXP" is also a payable and "CXC" a receivable
    VORN_TEXT(CUENTA, 30);
    VORN_TEXT(TIPO, 2);    // "DB" or "CR"
    VORN_REAL(PORCENTAJE); // of the movement's value
    VORN_PRIMARY_KEY(CUEDLLAVE, COMPANIA, NROCUMA, ITEM);
};

} // namespace vorn
