/*
 * Fills one fixed set of tables before each test and gives the tests their moves through the
 * windows. The constructor inserts the rows and sets a watch that keeps whatever statement is not
 * a SELECT; the destructor ends the running procedure, drops the watch and expects that nothing
 * was kept. In between, a test opens a procedure, which logs in afresh first, and picks from its
 * lookups by button, row and Enter. The tests spell out lists drawn from these rows, so one
 * changed row can alter the expectations of several test files.
 */
#include "small_books.h"

#include <algorithm>

namespace vorn {

SmallBooks::SmallBooks()
{
    addSettings();
    addAccounts();
    addVouchers();
    addCommitments();
    user.watch = [this](std::string_view statement) {
        // The test is on the exact first letters, so a query that began with a space or in small
        // letters would be kept as a write. A string_view owns no text, hence the copy.
        if (!statement.starts_with("SELECT"))
            writes_.emplace_back(statement);
    };
}

SmallBooks::~SmallBooks()
{
    // Logging in ends what is still running while the watch is on, so a write made on closing is
    // caught too. The watch holds this object's address and must go before writes_ does, as the
    // base is destroyed later.
    user.logIn("ADMIN");
    user.watch = {};
    EXPECT_THAT(writes_, testing::IsEmpty());
}

void SmallBooks::open(const std::string& procedure, Request request)
{
    user.logIn("ADMIN");
    user.run(procedure, request);
}

void SmallBooks::pick(const std::string& button, const std::string& header, const std::string& text)
{
    user.press(button);
    // The lookup is the window in use by now, so ?BROWSE:1 means its list and not the caller's.
    goTo("?BROWSE:1", header, text);
    user.key("Enter");
}

void SmallBooks::goTo(const std::string& list, const std::string& header, const std::string& text)
{
    const Texts column = user.column(list, header);
    // Rows count from 1: a text in the first place gives 0 + 1. A text that is not there gives the
    // row after the last, so 4 in a list of 3.
    user.row(list, static_cast<int>(std::ranges::find(column, text) - column.begin()) + 1);
}

// clang-format off
void SmallBooks::addSettings()
{
    add("CIA", "COMPANIA", {{"01"}, {"02"}});
    add("VCT", "COMPANIA,FCIERRE", {{"01", "2025-06-30"}});
    // Month 12 exists only for 2024, so picking a month by its number alone always lands on one
    // period.
    add("CPC", "COMPANIA,ANO,MES", {{"01", "2024", "12"}, {"01", "2025", "03"}, {"01", "2025", "04"}});
    add("CBT", "COMPANIA,COMPROBANTE", {{"01", "CE"}, {"01", "FV"}});
    add("CBTN", "COMPANIA,COMPROBANTE,ANO,CONSECUTIVO",
        {{"01", "CE", "2025", 9}, {"01", "CE", "2025", 10}, {"01", "CE", "2025", 11}});
    // T1 has the same code and NIT, T2 has two different ones, so only T2 can show which of them a
    // search used.
    add("PRO", "CODIGO,NIT,RAZONSOCIAL",
        {{"T1", "T1", "Uno"}, {"T2", "N2", "Dos"}, {longParty, longParty, "Largo"}});
}

void SmallBooks::addAccounts()
{
    // By account the order is 11, 1105, 1305, longAccount; by mnemonic it is 1305, longAccount,
    // 11, 1105. Account 1105 is in both companies under different names, which shows up a lookup
    // that forgets the company.
    add("CUE", "COMPANIA,CUENTA,NOMCUENTA,TIPO,NEMONICO", {
        {"01", "11",        "Disponible", "Mayor",   "C"},
        {"01", "1105",      "Caja",       "Detalle", "D"},
        {"01", "1305",      "Clientes",   "dETALLE", "A"},
        {"01", longAccount, "Anticipos",  "Detalle", "B"},
        {"02", "1105",      "Ajena",      "Detalle", ""},
    });
    // The first five rows run across the end of a year, with its month 13. T9 is not in PRO, and
    // May 2025 is not among the periods of CPC.
    add("SAC", "COMPANIA,SACCNS,CUENTA,ANO,MES,IDTERCERO,SALDOINICIAL,DEBITOS,CREDITOS", {
        {"01", "S1", "11",   "2024", "11", "",   0,     0,   0},
        {"01", "S2", "11",   "2024", "12", "",   0,     0,   0},
        {"01", "S3", "11",   "2024", "13", "",   0,     0,   0},
        {"01", "S4", "11",   "2025", "01", "",   0,     0,   0},
        {"01", "S5", "11",   "2025", "02", "",   0,     0,   0},
        {"01", "S6", "1305", "2025", "03", "T1", -1500, 0.1, 0.3},
        {"01", "S7", "1305", "2025", "03", "T9", 0,     0,   0},
        {"01", "S8", "1305", "2025", "05", "T1", 0,     0,   0},
        {"02", "S9", "1305", "2025", "03", "T1", 0,     0,   0},
    });
}

void SmallBooks::addVouchers()
{
    // Voucher type, lot and date each put the March rows in a different order. For V2, 0.1 + 0.2
    // is 0.30000000000000004 as a double, so its debit is not equal to the 0.3 beside it.
    add("MCP", "COMPANIA,MCPCNS,ANO,MES,COMPROBANTE,DOCUMENTO,LOTE,FECHACTABLE,REFERENCIA1,TOTALDEBITO,TOTALCREDITO", {
        {"01", "V1", "2025", "03", "FV", "000012", "B", "2025-03-20", "R1",          5,         5},
        {"01", "V2", "2025", "03", "CE", "000010", "C", "2025-03-10", longReference, 0.1 + 0.2, 0.3},
        {"01", "V3", "2025", "03", "NC", "Ñ'1%_\\", "A", "2025-03-15", "",           0,         0},
        {"01", "V4", "2025", "03", "FV", "120000", "D", "2025-03-05", "R1",          7,         5},
        {"01", "V5", "2025", "04", "FV", "000013", "",  "2025-04-01", "R1",          1,         2},
        {"01", "V6", "2025", "03", "RC", "000001", "E", "2025-03-25", "R1",          0,         0},
        {"02", "W1", "2025", "03", "FV", "000012", "",  "2025-03-01", "R1",          1,         2},
    });
    // V3 and V6 have no lines, L7 names a voucher V9 that does not exist, and account 9999 is not
    // in the chart.
    add("MCH", "COMPANIA,MCPCNS,NROASIENTO,ANO,MES,FECHACTABLE,CUENTA,IDTERCERO,CCOSTO,PROYECTO,TABLA", {
        {"01", "V1", "L1", "2025", "03", "2025-03-20", "1305", "T1", "",    "",  "FCT"},
        {"01", "V1", "L2", "2025", "03", "2025-03-20", "1105", "",   "",    "",  ""},
        {"01", "V1", "L3", "2025", "03", "2025-03-20", "9999", "T1", "",    "",  ""},
        {"01", "V4", "L4", "2025", "03", "2025-03-05", "1305", "T1", "",    "P", "FCT"},
        {"01", "V4", "L5", "2025", "03", "2025-03-05", "1305", "T1", "100", "",  "CIG"},
        {"01", "V5", "L6", "2025", "04", "2025-04-01", "1305", "T1", "",    "",  "FCT"},
        {"01", "V9", "L7", "2025", "03", "2025-03-31", "1305", "T2", "",    "",  ""},
        {"02", "W1", "L8", "2025", "03", "2025-03-01", "1305", "T1", "",    "",  "FCT"},
    });
    add("MCH", "COMPANIA,MCPCNS,NROASIENTO,ANO,MES,COMPROBANTE,DOCUMENTO,CUENTA,IDTERCERO,REFERENCIA1,VALOR,TABLA", {
        {"01", "V2", "M1", "2025", "03", "CE", "000010", longAccount, longParty, "4505", 1234.56, "MBCD"},
        {"01", "V2", "M2", "2025", "03", "CE", "000010", "1105",      "N2",      "",     0,       "FCT"},
        {"01", "V2", "M3", "",     "",   "CE", "000010", "2205",      "",        "4505", 7,       ""},
    });
}

void SmallBooks::addCommitments()
{
    add("FCT", "CNSFCT,COMPANIA,CLASE,IDTERCERO,N_FACTURA,F_VENCE,VR_TOTAL,ACUM_PAG,ESTADO", {
        {"due",        "01", "P", "T1", "A-10", "2025-03-25", 1000, 250.5, ""},
        {"overdue",    "01", "P", "T2", "B-21", "2025-03-12", 10,   0,     ""},
        {"foreign",    "02", "P", "T1", "C-10", "",           10,   0,     ""},
        {"receivable", "01", "C", "T1", "D-10", "",           10,   0,     ""},
        {"settled",    "01", "P", "T1", "E-10", "",           10,   10,    "C"},
        {"unmarked",   "01", "P", "T1", "F-10", "",           10,   0,     ""},
        {"bare",       "01", "P", "T1", "G-10", "",           10,   0,     ""},
    });
    // The instalments of due add up to its total, 500 + 500, and its 250.5 paid stands wholly on
    // the first.
    add("FCTI", "CNSFCT,N_CUOTA,F_P_C,VR_TOTAL,ACUM_PAG,MARCA", {
        {"due",        1, "2025-03-10", 500, 250.5, "X"},
        {"due",        2, "2025-03-25", 500, 0,     "X"},
        {"overdue",    1, "",           10,  0,     "X"},
        {"foreign",    1, "",           10,  0,     "X"},
        {"receivable", 1, "",           10,  0,     "X"},
        {"settled",    1, "",           10,  10,    "X"},
        {"unmarked",   1, "",           5,   0,     "X"},
        {"unmarked",   2, "",           5,   0,     ""},
    });
}
// clang-format on

} // namespace vorn
