// Banks, their accounts, and each company's movements and balances in them. They belong to the bank module.
#pragma once

#include "platform/runtime/record.h"

namespace vorn {

// A bank.
struct BCORecord : Record {
    VORN_RECORD(BCORecord, "BCO");
    VORN_TEXT(BANCO, 4);
    VORN_TEXT(DESCRIPCION, 30);
    VORN_PRIMARY_KEY(BCOLLAVE, BANCO);
};

// A bank account.
struct BCTRecord : Record {
    VORN_RECORD(BCTRecord, "BCT");
    VORN_TEXT(BANCO, 4);
    VORN_TEXT(SUCURSAL, 20);
    VORN_TEXT(CTA_BCO, 20);
    VORN_TEXT(TERCERO, 20);
    VORN_TEXT(PROPIETARIO, 30);
    VORN_DATE(F_APERTURA);
    VORN_TEXT(TIPO_CUENTA, 2);
    VORN_TEXT(COD_CONTABLE, 30); // its account in the chart
    VORN_TEXT(INDSERIE, 1);
    VORN_TEXT(SERIE, 12);
    VORN_INTEGER(CONSECUTIVO);
    VORN_INTEGER(CONSECUTIVOT);
    VORN_TEXT(ARCHCONCILIA, 60);
    VORN_TEXT(COMPROBANTE, 20);
    VORN_REAL(TARIFA);
    VORN_TEXT(CONTA_CT, 30);
    VORN_TEXT(TERCERO_CT, 20);
    VORN_MOMENT(FCH_MODIF);
    VORN_TEXT(USR_MDF, 30);
    VORN_PRIMARY_KEY(BCTLLAVE, BANCO, SUCURSAL, CTA_BCO);
};

// The name of a bank account.
struct BCURecord : Record {
    VORN_RECORD(BCURecord, "BCU");
    VORN_TEXT(BANCO, 4);
    VORN_TEXT(SUCURSAL, 20);
    VORN_TEXT(CTA_BCO, 20);
    VORN_TEXT(DESCRIPCION, 30);
    VORN_PRIMARY_KEY(BCULLAVE, BANCO, SUCURSAL, CTA_BCO);
};

// A movement of a bank account.
struct MBCRecord : Record {
    VORN_RECORD(MBCRecord, "MBC");
    VORN_TEXT(COMPANIA, 20);
    VORN_TEXT(CNSMBC, 40); // the movement's id
    VORN_TEXT(BANCO, 4);
    VORN_TEXT(SUCURSAL, 20);
    VORN_TEXT(CTA_BCO, 20);
    VORN_TEXT(ANO, 4);
    VORN_TEXT(MES, 2);
    VORN_DATE(FECHA);
    VORN_TEXT(TIPO, 2); // "DB" for a debit; anything else is a credit
    VORN_REAL(VALOR);
    VORN_TEXT(DETALLE, 60);
    VORN_PRIMARY_KEY(MBCLLAVE, COMPANIA, CNSMBC);
    VORN_KEY(MBCLLAVE1, COMPANIA, ANO, MES, BANCO, SUCURSAL, CTA_BCO);
};

// A bank account's balance in one period.
struct SBCRecord : Record {
    VORN_RECORD(SBCRecord, "SBC");
    VORN_TEXT(COMPANIA, 20);
    VORN_TEXT(BANCO, 4);
    VORN_TEXT(SUCURSAL, 20);
    VORN_TEXT(CTA_BCO, 20);
    VORN_TEXT(ANO, 4);
    VORN_TEXT(MES, 2);
    VORN_REAL(SALDOINICIAL); // kept by the bank module alone
    VORN_REAL(DEBITOS);
    VORN_REAL(CREDITOS);
    VORN_PRIMARY_KEY(SBCLLAVE, COMPANIA, ANO, MES, BANCO, SUCURSAL, CTA_BCO);
};

} // namespace vorn
