// The inventory module's tables, as far as the ledger posts their movements and looks at them.
#pragma once

#include "platform/runtime/record.h"

namespace vorn {

// A warehouse.
struct BDGRecord : Record {
    VORN_RECORD(BDGRecord, "BDG");
    VORN_TEXT(COMPANIA, 20);
    VORN_TEXT(BODEGA, 2);
    VORN_TEXT(DESCRIPCION, 40);
    VORN_TEXT(COMPROBANTE, 20);  // the voucher type that posts its movements
    VORN_TEXT(CBTEAJUSTE, 20);   // that of its inflation adjustment,
    VORN_TEXT(CUENTAAJUSTE, 30); // the account adjusted,
    VORN_TEXT(TIPOAJUSTE, 2);    // its side
    VORN_TEXT(CONTRACUENTA, 30); // and the counter account
    VORN_PRIMARY_KEY(BDGLLAVE, COMPANIA, BODEGA);
};

// An inventory period of a warehouse.
struct CAIRecord : Record {
    VORN_RECORD(CAIRecord, "CAI");
    VORN_TEXT(COMPANIA, 20);
    VORN_TEXT(BODEGA, 2);
    VORN_TEXT(ANO, 4);
    VORN_TEXT(MES, 2);
    VORN_TEXT(NOMPERIODO, 15);
    VORN_PRIMARY_KEY(CAILLAVE, COMPANIA, BODEGA, ANO, MES);
};

// A type of transaction: a purchase, a sale, a return.
struct TRARecord : Record {
    VORN_RECORD(TRARecord, "TRA");
    VORN_TEXT(COMPANIA, 20);
    VORN_TEXT(TRANS, 2);
    VORN_TEXT(DESCRIPCION, 60);
    VORN_TEXT(POLCONTABLE, 31); // its posting policy, in CUMA
    VORN_PRIMARY_KEY(TRALLAVE, COMPANIA, TRANS);
};

// An article in a warehouse.
struct ARTRecord : Record {
    VORN_RECORD(ARTRecord, "ART");
    VORN_TEXT(COMPANIA, 20);
    VORN_TEXT(BODEGA, 2);
    VORN_TEXT(ARTICULO, 16);
    VORN_TEXT(DESCRIPCION, 250);
    VORN_TEXT(UND, 4);
    VORN_TEXT(POLCONTABLE, 31); // its posting policy, in CUMA
    VORN_DATE(F_ULTTRANS);      // of its last transaction
    VORN_PRIMARY_KEY(ARTLLAVE, COMPANIA, BODEGA, ARTICULO);
};

// A unit in which a warehouse counts.
struct UNIRecord : Record {
    VORN_RECORD(UNIRecord, "UNI");
    VORN_TEXT(COMPANIA, 20);
    VORN_TEXT(BODEGA, 2);
    VORN_TEXT(UND, 4);
    VORN_TEXT(DESCRIPCION, 40);
    VORN_PRIMARY_KEY(UNILLAVE, COMPANIA, BODEGA, UND);
};

// A unit of trade, worth FACTOR of the warehouse's.
struct UNCRecord : Record {
    VORN_RECORD(UNCRecord, "UNC");
    VORN_TEXT(COMPANIA, 20);
    VORN_TEXT(BODEGA, 2);
    VORN_TEXT(UND, 4);
    VORN_TEXT(UNDCIAL, 4);
    VORN_TEXT(DESCRIPCION, 30);
    VORN_REAL(FACTOR);
    VORN_PRIMARY_KEY(UNCLLAVE, COMPANIA, BODEGA, UND, UNDCIAL);
};

// An inventory document.
struct MVIRecord : Record {
    VORN_RECORD(MVIRecord, "MVI");
    VORN_TEXT(COMPANIA, 20);
    VORN_TEXT(BODEGA, 2);
    VORN_INTEGER(CNSMVI);
    VORN_TEXT(TRANS, 2);
    VORN_TEXT(DOCTO, 16);
    VORN_TEXT(IDTERCERO, 20);
    VORN_PRIMARY_KEY(MVILLAVE, COMPANIA, BODEGA, CNSMVI);
};

// The movement of one article in a document. It waits to be posted while MCPCNS, CNSFCT and N_FACTURAV are
// blank.
struct MVMRecord : Record {
    VORN_RECORD(MVMRecord, "MVM");
    VORN_INTEGER(CNSMVM);
    VORN_TEXT(COMPANIA, 20);
    VORN_TEXT(BODEGA, 2);
    VORN_TEXT(ANO, 4); // the inventory period
    VORN_TEXT(MES, 2);
    VORN_INTEGER(CNSMVI);
    VORN_TEXT(TRANS, 2);
    VORN_DATE(F_TRANS);
    VORN_TEXT(ARTICULO, 16);
    VORN_TEXT(DOCTO, 16);
    VORN_TEXT(PRIORIDAD, 2);
    VORN_TEXT(CRONOLOGIA, 8);
    VORN_TEXT(IDTERCERO, 20);
    VORN_REAL(COSTO); // of one unit
    VORN_REAL(COSTOLOTE);
    VORN_REAL(COSTO_TOTAL);
    VORN_REAL(COSTOTOTLOTE);
    VORN_REAL(Q_MVMES); // the quantity moved
    VORN_TEXT(UND, 4);
    VORN_TEXT(UNDCIAL, 4);
    VORN_TEXT(DB_CR, 2);
    VORN_TEXT(UBICACION, 20);
    VORN_TEXT(AREA, 20);
    VORN_TEXT(DPTO, 20);
    VORN_TEXT(GRUPO, 20);
    VORN_TEXT(SUBGRUPO, 20);
    VORN_TEXT(PROYECTO, 20);
    VORN_TEXT(SECCION, 20);
    VORN_TEXT(SUCURSAL, 20);
    VORN_TEXT(CCOSTO, 20);
    VORN_TEXT(RMR, 16);
    VORN_TEXT(N_FACTURA, 16);
    VORN_REAL(PCIO_VENTA);
    VORN_TEXT(VENDEDOR, 20);
    VORN_REAL(VR_IVA);
    VORN_TEXT(ESTANTE, 2);
    VORN_TEXT(LOTE, 20);
    VORN_TEXT(USUARIO, 30);
    VORN_DATE(FECHA);
    VORN_INTEGER(HORA);
    VORN_TEXT(PROGRAMA, 20);
    VORN_TEXT(LOTENROINTERNO, 40);
    VORN_TEXT(FORMAPAGO, 16);
    VORN_TEXT(MCPCNS, 40); // the voucher that posted it
    VORN_REAL(CANTIDAD);
    VORN_TEXT(GRUPOART, 20);
    VORN_TEXT(SUBGRUPOART, 20);
    VORN_TEXT(DIA, 2);
    VORN_TEXT(PRODUCTO, 20);
    VORN_TEXT(NIVEL, 20);
    VORN_TEXT(DIVISION, 20);
    VORN_TEXT(SUBDIVISION, 20);
    VORN_TEXT(LISTAPRECIOS, 20);
    VORN_TEXT(MNJ_CONVENIO, 1);
    VORN_TEXT(CONVENIO, 20);
    VORN_TEXT(CPTCONVENIO, 30);
    VORN_TEXT(LOTE_SUMINISTRO, 40);
    VORN_TEXT(NIT, 20);
    VORN_INTEGER(CNSEMPZ);
    VORN_TEXT(N_FACTURAV, 16); // the sales invoice, or "XXX" once posted
    VORN_TEXT(MCPCNSV, 40);    // a copy of MCPCNS, which outlives the voucher
    VORN_TEXT(CNSFCT, 40);     // that invoice's id, or "CONTGEN" once posted
    VORN_TEXT(CNSPAF, 40);
    VORN_TEXT(CONVENIO_REF, 20);
    VORN_TEXT(NRO_MAQUINA, 16);
    VORN_TEXT(PERIOD, 4);
    VORN_REAL(DIAS_CONSUMO);
    VORN_TEXT(LIBRO, 16);
    VORN_REAL(VALOR_TOTAL);
    VORN_TEXT(CARACTERISTICAS, 50);
    VORN_TEXT(DATOCARACTERISTICAS, 50);
    VORN_TEXT(ATRIBUTO, 50);
    VORN_TEXT(DATOATRIBUTO, 50);
    VORN_TEXT(OFICIO, 20);
    VORN_INTEGER(CNSART);
    VORN_TEXT(CDGCIA, 20);
    VORN_PRIMARY_KEY(MVMLLAVE, COMPANIA, BODEGA, CNSMVI, CNSMVM);
    VORN_KEY(MVMLLAVE2, COMPANIA, BODEGA, ARTICULO, F_TRANS);
};

} // namespace vorn
