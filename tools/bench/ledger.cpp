/*
 * Fills new books with a year that follows wholly from constants and a fixed seed. fillLedger
 * writes the company, its dimensions, chart and invoices first, then has Bookkeeper write twelve
 * months of vouchers. Bookkeeper keeps running balances in memory while it writes lines and turns
 * them into rows at each month's end, so the months must come in order. Accounts, third parties
 * and cost centres are made from numbers, which lets the measurements name the same ones through
 * combination without reading the books.
 */
#include "bench/ledger.h"

#include "bench/scratch_books.h"
#include "dictionary/dimensions.h"
#include "platform/sql/schema.h"

#include <map>
#include <random>
#include <set>

namespace vorn {
namespace {

// This is the 6 × 5 × 5 × 4 × 2 that detailAccount spells out. From 1,800 on, the class would need
// two digits and the code would outgrow the last of levelWidths.
constexpr int detailAccounts = 1200;
constexpr int thirdParties = 5000;
constexpr int costCentres = 50;
// The least common multiple of 1,200 accounts and 5,000 third parties, so every number below it
// gives a different pair of the two. From 30,000 on the pairs repeat.
constexpr int combinations = 30'000;
constexpr int linesPerVoucher = 10;
constexpr int year = 2025;
// The lengths of an account's code at each level. The last must be the full length of a detail
// account, as addChart and post tell a detail account by it.
constexpr std::array<std::size_t, 5> levelWidths{1, 2, 4, 6, 8};
constexpr std::array voucherTypes{"CE", "FC", "FV", "RC"};

// Six classes of five groups of five accounts of four subaccounts of two.
std::string detailAccount(int number)
{
    // Number 317, for example, is class 2, group 3, account 05, subaccount 03 and detail 02, which
    // gives 23050302. Number 0 gives 11010101.
    return fmt::format("{}{}{:02}{:02}{:02}", number / 200 + 1, number / 40 % 5 + 1, number / 8 % 5 + 1,
        number / 2 % 4 + 1, number % 2 + 1);
}

std::string thirdParty(int number)
{
    // Nine digits for all 5,000, from 800000000 to 800684863.
    return std::to_string(800'000'000 + number * 137);
}

std::string costCentre(int number)
{
    return std::to_string(100 + number);
}

std::string twoDigits(int number)
{
    return fmt::format("{:02}", number);
}

void addCompany(Connection& db)
{
    db.execute("INSERT INTO CIA (COMPANIA, EMPRESA, NIT) VALUES ('01', 'Ensayos S.A.', '900000001')");
    db.execute("INSERT INTO VCT (COMPANIA, FCIERRE) VALUES ('01', ?)", {Date(year, 12, 31)});
    // The year of the books, and the next, which a rebuild of December opens. The next is closed, so that the
    // rebuilds of the year list only its own periods.
    addNumberedRows(
        db, "CPC", "COMPANIA, ANO, MES, NOMPERIODO, FECHAINI, FECHAFIN, CERRADO", 26, [](int number) {
            // Thirteen periods a year: numbers 0 to 12 belong to 2025 and 13 to 25 to 2026.
            const int inYear = year + number / 13;
            // Day 0 of the following month stands for the last day of this one. Period 13 is held
            // to month 12 there, so it begins and ends on 31 December.
            const int month = number % 13 + 1;
            return Parameters{"01", std::to_string(inYear), twoDigits(month),
                fmt::format("Mes {} {}", month, inYear),
                month == 13 ? Date(inYear, 12, 31) : Date(inYear, month, 1),
                Date(inYear, std::min(month, 12) + 1, 0), inYear == year ? 0 : 1};
        });
    addNumberedRows(db, "CBT", "COMPANIA, COMPROBANTE, DESCRIPCION", voucherTypes.size(), [](int number) {
        return Parameters{"01", voucherTypes[number], "Comprobante de ensayo"};
    });
}

void addDimensions(Connection& db)
{
    db.execute("INSERT INTO TRC (COMPANIA, INDICE) VALUES ('01', 'Tercero'), ('01', 'Ccosto')");
    db.execute("INSERT INTO DTR (INDICE, INDCOMPANIA) VALUES ('Tercero', 0), ('Ccosto', 1)");
    addNumberedRows(db, "PRO", "CODIGO, NIT, RAZONSOCIAL", thirdParties, [](int number) {
        return Parameters{thirdParty(number), thirdParty(number), fmt::format("Tercero {} S.A.S.", number)};
    });
    addNumberedRows(db, "DTX", "COMPANIA, INDICE, CODIGO, DESCRIPCION", costCentres, [](int number) {
        return Parameters{"01", "Ccosto", costCentre(number), fmt::format("Centro {}", number)};
    });
}

// A detail account carries third party and cost centre, and feeds the four above it, which carry nothing.
void addChart(Connection& db)
{
    RowWriter CUE(db, "CUE", "COMPANIA, CUENTA, NOMCUENTA, TIPO, NATURALEZA");
    RowWriter CUZ(db, "CUZ", "COMPANIA, CUENTA, CUENTAAFECTA");
    RowWriter CUI(db, "CUI", "COMPANIA, CUENTA, INDICE");
    std::set<std::string> chart;
    for (int number = 0; number < detailAccounts; ++number) {
        const std::string detail = detailAccount(number);
        for (const std::size_t width : levelWidths) {
            const std::string account = detail.substr(0, width);
            // Many details share their upper accounts, and the set lets each be written once:
            // account 1 comes up for 200 details. The link in CUZ is written every time, five for
            // each detail, one of them to itself.
            if (chart.insert(account).second)
                CUE.add({"01", account, "Cuenta " + account, account == detail ? "Detalle" : "Mayor", "DB"});
            CUZ.add({"01", detail, account});
        }
        CUI.add({"01", detail, "Tercero"});
        CUI.add({"01", detail, "Ccosto"});
    }
    for (RowWriter* table : {&CUE, &CUZ, &CUI})
        table->flush();
}

// Open, and with one instalment each.
void addCommitments(Connection& db, int count)
{
    // Numbers go in pairs, one P and one C for the same third party: 0 and 1 for the first, 2 and
    // 3 for the second. After 10,000 the third parties begin again.
    addNumberedRows(
        db, "FCT", "CNSFCT, COMPANIA, CLASE, IDTERCERO, N_FACTURA, F_VENCE, VR_TOTAL", count, [](int number) {
            return Parameters{fmt::format("{:010}", number), "01", number % 2 ? "C" : "P",
                thirdParty(number / 2 % thirdParties), fmt::format("F-{}", number), Date(year, 12, 31),
                1000.0};
        });
    // Takes every row of FCT, so it counts on the table having held none before.
    db.execute("INSERT INTO FCTI (CNSFCT, N_CUOTA, F_P_C, VR_TOTAL, MARCA) "
               "SELECT CNSFCT, 1, F_VENCE, VR_TOTAL, 'X' FROM FCT");
}

// Writes the year in the order in which it would have been entered.
class Bookkeeper {
public:
    // MCP and MCH begin with the same twelve columns in the same order, which is what lets
    // writeVoucher put one header before the rows of both.
    explicit Bookkeeper(Connection& db)
        : MCP_(db, "MCP",
              "COMPANIA, MCPCNS, ANO, MES, COMPROBANTE, DOCUMENTO, FECHACTABLE, DIA, REFERENCIA1, USUARIO, "
              "FECHA_MDF, DETALLE, TOTALDEBITO, TOTALCREDITO, NROASIENTOS, DEBITOSCTL, CREDITOSCTL, "
              "ASIENTOSCTL"),
          MCH_(db, "MCH",
              "COMPANIA, MCPCNS, ANO, MES, COMPROBANTE, DOCUMENTO, FECHACTABLE, DIA, REFERENCIA1, USUARIO, "
              "FECHA_MDF, DETALLE, NROASIENTO, CUENTA, IDTERCERO, CCOSTO, TIPO, VALOR, TABLA"),
          SAC_(db, "SAC",
              "COMPANIA, SACCNS, ANO, MES, CUENTA, IDTERCERO, CCOSTO, SALDOINICIAL, DEBITOS, CREDITOS")
    {
    }

