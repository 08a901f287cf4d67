// Companies, users, and what each group of users may see and do.
#pragma once

#include "platform/runtime/record.h"

namespace vorn {

// A company.
struct CIARecord : Record {
    VORN_RECORD(CIARecord, "CIA");
    VORN_TEXT(COMPANIA, 20);
    VORN_TEXT(EMPRESA, 200);
    VORN_TEXT(NIT, 20);
    VORN_PRIMARY_KEY(CIALLAVE, COMPANIA);
};

// A user.
struct USRRecord : Record {
    VORN_RECORD(USRRecord, "USR");
    VORN_TEXT(USUARIO, 30);
    VORN_TEXT(GRUPO, 4);  // security group
    VORN_TEXT(IDSEDE, 5); // site
    VORN_PRIMARY_KEY(USRLLAVE, USUARIO);
};

// Lets a group run a procedure.
struct PERMISORecord : Record {
    VORN_RECORD(PERMISORecord, "PERMISO");
    VORN_TEXT(GRUPO, 4);
    VORN_TEXT(PROCEDIMIENTO, 40); // its identity, or * for any without a row of its own
    VORN_INTEGER(A_ADI);          // may insert,
    VORN_INTEGER(A_MOD);          // change,
    VORN_INTEGER(A_BOR);          // delete,
    VORN_INTEGER(A_VERONLY);      // view
    VORN_PRIMARY_KEY(PERMISOLLAVE, GRUPO, PROCEDIMIENTO);
};

// A rule on one of a procedure's controls.
struct SCCRecord : Record {
    VORN_RECORD(SCCRecord, "SCC");
    VORN_TEXT(PROCEDIMIENTO, 40);
    VORN_TEXT(CONTROL, 60);
    VORN_TEXT(GRUPO, 4);
    VORN_TEXT(SCCNOEJEC, 1); // "1": always; "2": only while a record is changed
    VORN_TEXT(SCCVER, 1);    // "D" disables the control instead of hiding it
    VORN_PRIMARY_KEY(SCCLLAVE, PROCEDIMIENTO, CONTROL, GRUPO);
};

// How a table's forms are guarded. Each flag is on when "1".
struct SFLRecord : Record {
    VORN_RECORD(SFLRecord, "SFL");
    VORN_TEXT(TABLA, 8);
    VORN_TEXT(SFLCAMPOS, 1); // the rules of SFC apply
    VORN_TEXT(SFLGRUPO, 1);  // those of the user's group, instead of those of the blank group
    VORN_TEXT(SFLNOEJEC, 1); // the form does not open
    VORN_PRIMARY_KEY(SFLLLAVE, TABLA);
};

// A rule on one field of a table's forms. Each flag is on when "1".
struct SFCRecord : Record {
    VORN_RECORD(SFCRecord, "SFC");
    VORN_TEXT(TABLA, 8);
    VORN_TEXT(CONTROL, 60);
    VORN_TEXT(GRUPO, 4);
    VORN_TEXT(ETIQUETA, 20); // replaces the field's prompt
    VORN_TEXT(SFCDESHABILITA, 1);
    VORN_TEXT(SFCOPCIONAL, 1);
    VORN_TEXT(SFCREQUERIDO, 1);
    VORN_TEXT(SFCOCULTA, 1);
    VORN_TEXT(SFCNOCAMBIA, 1); // disabled while a record is changed
    VORN_PRIMARY_KEY(SFCLLAVE, TABLA, CONTROL, GRUPO);
};

} // namespace vorn
