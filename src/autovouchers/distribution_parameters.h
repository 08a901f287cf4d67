// What the distribution window hands to either run.
#pragma once

#include "platform/runtime/record.h"

namespace vorn {

struct DTORecord : Record {
    VORN_RECORD(DTORecord, "DTO");
    VORN_TEXT(ANO, 4);
    VORN_TEXT(MES, 2);
    VORN_TEXT(CUENTA, 30);      // whose balance is distributed
    VORN_TEXT(COMPROBANTE, 20); // the type of the voucher to write
    VORN_TEXT(REFERENCIA, 20);  // by process: the cost centre,
    VORN_TEXT(IDTERCERO, 20);   // the third party
    VORN_TEXT(PROCESO, 20);     // and the process, in PDR
    VORN_TEXT(TP_RPT, 1);       // "V" only prints the voucher; "G" also writes it
    VORN_INTEGER(PORCONCEPTO);  // 1 by concept, 0 by process
    VORN_TEXT(CONCEPTO, 4);     // by concept: the payroll concept, in CPT
};

} // namespace vorn
