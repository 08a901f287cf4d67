// The globals of the suite and of the ledger module.
#pragma once

#include "platform/runtime/record.h"

namespace vorn {

// Who works, and on what.
struct GLORecord : Record {
    VORN_RECORD(GLORecord, "GLO");
    VORN_TEXT(CIAUSR, 20); // the user's company
    VORN_TEXT(EMPRESA, 200);
    VORN_TEXT(NIT, 20);
    VORN_TEXT(USUARIO, 30);
    VORN_TEXT(GRUPO, 4);
    VORN_TEXT(IDSEDE, 5);
    VORN_TEXT(BODEGA, 2);       // the warehouse
    VORN_TEXT(DRIVERPEGAR, 10); // the database's operator for joining texts
    VORN_TEXT(PATHDLL, 4096);   // the folder of the print formats, with its last slash

    VORN_TEXT(ANO, 4); // the working period
    VORN_TEXT(MES, 2);
    VORN_TEXT(ANO1, 4); // a second one: the end of a range, or an inventory period
    VORN_TEXT(MES1, 2);
    VORN_DATE(FCIERRE); // the company's closing date

    // What lists and print formats are called for.
    VORN_TEXT(INDICE, 20);
    VORN_TEXT(CIA_TRC, 20); // the company of INDICE
    VORN_TEXT(TIPOPLT, 20); // a kind of template
    VORN_TEXT(STRING, 250); // the third party of the vouchers in QTX

    // The automatic voucher being made.
    VORN_TEXT(ANO_I, 4);
    VORN_TEXT(MES_I, 2);
    VORN_DATE(F_I);
    VORN_TEXT(ANOCNT, 4);
    VORN_TEXT(COMPROBANTE, 20);
    VORN_TEXT(NRODOCTO, 20);
    VORN_TEXT(TP_CONT, 1);  // "C" to post, "P" to try it only
    VORN_TEXT(TPCBT, 20);   // how it gets its number
    VORN_TEXT(CUENTA, 16);  // an inflation adjustment's account,
    VORN_TEXT(CUENTA1, 16); // counter account,
    VORN_TEXT(TIPO, 2);     // side
    VORN_REAL(PAAG);        // and percentage

    // A long run or a report.
    VORN_INTEGER(TREG);    // percentage done
    VORN_TEXT(DSCPRO, 60); // what is being done
    VORN_DATE(FECHA);
    VORN_INTEGER(HORA); // hundredths of a second since midnight
};

// The system library's: rights and report output.
struct WEXRecord : Record {
    VORN_RECORD(WEXRecord, "WEX");
    VORN_TEXT(USUARIO, 30);
    VORN_TEXT(APLICACION, 20);
    VORN_TEXT(GRUPO, 4);
    VORN_TEXT(COMPANIA, 20);
    VORN_TEXT(CNFOPCION, 20); // the version
    VORN_TEXT(PROCESO, 25);   // identity of the procedure that started last

    // Left by the rights check.
    VORN_INTEGER(A_ADI);
    VORN_INTEGER(A_MOD);
    VORN_INTEGER(A_BOR);
    VORN_INTEGER(A_VERONLY);

    // Left by the destination dialog.
    VORN_TEXT(DESTINO, 9);
    VORN_TEXT(TMPFILE, 4096);  // path of the output files, without extension
    VORN_TEXT(GENPRINT, 30);   // the printer that prints to a file
    VORN_TEXT(SAVPRINTER, 30); // the one in use before it
    VORN_INTEGER(NCOPIAS);
    VORN_TEXT(LOGO, 4096);
    VORN_INTEGER(SLCFONT); // whether the font below applies
    VORN_TEXT(TYPEFACE, 20);
    VORN_INTEGER(FONTSIZE);
    VORN_INTEGER(FONTCOLOR);
    VORN_INTEGER(FONTSTYLE);
    VORN_INTEGER(LANDSCAPE);
};

// A period that a rebuild window lists.
struct ListedPeriod {
    std::string ANO;
    std::string MES;
    std::string DESCRIPCION;
    bool MARCA = false;
    bool operator==(const ListedPeriod&) const = default;
};

// A line whose account is not in the chart.
struct MissingAccount {
    std::string CUENTA;
    std::string COMPROBANTE;
    std::string DOCUMENTO;
    bool operator==(const MissingAccount&) const = default;
};

// A row of CUGH, in capitals.
struct GroupedAccount {
    std::string COMPANIA;
    std::string AGRUPACION;
    std::string REFERENCIA;
    std::string SIGNO;
    double FACTOR = 0;
    bool operator==(const GroupedAccount&) const = default;
};

// One of the entries into which a posting policy resolves.
struct PolicyEntry {
    std::string TPASIENTO; // "CON" for the ledger; "CXP", "CXC", "CAJ" or "BAN"
    std::string CUENTA;
    std::string TIPO;
    Amount VALOR;
    bool operator==(const PolicyEntry&) const = default;
};

struct Globals {
    GLORecord GLO;
    WEXRecord WEX;

    std::vector<ListedPeriod> QCPC;
    std::vector<MissingAccount> QCUEFALTA;
    std::vector<GroupedAccount> QCUGH;
    std::vector<PolicyEntry> QCUED;
    std::vector<std::string> QTX; // ids of the vouchers handed to a print format

    bool RANGOPERIODO = false; // the balance inquiry is limited to a range of periods
    std::string RUTARRU;       // path of the run log last shown
    std::string ARCHIVOASC;    // path of a report's text file

    // Takes from `after` whatever differs from `before`, field by field and a queue as a whole, so that a
    // procedure that ends does not undo what another one set meanwhile.
    void takeChanges(const Globals& before, const Globals& after);
    // The field of a name such as GLO:BODEGA, in any case; null when there is none.
    Field* find(std::string_view name);
};

} // namespace vorn
