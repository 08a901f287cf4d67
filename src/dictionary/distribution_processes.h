// Distribution processes: fixed recipes by which a balance is shared out.
#pragma once

#include "platform/runtime/record.h"

namespace vorn {

// A process.
struct PDRRecord : Record {
    VORN_RECORD(PDRRecord, "PDR");
    VORN_TEXT(PROCESO, 20);
    VORN_TEXT(DESCRIPCION, 60);
    VORN_TEXT(INDICE, 20); // the index of which its items' codes are values
    VORN_PRIMARY_KEY(PDRLLAVE, PROCESO);
};

// An item of a process: who gets a part of the balance, and how much.
struct PDRIRecord : Record {
    VORN_RECORD(PDRIRecord, "PDRI");
    VORN_TEXT(PROCESO, 20);
    VORN_TEXT(MODO, 1); // "P": VALOR is a percentage; "V": it is an amount
    VORN_REAL(VALOR);
    VORN_TEXT(DATO, 20); // the item's code, in practice a cost centre
    VORN_TEXT(CUENTA, 30);
    VORN_TEXT(IDTERCERO, 20);
    VORN_PRIMARY_KEY(PDRILLAVE, PROCESO, DATO, CUENTA, IDTERCERO, MODO, VALOR);
};

} // namespace vorn