    void writeMonth(int month, int vouchers)
    {
        // Every month has 28 days, so the dates are valid in February too. The vouchers spread
        // over them in rising order: of 100, number 50 falls on 1 + 50 * 28 / 100, the 15th.
        constexpr int days = 28;
        for (int number = 0; number < vouchers; ++number)
            writeVoucher(
                Date(year, month, 1 + number * days / vouchers), number >= vouchers - soughtVouchers);
        closeMonth(month);
        for (RowWriter* table : {&MCP_, &MCH_, &SAC_})
            table->flush();
    }

private:
    // Whole cents, so that sums and the comparison of debits with credits are exact; they are
    // divided by 100 only when a row is written.
    struct Cents {
        std::int64_t opening = 0;
        std::int64_t debits = 0;
        std::int64_t credits = 0;

        void add(bool debit, std::int64_t cents) { (debit ? debits : credits) += cents; }
    };
    using Key = std::array<std::string, 3>;

    void writeVoucher(Date date, bool sought)
    {
        const int type = draw(voucherTypes.size());
        // A braced list is evaluated from left to right, so the id, the document number and the
        // draw come in a fixed order and each run gives the same books.
        const Parameters header{"01", newId(date), std::to_string(year), twoDigits(date.month()),
            voucherTypes[type], fmt::format("{:06}", ++lastNumbers_[type]), date, twoDigits(date.day()),
            sought ? soughtReference : fmt::format("R-{}", draw(100'000)), "ADMIN", Moment{date},
            "Movimiento ordinario del mes"};
        const auto withHeader = [&](std::initializer_list<Value> rest) {
            Parameters row = header;
            row.insert(row.end(), rest);
            return row;
        };

        Cents totals;
        for (int line = 0; line < linesPerVoucher; ++line) {
            const bool debit = line % 2 == 0;
            const bool marked = sought && line == 0;
            // Lines go in pairs. A credit takes whatever the debits exceed the credits by, which
            // is the debit just before it. The last line of a sought voucher takes a cent more:
            // after a debit of 12,345 cents it credits 12,346, and the voucher is out by one. This
            // needs an even linesPerVoucher, of which 9 is the last index.
            const std::int64_t cents =
                debit ? 1 + draw(500'000'000) : totals.debits - totals.credits + (sought && line == 9);
            const Combination drawn = combination(marked ? 0 : draw(combinations));
            MCH_.add(withHeader({newId(date), drawn.account, drawn.thirdParty, drawn.costCentre,
                debit ? "DB" : "CR", cents / 100.0, marked ? "FCT" : ""}));
            totals.add(debit, cents);
            post(drawn, debit, cents);
        }
        const double debits = totals.debits / 100.0;
        const double credits = totals.credits / 100.0;
        MCP_.add(withHeader({debits, credits, linesPerVoucher, debits, credits, linesPerVoucher}));
    }

    void post(const Combination& line, bool debit, std::int64_t cents)
    {
        for (const std::size_t width : levelWidths) {
            // One line moves five balances. Only the detail account's is kept by third party and
            // cost centre; the four above it leave both empty and so add up all their lines.
            const Key key = width == line.account.size() ? Key{line.account, line.thirdParty, line.costCentre}
                                                         : Key{line.account.substr(0, width)};
            const auto [balance, isNew] = balances_.try_emplace(key);
            // A map's entries stay where they are as it grows, and none is erased, so these
            // pointers hold for the life of the Bookkeeper.
            if (isNew)
                inOrderOfUse_.push_back(&*balance);
            balance->second.add(debit, cents);
        }
    }

    // Writes a row for every balance used so far in the year, even one without movement this
    // month. An account first used in March has no rows for January or February.
    void closeMonth(int month)
    {
        for (auto* keyed : inOrderOfUse_) {
            auto& [key, balance] = *keyed;
            SAC_.add({"01", newId(Date(year, month, 1)), std::to_string(year), twoDigits(month), key[0],
                key[1], key[2], balance.opening / 100.0, balance.debits / 100.0, balance.credits / 100.0});
            // The closing balance opens the next month, and debits and credits return to zero: 100
            // with 50 of debits and 30 of credits opens at 120. The row must be written before
            // this.
            balance = {.opening = balance.opening + balance.debits - balance.credits};
        }
    }

    // One counter serves vouchers, lines and balances, so no two ids are alike. The date stands
    // before it, and the long list's locator finds a month by that beginning.
    std::string newId(Date date) { return fmt::format("0101{}{:08}", date.digits(), ++lastId_); }
    // The standard fixes this generator's numbers, but not what a distribution makes of them.
    int draw(int below) { return static_cast<int>(random_() % below); }

    RowWriter MCP_;
    RowWriter MCH_;
    RowWriter SAC_;
    std::mt19937_64 random_{year};
    std::array<int, voucherTypes.size()> lastNumbers_{};
    int lastId_ = 0;
    std::map<Key, Cents> balances_;
    std::vector<std::pair<const Key, Cents>*> inOrderOfUse_;
};

} // namespace

// Number 997 gives account 55050302, third party 800033291 and cost centre 147. The product with
// 7919 must fit an int, which holds for numbers up to 271,181.
Combination combination(int number)
{
    // The primes scatter the third parties and cost centres over the accounts.
    return {detailAccount(number % detailAccounts), thirdParty(number * 7919 % thirdParties),
        costCentre(number % 1013 % costCentres)};
}

void fillLedger(Connection& db, int lines)
{
    addCompany(db);
    addDimensions(db);
    addChart(db);
    // Lines beyond a multiple of ten are dropped: 1,205 make 120 vouchers.
    const int vouchers = lines / linesPerVoucher;
    addCommitments(db, vouchers);

    // An index is made much sooner at the end than row by row.
    const std::array tables{&MCPRecord::declaration(), &MCHRecord::declaration(), &SACRecord::declaration()};
    for (const Layout* table : tables)
        dropIndexes(db, *table);
    Bookkeeper bookkeeper(db);
    // Each month gets the difference of two running shares, so that rounding loses no voucher:
    // 1,000 give 83 in January, 83 in February and 84 in March, and 1,000 by December.
    for (int month = 1; month <= 12; ++month)
        bookkeeper.writeMonth(month, vouchers * month / 12 - vouchers * (month - 1) / 12);
    for (const Layout* table : tables)
        createIndexes(db, *table);
}

} // namespace vorn
