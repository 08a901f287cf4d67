// "Todos" over the year. Each run finds the books damaged, and must leave them as they were made.
#include "bench/bench.h"

#include <span>

namespace vorn {
namespace {

struct Process {
    const char* choice;
    const char* parameter; // the one that picks the method
    const char* table;
    const char* id;
    std::array<const char*, 2> sides;
    int rowsFed; // by each line
};

constexpr Process rebuilding{
    "Reconstruir Saldos", "SAC:Ejecuta", "SAC", "SACCNS", {"DEBITOS", "CREDITOS"}, 5};
constexpr Process totalling{
    "Totalizar Movimientos Contables", "MCP:Totalizar", "MCP", "MCPCNS", {"TOTALDEBITO", "TOTALCREDITO"}, 1};

struct Method {
    const char* name;
    const Process& process;
    const char* setting;
};

constexpr Method rebuildMethods[] = {
    {"Rebuild by roll-up", rebuilding, "1"},
    {"Rebuild by stored procedure", rebuilding, "2"},
    {"Rebuild by re-posting", rebuilding, "3"},
};
constexpr Method totallingMethods[] = {
    {"Totals voucher by voucher", totalling, "0"},
    {"Totals by stored procedure", totalling, "1"},
};

// Patterns for the ids of the rows to damage; without one, every row is removed, as in books loaded without
// their balances.
constexpr const char* oneInAHundred = "%00";
constexpr const char* everyRow = "%";
constexpr const char* noRow = nullptr;

// Damage only ever raises an amount, so the year's sums tell whether any is left.
void requireSound(Connection& db, const Process& process)
{
    const auto total = [&](std::string_view table, const std::string& amount) {
        return db.scalar(fmt::format("SELECT {} FROM {} WHERE ANO = '2025'", db.exactSum(amount), table))
            .amount();
    };
    for (const auto& [column, side] : {std::pair{process.sides[0], "DB"}, {process.sides[1], "CR"}}) {
        const Amount lines = total(
            "MCH", fmt::format("CASE TIPO WHEN '{}' THEN {} * VALOR ELSE 0 END", side, process.rowsFed));
        require(
            sameToTheCent(total(process.table, column), lines), fmt::format("{} to equal the lines", column));
    }
}

Cost runOverTheYear(const std::string& books, const Method& method, const char* damaged = oneInAHundred)
{
    const Process& process = method.process;
    prepare(books, [&](Connection& db) {
        setParameter(db, process.parameter, method.setting);
        // Every rebuild has the next year to open, not only the first.
        db.execute("DELETE FROM SAC WHERE COMPANIA = '01' AND ANO = '2026'");
        const std::string damage = damaged
            ? fmt::format("UPDATE {0} SET {1} = {1} + 1 WHERE {2} LIKE ?", process.table, process.sides[0],
                  process.id)
            : fmt::format("DELETE FROM {} WHERE COMPANIA = '01'", process.table);
        require(db.execute(damage, damaged ? Parameters{damaged} : Parameters()) > 0, "rows to damage");
        // Books loaded without their balances have no removed rows left for a server to vacuum away.
        if (!damaged && isServerAddress(books))
            db.execute(fmt::format("VACUUM ANALYZE {}", process.table));
    });
    return measure(books, [&](Desk& desk) {
        desk.run("WinRecSAC");
        desk.pick("?CallLookup", 1);
        desk->choose("?LOC:PROCESO", process.choice);
        desk.timed([&] { desk->press("?Button4"); });
        desk.acknowledge("Proceso Terminado");
        requireSound(desk.db(), process);
    });
}

void measureMethods(Bench& bench, std::span<const Method> methods, double yardsticks)
{
    for (const Method& method : methods) {
        const Comparison costs =
            bench.againstYardstick([&] { return runOverTheYear(bench.largeLedger(), method); });
        const Cost inSmallBooks = runOverTheYear(bench.ledger(bench.settings.smallLines), method);
        bench.results.time(method.name, costs, yardsticks);
        bench.results.peakMemory(method.name, costs.cost, mostMebibytes);
        bench.results.trips(
            fmt::format("{}, against small books", method.name), {inSmallBooks, costs.cost}, 1.1);
    }
    const Method& usual = methods[1];
    bench.results.time(fmt::format("{}, with every row wrong", usual.name),
        bench.againstYardstick([&] { return runOverTheYear(bench.largeLedger(), usual, everyRow); }), {});
}

// The year-end carry of December and month 13 first, untimed; then the closing date moved on by a year, which
// opens every month of the next one in its save.
Cost movingTheClosingDateOn(const std::string& books)
{
    prepare(books, [](Connection& db) {
        setParameter(db, "SAC:Ejecuta", "2");
        db.execute("UPDATE VCT SET FCIERRE = '20251231' WHERE COMPANIA = '01'");
        db.execute("DELETE FROM SAC WHERE COMPANIA = '01' AND ANO = '2026'");
    });
    return measure(books, [&](Desk& desk) {
        desk.run("WinRecSAC");
        desk.pick("?CallLookup", 12);
        desk->choose("?LOC:PROCESO", "Reconstruir Saldos");
        desk->press("?Button4");
        desk.acknowledge("Proceso Terminado");

        desk.run("BrwVCT");
        desk->press("?Change:2");
        desk->type("?VCT:FCIERRE", "31.12.2026");
        desk.timed([&] { desk->press("?OK"); });
        desk.acknowledge(
            "Los saldos iniciales de 2026 01 a 2026 12 se abrieron con los saldos finales del mes "
            "anterior.");
        require(desk.db().scalar("SELECT COUNT(*) FROM SAC WHERE ANO = '2026' AND MES = '12'").integer() > 0,
            "the next December to be opened");
        desk.db().execute("UPDATE VCT SET FCIERRE = '20251231' WHERE COMPANIA = '01'");
        desk.db().execute("DELETE FROM SAC WHERE COMPANIA = '01' AND ANO = '2026'");
    });
}

} // namespace

void measureRebuilds(Bench& bench)
{
    bench.results.heading("The year with 1 row in 100 wrong, against the yardstick");
    measureMethods(bench, rebuildMethods, 2);
    measureMethods(bench, totallingMethods, 1);

    bench.results.heading("The closing date moved on by a year, against the yardstick");
    bench.results.time("Moving it on from 31.12.2025 to 31.12.2026",
        bench.againstYardstick([&] { return movingTheClosingDateOn(bench.largeLedger()); }), 1.2);

    // Last, since the rows that it makes have other ids than those that the books were made with.
    bench.results.heading("The year without balances, against the yardstick");
    const Comparison fresh =
        bench.againstYardstick([&] { return runOverTheYear(bench.largeLedger(), rebuildMethods[1], noRow); });
    bench.results.time("Rebuild, every row new", fresh, 1.5);
    bench.results.peakMemory("Rebuild, every row new", fresh.cost, mostMebibytes);
}

void measureTenfoldRebuilds(Bench& bench)
{
    const int lines = bench.settings.largeLines;
    bench.results.heading(
        fmt::format("The year: {} lines against {}", withCommas(10 * lines), withCommas(lines)));
    for (const Method& method : rebuildMethods) {
        const Comparison costs = bench.compare([&] { return runOverTheYear(bench.ledger(lines), method); },
            [&] { return runOverTheYear(bench.ledger(10 * lines), method); });
        bench.results.time(method.name, costs, 12);
        bench.results.memory(method.name, costs, 1.25);
    }
}

} // namespace vorn
