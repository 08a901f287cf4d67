// The globals of the suite and of the ledger module.
#pragma once

#include "platform/runtime/record.h"

namespace vorn {

struct GLORecord : Record {
    VORN_RECORD(GLORecord, "GLO");
    VORN_TEXT(CIAUSR, 20); // the user's company
    VORN_TEXT(EMPRESA, 200);
    VORN_TEXT(NIT, 20);
    VORN_TEXT(USUARIO, 30);
    VORN_TEXT(GRUPO, 4);
    VORN_TEXT(IDSEDE, 5);
    VORN_TEXT(ANO, 4); // the working period
    VORN_TEXT(MES, 2);
    VORN_DATE(FCIERRE);
};

struct WEXRecord : Record {
    VORN_RECORD(WEXRecord, "WEX");
    VORN_TEXT(USUARIO, 30);
    VORN_TEXT(APLICACION, 20);
    VORN_TEXT(GRUPO, 4);
    VORN_TEXT(CNFOPCION, 20);
    VORN_TEXT(PROCESO, 25);
    VORN_INTEGER(A_ADI);
    VORN_INTEGER(A_MOD);
    VORN_INTEGER(A_BOR);
    VORN_INTEGER(A_VERONLY);
};

struct Globals {
    GLORecord GLO;
    WEXRecord WEX;
};

} // namespace vorn
