// How a ledger is set up: periods, voucher types and their numbers, and parameters.
#pragma once

#include "platform/runtime/record.h"

namespace vorn {

// An accounting period.
struct CPCRecord : Record {
    VORN_RECORD(CPCRecord, "CPC");
    VORN_TEXT(COMPANIA, 20);
    VORN_TEXT(ANO, 4);
    VORN_TEXT(MES, 2);
    VORN_TEXT(NOMPERIODO, 15);
    VORN_DATE(FECHAINI);
    VORN_DATE(FECHAFIN);
    VORN_INTEGER(CERRADO); // closed when 1, open for any other value
    VORN_REAL(PORCAJUSTE); // inflation adjustment, in percent
    VORN_PRIMARY_KEY(CPCLLAVE, COMPANIA, ANO, MES);
    VORN_KEY(CPCLLAVE1, COMPANIA, NOMPERIODO);
};

// A voucher type and how it is numbered.
struct CBTRecord : Record {
    VORN_RECORD(CBTRecord, "CBT");
    VORN_TEXT(COMPANIA, 20);
    VORN_TEXT(COMPROBANTE, 20);
    VORN_TEXT(DESCRIPCION, 45);
    VORN_INTEGER(INDHUECOS);  // 1: a new number fills the first gap
    VORN_TEXT(INDPREFIJO, 1); // a digit other than 0: numbers begin with PREFIJO
    VORN_TEXT(PREFIJO, 12);
    VORN_INTEGER(ULTCONSECUTIVO); // the last number given
    VORN_TEXT(INDMENSUAL, 1);     // "1": numbers start again each month instead of each year
    VORN_PRIMARY_KEY(CBTLLAVE, COMPANIA, COMPROBANTE);
};

// A voucher number that has been given.
struct CBTNRecord : Record {
    VORN_RECORD(CBTNRecord, "CBTN");
    VORN_TEXT(COMPANIA, 20);
    VORN_TEXT(COMPROBANTE, 20);
    VORN_TEXT(ANO, 12); // the numbering period: yyyy or yyyymm
    VORN_INTEGER(CONSECUTIVO);
    VORN_TEXT(USUARIO, 30);
    VORN_DATE(FECHA);
    VORN_TEXT(ESTADO, 1);
    VORN_PRIMARY_KEY(CBTNLLAVE, COMPANIA, COMPROBANTE, ANO, CONSECUTIVO);
};

// A company's ledger parameters.
struct VCTRecord : Record {
    VORN_RECORD(VCTRecord, "VCT");
    VORN_TEXT(COMPANIA, 20);
    VORN_DATE(FCIERRE);            // closing date of the fiscal year
    VORN_TEXT(CBTEPRECIERRE, 20);  // voucher types of the pre-closing
    VORN_TEXT(CBTECIERRE, 20);     // and closing entries
    VORN_TEXT(CUENTADB, 30);       // loss account
    VORN_TEXT(CUENTACR, 30);       // profit account
    VORN_TEXT(FMT_RETEFUENTE, 30); // templates of the withholding certificates, in PLT
    VORN_TEXT(FMT_RETEIVA, 20);
    VORN_PRIMARY_KEY(VCTLLAVE, COMPANIA);
};

// A document template.
struct PLTRecord : Record {
    VORN_RECORD(PLTRecord, "PLT");
    VORN_TEXT(CODIGO, 8);
    VORN_TEXT(DESCRIPCION, 60);
    VORN_TEXT(TIPO, 20); // "Documento" for certificates
    VORN_PRIMARY_KEY(PLTLLAVE, CODIGO);
};

// A named setting of the installation.
struct VSVRecord : Record {
    VORN_RECORD(VSVRecord, "VSV");
    VORN_TEXT(IDVARIABLE, 50);
    VORN_TEXT(RELACION, 2);
    VORN_TEXT(ARGUMENTO, 20);
    VORN_TEXT(DESCRIPCION, 254);
    VORN_TEXT(TP_VARIABLE, 12); // "Numerica" or "Alfanumerica"
    VORN_TEXT(DATO, 254);       // the value
    VORN_TEXT(DATO_DF, 254);    // the default
    VORN_TEXT(PROCESO, 254);
    VORN_INTEGER(PRIORIDAD);
    VORN_INTEGER(CNSVSV);
    VORN_PRIMARY_KEY(VSVLLAVE, IDVARIABLE);
};

} // namespace vorn
