// Financial commitments: what is owed to and by third parties. They belong to another module of the suite.
#pragma once

#include "platform/runtime/record.h"

namespace vorn {

// An invoice to pay or to collect.
struct FCTRecord : Record {
    VORN_RECORD(FCTRecord, "FCT");
    VORN_TEXT(CNSFCT, 40); // the commitment's id, across companies
    VORN_TEXT(COMPANIA, 20);
    VORN_TEXT(CLASE, 1); // "P" to pay, "C" to collect
    VORN_TEXT(IDTERCERO, 20);
    VORN_TEXT(N_FACTURA, 16);
    VORN_DATE(F_FACTURA);
    VORN_DATE(F_VENCE);
    VORN_REAL(VR_TOTAL);
    VORN_REAL(VR_FACTURA);
    VORN_REAL(ACUM_PAG); // paid so far
    VORN_TEXT(TRANSACCION, 16);
    VORN_TEXT(TIPO_CAL, 1); // calendar type
    VORN_TEXT(COBRADOR, 20);
    VORN_TEXT(VENDEDOR, 20);
    VORN_TEXT(ESTADO, 1); // blank while it is open
    VORN_TEXT(TIPO, 20);
    VORN_PRIMARY_KEY(FCTLLAVE2, CNSFCT);
    VORN_KEY(FCTLLAVE, COMPANIA, CLASE, IDTERCERO, N_FACTURA);
    VORN_KEY(FCTLLAVE1, IDTERCERO, N_FACTURA);
};

// An instalment of a commitment.
struct FCTIRecord : Record {
    VORN_RECORD(FCTIRecord, "FCTI");
    VORN_TEXT(CNSFCT, 40);
    VORN_INTEGER(N_CUOTA);
    VORN_TEXT(IMPUTACION, 30);
    VORN_DATE(F_P_C); // when it falls due
    VORN_REAL(VR_TOTAL);
    VORN_REAL(ACUM_PAG);
    VORN_TEXT(DB_CR, 2);
    VORN_TEXT(ESTADO, 1);
    VORN_TEXT(MARCA, 1); // a commitment can be picked once all its instalments carry a mark
    VORN_PRIMARY_KEY(FCTILLAVE, CNSFCT, N_CUOTA);
};

} // namespace vorn
