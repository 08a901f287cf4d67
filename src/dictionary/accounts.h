// The chart of accounts and its balances.
#pragma once

#include "platform/runtime/record.h"

namespace vorn {

// An account.
struct CUERecord : Record {
    VORN_RECORD(CUERecord, "CUE");
    VORN_TEXT(COMPANIA, 20);
    VORN_TEXT(CUENTA, 30);
    VORN_TEXT(NOMCUENTA, 60);
    VORN_TEXT(TIPO, 7); // "Detalle", in any case, for an account that takes lines
    VORN_TEXT(NEMONICO, 20);
    VORN_INTEGER(INDINVENTARIOS);
    VORN_INTEGER(INDREFEREN);
    VORN_INTEGER(INDDOCTOREF);
    VORN_INTEGER(INDRETENCION); // its lines take a withholding concept,
    VORN_TEXT(CPTORETEN, 4);    // this one at first
    VORN_TEXT(NATURALEZA, 2);   // its usual side, "DB" or "CR"
    VORN_TEXT(SUBTIPO, 20);     // beginning with "R", keeps its lines out of agreement invoices
    VORN_TEXT(LIBRO, 16);
    VORN_PRIMARY_KEY(CUELLAVE, COMPANIA, CUENTA);
    VORN_KEY(CUELLAVE1, COMPANIA, NEMONICO);
    VORN_KEY(CUELLAVE2, CUENTA);
    VORN_KEY(CUELLAVE3, COMPANIA, NOMCUENTA);
};

// Says that the lines of CUENTA feed the balances of CUENTAAFECTA.
struct CUZRecord : Record {
    VORN_RECORD(CUZRecord, "CUZ");
    VORN_TEXT(COMPANIA, 20);
    VORN_TEXT(CUENTA, 30);
    VORN_TEXT(CUENTAAFECTA, 30);
    VORN_PRIMARY_KEY(CUZLLAVE, COMPANIA, CUENTA, CUENTAAFECTA);
};

// The balance of an account in one period, for one combination of the dimensions that it carries. It closes
// at SALDOINICIAL + DEBITOS - CREDITOS. SACLLAVE is the balance key, which stored rows may repeat.
struct SACRecord : Record {
    VORN_RECORD(SACRecord, "SAC");
    VORN_TEXT(COMPANIA, 20);
    VORN_TEXT(SACCNS, 50); // the row's id
    VORN_TEXT(ANO, 4);
    VORN_TEXT(MES, 2);
    VORN_TEXT(UBICACION, 20);
    VORN_TEXT(CUENTA, 30);
    VORN_TEXT(IDTERCERO, 20);
    VORN_TEXT(CCOSTO, 20);
    VORN_TEXT(AREA, 20);
    VORN_TEXT(DPTO, 20);
    VORN_TEXT(GRUPO, 20);
    VORN_TEXT(SUBGRUPO, 20);
    VORN_TEXT(PRODUCTO, 20);
    VORN_TEXT(SECCION, 20);
    VORN_TEXT(SUCURSAL, 20);
    VORN_TEXT(PROYECTO, 20);
    VORN_REAL(SALDOINICIAL);
    VORN_REAL(DEBITOS);
    VORN_REAL(CREDITOS);
    VORN_REAL(AJUSTEDEBITO);
    VORN_REAL(AJUSTECREDIT);
    VORN_TEXT(NIVEL, 20);
    VORN_TEXT(DIVISION, 20);
    VORN_TEXT(SUBDIVISION, 20);
    VORN_TEXT(CONVENIO, 20);
    VORN_TEXT(CPTCONVENIO, 30);
    VORN_INTEGER(CNSEMPZ);
    VORN_TEXT(LIBRO, 16);
    VORN_TEXT(CDGCIA, 21);
    VORN_PRIMARY_KEY(SACLLAVE2, COMPANIA, SACCNS);
    VORN_KEY(SACLLAVE, COMPANIA, ANO, MES, CUENTA, UBICACION, IDTERCERO, CCOSTO, AREA, DPTO, GRUPO, SUBGRUPO,
        PRODUCTO, SECCION, SUCURSAL, PROYECTO);
    VORN_KEY(SACLLAVE1, COMPANIA, CUENTA, LIBRO, ANO, MES);
};

// Puts an account into a named grouping.
struct CUGHRecord : Record {
    VORN_RECORD(CUGHRecord, "CUGH");
    VORN_TEXT(COMPANIA, 20);
    VORN_TEXT(AGRUPACION, 20);
    VORN_TEXT(REFERENCIA, 30); // the account
    VORN_TEXT(SIGNO, 1);
    VORN_REAL(FACTOR);
    VORN_PRIMARY_KEY(CUGHLLAVE, COMPANIA, AGRUPACION, REFERENCIA);
};

} // namespace vorn
