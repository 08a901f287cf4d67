// When agreements are billed, and for what. Both tables belong to the billing module.
#pragma once

#include "platform/runtime/record.h"

namespace vorn {

// A period of an agreement's billing calendar.
struct CPVRecord : Record {
    VORN_RECORD(CPVRecord, "CPV");
    VORN_TEXT(CONVENIO, 20);
    VORN_TEXT(ANO, 4);
    VORN_TEXT(MES, 2);
    VORN_TEXT(PERIODO, 2); // within the month
    VORN_TEXT(DESCRIPCION, 30);
    VORN_TEXT(MENSAJE, 150);
    VORN_DATE(F_INI); // both days belong to it
    VORN_DATE(F_FIN);
    VORN_TEXT(ESTADO, 1); // "1" once it is closed
    VORN_TEXT(MES_CONTABLE, 2);
    VORN_DATE(F_CIERRE);
    VORN_PRIMARY_KEY(CPVLLAVE, CONVENIO, ANO, MES, PERIODO);

    // In SQL.
    static constexpr const char* isOpen = "CPV.ESTADO <> '1'";
};

// A piece of news: something to bill to an agreement in one period.
struct NVNVRecord : Record {
    VORN_RECORD(NVNVRecord, "NVNV");
    VORN_TEXT(CNSNVNV, 40); // the row's id; that of a line is unique only within its voucher
    VORN_TEXT(CONVENIO, 20);
    VORN_TEXT(ANO, 4);
    VORN_TEXT(MES, 2);
    VORN_TEXT(PERIODO, 2);
    VORN_TEXT(IDTERCERO, 20);
    VORN_TEXT(CPTCONVENIO, 4);
    VORN_REAL(VALOR); // without a side
    VORN_TEXT(CCOSTO, 20);
    VORN_TEXT(DPTO, 20);
    VORN_DATE(FECHACTABLE);
    VORN_TEXT(AREA, 20);
    VORN_TEXT(GRUPO, 20);
    VORN_TEXT(SUBGRUPO, 20);
    VORN_TEXT(UBICACION, 20);
    VORN_TEXT(NIVEL, 20);
    VORN_TEXT(SECCION, 20);
    VORN_TEXT(SUCURSAL, 20);
    VORN_TEXT(DIVISION, 20);
    VORN_TEXT(SUBDIVISION, 20);
    VORN_TEXT(PROYECTO, 20);
    VORN_TEXT(COMPANIA, 20);
    VORN_TEXT(MCPCNS, 40); // the voucher and line it was made from; blank when entered by hand
    VORN_TEXT(NROASIENTO, 40);
    VORN_PRIMARY_KEY(NVNVLLAVE, COMPANIA, CONVENIO, ANO, MES, PERIODO, MCPCNS, CNSNVNV);
};

// No table: a billing period, of whichever agreement.
struct GCPVRecord : Record {
    VORN_RECORD(GCPVRecord, "GCPV");
    VORN_TEXT(ANO, 4);
    VORN_TEXT(MES, 2);
    VORN_TEXT(PERIODO, 2);
};

} // namespace vorn
