// Analytic dimensions: which there are, which ones an account carries, and their values.
#pragma once

#include "dictionary/accounts.h"
#include "dictionary/vouchers.h"

#include <array>

namespace vorn {

// A dimension's index name and its column in a line, a balance and a line's previous values:
// `SAC.*dimension.balance = MCH.*dimension.line`.
struct Dimension {
    std::string_view index;
    TextField MCHRecord::*line;
    TextField SACRecord::*balance;
    TextField PCTORecord::*previous;
};

// In the order of the balance key.
inline constexpr std::array<Dimension, 11> dimensions{{
    {"Ubicacion", &MCHRecord::UBICACION, &SACRecord::UBICACION, &PCTORecord::UBICACION},
    {"Tercero", &MCHRecord::IDTERCERO, &SACRecord::IDTERCERO, &PCTORecord::IDTERCERO},
    {"Ccosto", &MCHRecord::CCOSTO, &SACRecord::CCOSTO, &PCTORecord::CCOSTO},
    {"Area", &MCHRecord::AREA, &SACRecord::AREA, &PCTORecord::AREA},
    {"Depto", &MCHRecord::DPTO, &SACRecord::DPTO, &PCTORecord::DPTO},
    {"Grupo", &MCHRecord::GRUPO, &SACRecord::GRUPO, &PCTORecord::GRUPO},
    {"SubGrupo", &MCHRecord::SUBGRUPO, &SACRecord::SUBGRUPO, &PCTORecord::SUBGRUPO},
    {"Producto", &MCHRecord::PRODUCTO, &SACRecord::PRODUCTO, &PCTORecord::PRODUCTO},
    {"Seccion", &MCHRecord::SECCION, &SACRecord::SECCION, &PCTORecord::SECCION},
    {"Sucursal", &MCHRecord::SUCURSAL, &SACRecord::SUCURSAL, &PCTORecord::SUCURSAL},
    {"Proyecto", &MCHRecord::PROYECTO, &SACRecord::PROYECTO, &PCTORecord::PROYECTO},
}};

// By its whole index name, in any case. Null for an index that is not one of the eleven.
const Dimension* findDimension(std::string_view index);

// An index that a company uses.
struct TRCRecord : Record {
    VORN_RECORD(TRCRecord, "TRC");
    VORN_TEXT(COMPANIA, 20);
    VORN_TEXT(INDICE, 20);
    VORN_TEXT(DESCRIPCION, 45);
    VORN_TEXT(FORMACONCT, 10);
    VORN_TEXT(REEMPLAZA, 1);
    VORN_TEXT(INDJERARQUIA, 1); // "1": its values set those of other indices, by DTUP
    VORN_PRIMARY_KEY(TRCLLAVE, COMPANIA, INDICE);
};

// An index that an account carries: its lines must fill it, and its balances are kept by it.
struct CUIRecord : Record {
    VORN_RECORD(CUIRecord, "CUI");
    VORN_TEXT(COMPANIA, 20);
    VORN_TEXT(CUENTA, 30);
    VORN_TEXT(INDICE, 20);
    VORN_INTEGER(PRIORIDAD);
    VORN_TEXT(IND_REEMPLAZA, 1);
    VORN_TEXT(CAMPO_REEMPLAZA, 30);
    VORN_TEXT(LIBRO, 16);
    VORN_PRIMARY_KEY(CUILLAVE, COMPANIA, CUENTA, INDICE);
};

// The definition of an index's list of values.
struct DTRRecord : Record {
    VORN_RECORD(DTRRecord, "DTR");
    VORN_TEXT(INDICE, 20);
    VORN_INTEGER(INDCOMPANIA); // not 0: each company has its own, in DTX; else they are shared, in DTS
    VORN_PRIMARY_KEY(DTRLLAVE, INDICE);
};

// A value that all companies share.
struct DTSRecord : Record {
    VORN_RECORD(DTSRecord, "DTS");
    VORN_TEXT(INDICE, 20);
    VORN_TEXT(CODIGO, 20);
    VORN_TEXT(DESCRIPCION, 40);
    VORN_PRIMARY_KEY(DTSLLAVE, INDICE, CODIGO);
};

// A value of one company.
struct DTXRecord : Record {
    VORN_RECORD(DTXRecord, "DTX");
    VORN_TEXT(INDICE, 20);
    VORN_TEXT(CODIGO, 20);
    VORN_TEXT(COMPANIA, 20);
    VORN_TEXT(DESCRIPCION, 40);
    VORN_PRIMARY_KEY(DTXLLAVE, INDICE, CODIGO, COMPANIA);
};

// The value that a child index takes when its parent's is chosen.
struct DTUPRecord : Record {
    VORN_RECORD(DTUPRecord, "DTUP");
    VORN_TEXT(INDICEPAPA, 20);
    VORN_TEXT(CODIGOPAPA, 20);
    VORN_TEXT(INDICEHIJO, 20);
    VORN_TEXT(CODIGOHIJO, 20);
    VORN_TEXT(COMPANIA, 20);
    VORN_PRIMARY_KEY(DTUPLLAVE, COMPANIA, INDICEPAPA, CODIGOPAPA, INDICEHIJO, CODIGOHIJO);
};

} // namespace vorn
