// The journal: voucher headers and their lines.
#pragma once

#include "platform/runtime/record.h"

namespace vorn {

// A voucher of one company and period.
struct MCPRecord : Record {
    VORN_RECORD(MCPRecord, "MCP");
    VORN_TEXT(COMPANIA, 20);
    VORN_TEXT(MCPCNS, 40);      // the voucher's id
    VORN_TEXT(COMPROBANTE, 20); // its type, in CBT
    VORN_TEXT(DOCUMENTO, 20);   // its number; blank until it is numbered
    VORN_TEXT(ANO, 4);
    VORN_TEXT(MES, 2); // "01" to "12", and "13" for the year's closing
    VORN_DATE(FECHACTABLE);
    VORN_REAL(TOTALDEBITO);
    VORN_REAL(TOTALCREDITO);
    VORN_INTEGER(NROASIENTOS); // lines, as of the last totalling
    VORN_TEXT(REFERENCIA1, 20);
    VORN_TEXT(REFERENCIA2, 20);
    VORN_REAL(DEBITOSCTL); // control copies of the two totals and the count
    VORN_REAL(CREDITOSCTL);
    VORN_INTEGER(ASIENTOSCTL);
    VORN_TEXT(USUARIO, 30); // who inserted it
    VORN_MOMENT(FECHA_MDF); // and when
    VORN_TEXT(LOTE, 20);    // batch
    VORN_TEXT(DETALLE, 80);
    VORN_TEXT(GRUPOUS, 4);      // the user's security group
    VORN_TEXT(DIA, 2);          // day of FECHACTABLE
    VORN_TEXT(IND_CONVENIO, 1); // "F" for an agreement invoice, else "N"
    VORN_TEXT(CONVENIO, 20);
    VORN_TEXT(CPTCONVENIO, 30);
    VORN_TEXT(OBSERVACION, 12000);
    VORN_TEXT(INDIMPRESO, 1);
    VORN_MOMENT(FCH_PRG);
    VORN_INTEGER(CNSEMPZ);
    VORN_TEXT(ANO_CAUS, 4);
    VORN_TEXT(MES_CAUS, 2);
    VORN_TEXT(TABLA, 8);
    VORN_TEXT(CNSTABLA, 40);
    VORN_TEXT(ESTRUCTURA, 40);
    VORN_TEXT(LIBRO, 16);
    VORN_PRIMARY_KEY(MCPLLAVE, COMPANIA, MCPCNS);
    VORN_KEY(MCPLLAVE1, COMPANIA, ANO, MES, COMPROBANTE, DOCUMENTO);
    VORN_KEY(MCPLLAVE2, COMPANIA, ANO, MES, LOTE);
    VORN_KEY(MCPLLAVE3, COMPANIA, ANO, MES, REFERENCIA1, COMPROBANTE, DOCUMENTO);
    VORN_KEY(MCPLLAVE4, COMPANIA, ANO, MES, FECHACTABLE);
};

// A line: one debit or credit on one account. Its period, type, number and date are copies of its header's.
struct MCHRecord : Record {
    VORN_RECORD(MCHRecord, "MCH");
    VORN_TEXT(COMPANIA, 20);
    VORN_TEXT(ANO, 4);
    VORN_TEXT(MES, 2);
    VORN_TEXT(UBICACION, 20);
    VORN_TEXT(MCPCNS, 40);
    VORN_TEXT(COMPROBANTE, 20);
    VORN_TEXT(DOCUMENTO, 20);
    VORN_TEXT(NROASIENTO, 40); // the line's id within its voucher
    VORN_DATE(FECHACTABLE);
    VORN_TEXT(CUENTA, 30);
    VORN_TEXT(IDTERCERO, 20);
    VORN_TEXT(DETALLE, 60);
    VORN_REAL(VALOR);
    VORN_REAL(CANTIDAD);
    VORN_TEXT(TIPO, 2); // "DB" or "CR"
    VORN_TEXT(MONEDA, 3);
    VORN_REAL(TASA);
    VORN_REAL(VALOROTRO);
    VORN_REAL(VALORBASE);    // withholding base,
    VORN_REAL(PORCENTAJE);   // rate
    VORN_TEXT(CPTORETEN, 4); // and concept, in RET
    VORN_TEXT(REFERENCIA2, 20);
    VORN_TEXT(REFERENCIA1, 20);
    VORN_TEXT(CCOSTO, 20);
    VORN_TEXT(AREA, 20);
    VORN_TEXT(DPTO, 20);
    VORN_TEXT(GRUPO, 20);
    VORN_TEXT(SUBGRUPO, 20);
    VORN_TEXT(PRODUCTO, 20);
    VORN_TEXT(SECCION, 20);
    VORN_TEXT(SUCURSAL, 20);
    VORN_TEXT(BANCO_G, 4);
    VORN_TEXT(SUCURSAL_G, 20);
    VORN_TEXT(CTA_BCO_G, 20);
    VORN_TEXT(N_CHEQUE, 20);
    VORN_TEXT(USUARIO, 30);
    VORN_MOMENT(FECHA_MDF);
    VORN_TEXT(PROGRAMA, 20); // the procedure that generated the line
    VORN_TEXT(AUXILIAR, 130);
    VORN_TEXT(TABLA, 8);     // the table that a generated line comes from
    VORN_TEXT(CNSTABLA, 40); // and the id of its row there
    VORN_TEXT(PROYECTO, 20);
    VORN_TEXT(NIVEL, 20);
    VORN_TEXT(IDSEDE, 5);
    VORN_TEXT(CNSPUC, 30);
    VORN_TEXT(DIA, 2);
    VORN_TEXT(DIVISION, 20);
    VORN_TEXT(SUBDIVISION, 20);
    VORN_INTEGER(N_CUOTA);
    VORN_TEXT(IDMANUAL, 1);     // "1" when entered by hand
    VORN_TEXT(MNJ_CONVENIO, 1); // "F" when it takes part in the agreement invoice, else "N"
    VORN_TEXT(CONVENIO, 20);
    VORN_TEXT(CPTCONVENIO, 30);
    VORN_TEXT(LOTE_SUMINISTRO, 40);
    VORN_MOMENT(FCH_PRG);
    VORN_TEXT(REMISION, 20);
    VORN_TEXT(N_PRESTAMO, 12); // despite its name, the causation period: yyyymm
    VORN_INTEGER(CNSEMPZ);
    VORN_TEXT(INDCPTORET, 1);
    VORN_TEXT(ANO_CAUS, 4);
    VORN_TEXT(MES_CAUS, 2);
    VORN_TEXT(DOCUMENTOEQ, 20);
    VORN_TEXT(LIBRO, 16);
    VORN_TEXT(IMPUTACION, 30);
    VORN_PRIMARY_KEY(MCHLLAVE, COMPANIA, MCPCNS, NROASIENTO);
    VORN_KEY(MCHLLAVE1, COMPANIA, ANO, MES);
    VORN_KEY(MCHLLAVE2, COMPANIA, CUENTA, LIBRO, FECHACTABLE);
    // The lines behind a balance row. Were the company first, SQLite would take so wide an index for a short
    // cut in other searches, and read through all of it.
    VORN_KEY(MCHLLAVE3, UBICACION, IDTERCERO, CCOSTO, AREA, DPTO, GRUPO, SUBGRUPO, PRODUCTO, SECCION,
        SUCURSAL, COMPANIA, CUENTA, LIBRO, ANO, MES, FECHACTABLE);
    VORN_KEY(MCHLLAVE5, COMPANIA, MCPCNS, CUENTA);
};

// No table: what a changed line held before, which posting takes back out of the balances.
struct PCTORecord : Record {
    VORN_RECORD(PCTORecord, "PCTO");
    VORN_TEXT(CUENTA_ORG, 30);
    VORN_TEXT(UBICACION, 20);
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
    VORN_REAL(VALOR);
    VORN_TEXT(TIPO, 2);
    VORN_TEXT(NIVEL, 20);
    VORN_TEXT(DIVISION, 20);
    VORN_TEXT(SUBDIVISION, 20);
};

} // namespace vorn
