// The runs over other modules' rows, each on the sample company with many such rows added.
#include "bench/bench.h"
#include "dictionary/books.h"
#include "host/books.h"

#include <algorithm>

namespace vorn {
namespace {

// Compares for equality, so surplus rows fail as well as missing ones.
void requireCount(Desk& desk, const std::string& rowsFrom, int expected)
{
    require(desk.db().scalar("SELECT COUNT(*) FROM " + rowsFrom).integer() == expected,
        fmt::format("{} rows from {}", expected, rowsFrom));
}

// From the destination dialog until the preview is up.
void timeReport(Desk& desk)
{
    desk.timed([&] { desk->press("?OK"); });
    // Checked after the clock has stopped. A missing control already throws in the lookup; a
    // hidden one throws here.
    require(desk->control("?PRINT").visible, "the preview");
}

void addBankMovements(Connection& db, int count)
{
    db.execute("DELETE FROM MBC");
    addNumberedRows(db, "MBC", "COMPANIA, CNSMBC, BANCO, SUCURSAL, CTA_BCO, ANO, MES, TIPO, VALOR", count,
        [&](int number) {
            // Two rows in three go to the first account. `number * 11 / count` runs from 0 to 10,
            // which spreads the rows over the months 02 to 12 and leaves January empty. The value
            // of 1.0 lets a sum stand for a count.
            return Parameters{"01", fmt::format("{:08}", number), "07", "101",
                number % 3 ? "101-204578-3" : "101-887120-6", "2025",
                fmt::format("{:02}", 2 + number * 11 / count), "DB", 1.0};
        });
}

void rebuildBankBalances(Desk& desk, int count)
{
    desk.run("WinRecSBC");
    desk->choose("?LOC:TIPOREC", "Completo");
    desk.pick("?CallLookup", 2);
    desk.timed([&] { desk->press("?Button4"); });
    // As each movement is worth 1, the debits from February on must add up to the number of
    // movements.
    require(desk.db().scalar("SELECT SUM(DEBITOS) FROM SBC WHERE COMPANIA = '01' AND MES > '01'").integer() ==
            count,
        "every movement in the bank balances");
}

void addAgreementLines(Connection& db, int count)
{
    // What stays in CPV is CLINICA in month 03, the agreement and the month that the new lines
    // carry.
    db.execute("DELETE FROM CPV WHERE CONVENIO <> 'CLINICA' OR MES <> '03'");
    addNumberedRows(db, "MCH",
        "COMPANIA, MCPCNS, NROASIENTO, ANO, MES, FECHACTABLE, CUENTA, IDTERCERO, CONVENIO, CPTCONVENIO, "
        "MNJ_CONVENIO, TIPO, VALOR",
        count, [](int number) {
            return Parameters{"01", fmt::format("B{:08}", number / 10), fmt::format("{:08}", number), "2025",
                "03", Date(2025, 3, 1 + number / 10 % 28), "413505", "860745120", "CLINICA", "ALIM", "F",
                "CR", 1.0};
        });
}

void generateNews(Desk& desk, int count)
{
    desk.run("WinGenNVNV");
    desk->press("?CallLookup");
    desk->doubleClickRow("?List", 1);
    desk->press("?InvertirMarcas");
    desk->press("?Generar");
    desk.timed([&] { desk->press("Yes"); });
    // The prefix is the one that `addAgreementLines` gives its vouchers, and one row is expected
    // for each line added.
    requireCount(desk, "NVNV WHERE MCPCNS LIKE 'B%'", count);
}

// Purchases, which also make a payable, and sales, in documents of five.
void addInventoryMovements(Connection& db, int count)
{
    constexpr int perDocument = 5;
    db.execute("DELETE FROM MVM");
    addNumberedRows(db, "MVM",
        "COMPANIA, BODEGA, CNSMVI, CNSMVM, ANO, MES, TRANS, DB_CR, F_TRANS, DOCTO, N_FACTURA, IDTERCERO, "
        "ARTICULO, "
        "Q_MVMES, COSTO, COSTO_TOTAL, CRONOLOGIA, UBICACION, SUCURSAL, GRUPO, SUBGRUPO, PRODUCTO",
        count, [&](int number) {
            const int document = number / perDocument;
            const bool purchase = document % 2 == 0;
            // The days rise with the number from 1 to at most 28, so the movements are in order of
            // date. The total cost is the quantity times the unit cost, 2 x 11250 = 22500, and has
            // to be changed along with them.
            return Parameters{"01", "01", document + 1, number + 1, "2025", "03", purchase ? "CO" : "VE",
                purchase ? "DB" : "CR", Date(2025, 3, 1 + number * 28 / count),
                fmt::format("D-{:06}", document), fmt::format("F-{:06}", document), "800562341", "CAFE", 2.0,
                11250.0, 22500.0, fmt::format("{:08}", number), "BOG", "01", "BEB", "CAL", "CAFE"};
        });
    db.execute("DELETE FROM MVI");
    // The selected columns are the same on all lines of a document, so DISTINCT leaves one MVI row
    // for each.
    db.execute("INSERT INTO MVI (COMPANIA, BODEGA, CNSMVI, TRANS, DOCTO, IDTERCERO) "
               "SELECT DISTINCT COMPANIA, BODEGA, CNSMVI, TRANS, DOCTO, IDTERCERO FROM MVM");
}

// March's movements, into the voucher of that month of the ledger.
void postInventory(Desk& desk, int count, int month)
{
    // The year and month typed here stay March 2025, where the movements are. `month` is the row
    // to pick in the lookup and also the month of the vouchers checked at the end, so row and
    // month number have to agree.
    desk.run("WinContInv");
    desk->type("?GLO:ANO1", "2025");
    desk->type("?GLO:MES1", "03");
    desk->choose("?GLO:TP_CONT", "Contabilización");
    desk.pick("?CallLookup:2", month);
    desk->press("?OkButton");
    timeReport(desk);
    requireCount(desk,
        fmt::format(
            "MVM WHERE MCPCNS IN (SELECT MCPCNS FROM MCP WHERE ANO = '2025' AND MES = '{:02}')", month),
        count);
}

// The overload with the signature that `Run::story` needs; the type of that pointer selects it in
// the table of runs.
void postInventory(Desk& desk, int count)
{
    postInventory(desk, count, march);
}

// Ten rows an employee, and ten employees a cost centre, so that the voucher and the report grow too.
void addPayroll(Connection& db, int count)
{
    db.execute("DELETE FROM MLQ");
    addNumberedRows(db, "MLQ", "COMPANIA, CNSMLQ, ANO, MES, PERIODO, EMPLEADO, CONCEPTO, VALOR, CCOSTO",
        count, [](int number) {
            // Integer division forms the groups: row 1234 belongs to employee 00000123 and cost
            // centre C00012.
            return Parameters{"01", number, "2025", "03", "01", fmt::format("{:08}", number / 10), "SUEL",
                1000.0, fmt::format("C{:05}", number / 100)};
        });
}

void distribute(Desk& desk, int count)
{
    desk.run("WinDistribuir");
    desk.pick("?CallLookup", march);
    desk->press("?LOC:PORCONCEPTO");
    desk->type("?LOC:CONCEPTO", "SERV");
    desk->type("?LOC:CUENTA", "513530");
    desk->press("?Ok");
    timeReport(desk);
    // One line for each cost centre, rounded up for a last one that is not full: 250 rows make the
    // centres C00000 to C00002, and (250 + 99) / 100 is 3.
    requireCount(desk, "MCH WHERE CCOSTO LIKE 'C%'", (count + 99) / 100);
}

// One kind of run: `addRows` fills the books before the measuring, and `story` then acts on them.
// Both get the same count, from which the story works out what it must find.
struct Run {
    const char* rows;
    int linesPerRow; // of the large ledger, by which the rows are counted
    void (*addRows)(Connection&, int count);
    void (*story)(Desk&, int count);
    bool limitsMemory = false;
};

constexpr Run runs[] = {
    {"bank movements", 10, addBankMovements, rebuildBankBalances},
    {"agreement lines", 10, addAgreementLines, generateNews},
    {"inventory movements", 50, addInventoryMovements, postInventory, true},
    {"payroll rows", 10, addPayroll, distribute, true},
};

// The books must outlive the call of `measure`, since their destructor removes them. Loading them
// happens in the constructor, outside what the story times.
Cost costOf(const Run& run, int count, const std::string& server)
{
    const ScratchBooks books(server, [&](Connection& db) {
        loadBooks(db, installedPath("sample"));
        run.addRows(db, count);
    });
    return measure(books.location(), [&](Desk& desk) { run.story(desk, count); });
}

// The books carry March's closing balances as far as December, and December's nowhere.
Cost postingOneMovement(const std::string& server, int month)
{
    // A single movement keeps the posting itself small, so that the difference between two months
    // comes from what follows from the month.
    const ScratchBooks books(server, [&](Connection& db) {
        loadBooks(db, installedPath("sample"));
        addInventoryMovements(db, 1);
    });
    return measure(books.location(), [&](Desk& desk) { postInventory(desk, 1, month); });
}

} // namespace

Cost postingInventory(const std::string& server, int count)
{
    // Finds the run by its label, so this text must stay the same as the one in `runs`; the result
    // is used without a test for the end.
    return costOf(
        *std::ranges::find(runs, std::string_view("inventory movements"), &Run::rows), count, server);
}

void measureRuns(Bench& bench)
{
    const std::string& server = bench.settings.server;
    bench.results.heading("Runs, against a tenth of the rows");
    for (const Run& run : runs) {
        // With 1,000,000 lines in the large ledger and 50 lines to a row, the run gets 20,000 rows
        // and its base 2,000.
        const int count = bench.settings.largeLines / run.linesPerRow;
        const Comparison costs = bench.compare(
            [&] { return costOf(run, count / 10, server); }, [&] { return costOf(run, count, server); });
        const std::string name = fmt::format("{} {}", withCommas(count), run.rows);
        // Ten times the rows may take up to 12 times as long, which leaves a fifth above linear
        // growth.
        bench.results.time(name, costs, 12);
        if (run.limitsMemory)
            bench.results.peakMemory(name, costs.cost, mostMebibytes);
    }

    bench.results.heading("One inventory movement posted in March, against December");
    // December is the base and March the cost. A limit of 1 on the ratio means that posting in
    // March may take no more statements or round trips than posting in December.
    const Comparison oneMovement = bench.compare(
        [&] { return postingOneMovement(server, 12); }, [&] { return postingOneMovement(server, march); });
    bench.results.statements("The whole run", oneMovement, 1);
    bench.results.trips("The whole run", oneMovement, 1);
}

} // namespace vorn
