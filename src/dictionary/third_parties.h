// Third parties, withholding concepts and agreements, which all companies share.
#pragma once

#include "platform/runtime/record.h"

namespace vorn {

// A third party.
struct PRORecord : Record {
    VORN_RECORD(PRORecord, "PRO");
    VORN_TEXT(CODIGO, 20);
    VORN_TEXT(RAZONSOCIAL, 200);
    VORN_TEXT(NIT, 20); // tax id
    VORN_PRIMARY_KEY(PROLLAVE, CODIGO);
    VORN_KEY(PROLLAVE1, NIT);
    VORN_KEY(PROLLAVE2, RAZONSOCIAL);
};

// A withholding concept.
struct RETRecord : Record {
    VORN_RECORD(RETRecord, "RET");
    VORN_TEXT(CPTORETEN, 4);
    VORN_TEXT(NOMCONCEPTO, 40);
    VORN_REAL(PORCENTAJE);
    VORN_REAL(MINIMO); // a base at or below it draws a warning
    VORN_PRIMARY_KEY(RETLLAVE, CPTORETEN);
};

// An agreement.
struct CNVRecord : Record {
    VORN_RECORD(CNVRecord, "CNV");
    VORN_TEXT(CONVENIO, 20);
    VORN_TEXT(DESCRIPCION, 60);
    VORN_PRIMARY_KEY(CNVLLAVE, CONVENIO);
};

// A concept of an agreement.
struct CPTVRecord : Record {
    VORN_RECORD(CPTVRecord, "CPTV");
    VORN_TEXT(CPTCONVENIO, 4);
    VORN_TEXT(CONVENIO, 20);
    VORN_TEXT(DESCRIPCION, 60);
    VORN_PRIMARY_KEY(CPTVLLAVE, CONVENIO, CPTCONVENIO);
};

} // namespace vorn
