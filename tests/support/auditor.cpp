/*
 * Recomputes from the voucher lines what the headers and balances ought to hold, and gives back a
 * sentence for each difference. It first loads the chart of accounts and the balances into maps,
 * then runs its checks one after another over those maps and over fresh queries. Balances are
 * found by a key of fifteen texts, whose order the column list, the enum and the index names
 * share. The checks only read the database, and they go on after a fault, so one run collects the
 * faults of them all.
 */
#include "support/auditor.h"

#include "platform/runtime/text.h"
#include "platform/sql/connection.h"

#include <fmt/format.h>

#include <cmath>
#include <map>
#include <set>

namespace vorn {
namespace {

using Texts = std::vector<std::string>;
using Money = long double;

// In the order of the key's columns from firstDimension on, since keyIn pairs them by position.
// Some names differ from their columns: TERCERO goes with IDTERCERO, DEPTO with DPTO.
const Texts indexNames{"UBICACION", "TERCERO", "CCOSTO", "AREA", "DEPTO", "GRUPO", "SUBGRUPO", "PRODUCTO",
    "SECCION", "SUCURSAL", "PROYECTO"};
const std::string keyColumns = "COMPANIA, ANO, MES, CUENTA, UBICACION, IDTERCERO, CCOSTO, AREA, DPTO, GRUPO, "
                               "SUBGRUPO, PRODUCTO, SECCION, SUCURSAL, PROYECTO";
// Positions in a key, which must follow keyColumns. keySize is 4 + 11 = 15, so in a query that
// selects keyColumns first, row[keySize] is the first column after the key.
enum KeyPart { company, year, month, account, firstDimension, keySize = firstDimension + 11 };

struct Sums {
    Money debits = 0;
    Money credits = 0;
    Money opening = 0;

    // Whatever side is not "DB", trailing blanks aside, is a credit.
    void add(const Value& side, const Value& amount)
    {
        (clip(side.text()) == "DB" ? debits : credits) += amount.real();
    }
};

bool differ(Money a, Money b)
{
    // Amounts pass through binary fractions, so a gap below half a cent counts as none.
    return std::fabs(a - b) >= 0.005L;
}

// A sum that falls a hair short of a half is that half.
Money wholeUnits(Money amount)
{
    // The inner rounding, to four decimals, mends the hair: 2.4999999 becomes 2.5 and then 3,
    // where a single rounding would give 2. Halves go away from zero.
    return std::round(std::round(amount * 10'000) / 10'000);
}

Texts textsOf(const Row& row, std::size_t count)
{
    Texts texts;
    for (std::size_t column = 0; column < count; ++column)
        texts.push_back(row[column].text());
    return texts;
}

// Holds what one audit has read and found. It is meant for a single run: a second one would add
// the balances to those already summed and repeat the faults.
class Auditor {
public:
    explicit Auditor(Connection& db) : db_(db) {}

    Texts run()
    {
        // The checks rely on both reads: without the chart no line would feed another account, and
        // without the balances each would count as 0.
        readChart();
        readBalances();
        checkTotals();
        checkLinesFollowTheirHeaders();
        checkMovements();
        checkOpenings();
        checkYearsWithPeriods();
        checkNextJanuaries();
        checkBankOpenings();
        checkNumbers();
        return faults_;
    }

private:
    void readChart()
    {
        // From an account to the accounts it feeds. The links are followed one step only, so an
        // account fed through another needs a row of its own here.
        for (const Row& row : db_.query("SELECT COMPANIA, CUENTA, CUENTAAFECTA FROM CUZ"))
            feeds_[textsOf(row, 2)].insert(row[2].text());
        // Upper case, to match indexNames. An index counts as carried by an account only if its
        // company has it in TRC too.
        for (const Row& row :
            db_.query("SELECT CUI.COMPANIA, CUENTA, UPPER(CUI.INDICE) FROM CUI JOIN TRC ON "
                      "TRC.COMPANIA = CUI.COMPANIA AND UPPER(TRC.INDICE) = UPPER(CUI.INDICE)"))
            carried_.insert(textsOf(row, 3));
        // Keeps year and month, so a closing date of 2025-03-15 becomes "202503".
        for (const Row& row : db_.query("SELECT COMPANIA, FCIERRE FROM VCT WHERE FCIERRE IS NOT NULL"))
            closingPeriods_[row[0].text()] = row[1].date().digits().substr(0, 6);
    }

    void readBalances()
    {
        for (const Row& row :
            db_.query("SELECT " + keyColumns + ", DEBITOS, CREDITOS, SALDOINICIAL FROM SAC")) {
            // Rows that share a key are added up, so the checks see one balance for each key.
            Sums& balance = balances_[textsOf(row, keySize)];
            balance.debits += row[keySize].real();
            balance.credits += row[keySize + 1].real();
            balance.opening += row[keySize + 2].real();
        }
    }

    // The four totals are the sums of the lines or, where "MCH:RoundMCH" asks, all four their whole units;
    // NROASIENTOS counts the lines.
    void checkTotals()
    {
        std::map<Texts, Sums> lines;
        std::map<Texts, long long> counts;
        for (const Row& row : db_.query("SELECT COMPANIA, MCPCNS, TIPO, VALOR FROM MCH")) {
            lines[textsOf(row, 2)].add(row[2], row[3]);
            ++counts[textsOf(row, 2)];
        }

        const bool rounding =
            db_.scalar("SELECT DATO FROM VSV WHERE IDVARIABLE = 'MCH:RoundMCH'").real() == 1;
        for (const Row& row : db_.query("SELECT COMPANIA, MCPCNS, TOTALDEBITO, TOTALCREDITO, DEBITOSCTL, "
                                        "CREDITOSCTL, NROASIENTOS FROM MCP")) {
            const Texts voucher = textsOf(row, 2);
            // A voucher without lines gets empty sums here, so its header must show zeros.
            Sums sums = lines[voucher];
            // Whole units are expected only if both totals already show them. With lines of 1000.5
            // and 0.3, a header of 1001 and 0 passes, but one of 1001 and 0.3 is held against the
            // exact 1000.5.
            if (rounding && !differ(row[2].real(), wholeUnits(sums.debits)) &&
                !differ(row[3].real(), wholeUnits(sums.credits)))
                sums = {wholeUnits(sums.debits), wholeUnits(sums.credits)};
            compare(voucher, "TOTALDEBITO", row[2].real(), sums.debits);
            compare(voucher, "TOTALCREDITO", row[3].real(), sums.credits);
            compare(voucher, "DEBITOSCTL", row[4].real(), sums.debits);
            compare(voucher, "CREDITOSCTL", row[5].real(), sums.credits);
            if (row[6].integer() != counts[voucher])
                report(voucher, fmt::format("NROASIENTOS is {}, not {}", row[6].integer(), counts[voucher]));
            // What is left after the loop are lines whose voucher has no header.
            lines.erase(voucher);
        }
        for (const auto& [voucher, sums] : lines)
            report(voucher, "lines without a header");
    }

    // A line repeats its voucher's period, type, number and date.
    void checkLinesFollowTheirHeaders()
    {
        // In SQL a comparison with NULL is neither true nor false, so the dates need tests of
        // their own: two missing dates agree, and one missing date is a fault.
        for (const Row& row : db_.query(
                 "SELECT MCH.COMPANIA, MCH.MCPCNS, MCH.NROASIENTO FROM MCH JOIN MCP ON MCP.COMPANIA = "
                 "MCH.COMPANIA AND MCP.MCPCNS = MCH.MCPCNS WHERE MCH.ANO <> MCP.ANO OR MCH.MES <> MCP.MES OR "
                 "MCH.COMPROBANTE <> MCP.COMPROBANTE OR MCH.DOCUMENTO <> MCP.DOCUMENTO OR "
                 "COALESCE(MCH.FECHACTABLE, MCP.FECHACTABLE) IS NOT NULL AND (MCH.FECHACTABLE IS NULL OR "
                 "MCP.FECHACTABLE IS NULL OR MCH.FECHACTABLE <> MCP.FECHACTABLE)"))
            report(textsOf(row, 3), "a line unlike its header");
    }

    void checkMovements()
    {
        std::map<Texts, Sums> fed;
        for (const Row& row : db_.query("SELECT " + keyColumns + ", TIPO, VALOR FROM MCH")) {
            const Texts line = textsOf(row, keySize);
            // The line's own account joins those it feeds. As this is a set, an account that is
            // also listed as feeding itself gets the amount once.
            std::set<std::string> accounts = feeds_[{line[company], line[account]}];
            accounts.insert(line[account]);
            for (const std::string& fedAccount : accounts)
                fed[keyIn(fedAccount, line)].add(row[keySize], row[keySize + 1]);
        }

        // Adds the balances that no line feeds, with sums of 0, so that movements nobody made are
        // reported too.
        for (const auto& [key, balance] : balances_)
            fed.try_emplace(key);
        for (const auto& [key, sums] : fed) {
            compare(key, "DEBITOS", balanceOf(key).debits, sums.debits);
            compare(key, "CREDITOS", balanceOf(key).credits, sums.credits);
        }
    }

    // Every month from February to December that the closing date reaches, for every key that the year holds,
    // opens with the closing balance of the month before: a month that lacks the key's row opens at 0.
    // Month 13 holds the closing entries alone, and opens at 0.
    void checkOpenings()
    {
        std::map<Texts, std::set<std::string>> years; // the key without its period; its years
        for (const auto& [key, balance] : balances_) {
            if (key[month] == "13" && differ(balance.opening, 0))
                compare(key, "SALDOINICIAL", balance.opening, 0);
            // The year counts whichever month the row is of, so a key with a row in June alone is
            // checked from February on.
            years[withoutPeriod(key)].insert(key[year]);
        }
        for (const auto& [key, ofKey] : years) {
            for (const std::string& keyYear : ofKey) {
                for (int later = 2; later <= 12; ++later) {
                    Texts inMonth = withPeriod(key, keyYear, later);
                    // The months rise, so once one lies past the closing date the rest of the year
                    // does too.
                    if (!reached(inMonth))
                        break;
                    // If January opens at 100 with debits of 50 and credits of 30, February must
                    // open at 120. Should February have no row, that is a fault, and March is then
                    // expected to open at 0.
                    const Sums before = balanceOf(monthsLater(inMonth, -1));
                    compare(inMonth, "SALDOINICIAL", balanceOf(inMonth).opening,
                        before.opening + before.debits - before.credits);
                }
            }
        }
    }

    // No balance goes into a year that the company's periods do not reach.
    void checkYearsWithPeriods()
    {
        std::set<Texts> periods;
        for (const Row& row : db_.query("SELECT DISTINCT COMPANIA, ANO FROM CPC"))
            periods.insert(textsOf(row, 2));
        std::set<Texts> reported;
        for (const auto& [key, balance] : balances_)
            if (const Texts ofYear{key[company], key[year]};
                !periods.contains(ofYear) && reported.insert(ofYear).second)
                report(ofYear, "balances in a year without periods");
    }

    // Once a rebuild has opened next January (it holds rows), it opens with December's closing balance plus
    // month 13's movements, where the year before has either.
    void checkNextJanuaries()
    {
        // Both sets are by company and year, not by key: a single January row opens the year for
        // all keys of the company.
        std::set<Texts> opened;   // company, year
        std::set<Texts> yearEnds; // company, year
        for (const auto& [key, balance] : balances_) {
            if (key[month] == "01")
                opened.insert({key[company], key[year]});
            if (key[month] >= "12")
                yearEnds.insert({key[company], key[year]});
        }

        std::set<Texts> januaries;
        for (const auto& [key, balance] : balances_) {
            // Januaries that have a row are checked even if their own key had nothing at the end
            // of the year before; they must then open at 0.
            if (key[month] == "01" && yearEnds.contains({key[company], yearsLater(key, -1)[year]}))
                januaries.insert(key);
            // The other way round: a key with a December or month 13 must appear in an opened
            // January, and a missing row counts as 0.
            if (key[month] >= "12" && opened.contains({key[company], yearsLater(key, 1)[year]})) {
                Texts january = yearsLater(key, 1);
                january[month] = "01";
                januaries.insert(january);
            }
        }
        for (const Texts& january : januaries) {
            Texts before = yearsLater(january, -1);
            before[month] = "12";
            const Sums december = balanceOf(before);
            before[month] = "13";
            const Sums thirteen = balanceOf(before);
            // With December closing at 120 and credits of 20 in month 13, January opens at 100.
            // Month 13's own opening is left out, as checkOpenings wants it at 0.
            compare(january, "SALDOINICIAL", balanceOf(january).opening,
                december.opening + december.debits - december.credits + thirteen.debits - thirteen.credits);
        }
    }

    // A bank account's month opens with the closing of the one before it that has a row.
    void checkBankOpenings()
    {
        Texts account;
        Money closing = 0;
        // The order brings the months of an account together, oldest first, which the comparison
        // with the row before depends on.
        for (const Row& row : db_.query("SELECT COMPANIA, BANCO, SUCURSAL, CTA_BCO, ANO, MES, SALDOINICIAL, "
                                        "DEBITOS, CREDITOS FROM SBC ORDER BY 1, 2, 3, 4, 5, 6")) {
            const Money opening = row[6].real();
            // The first row of an account has nothing before it, so its opening is taken as given.
            if (textsOf(row, 4) == account)
                compare(textsOf(row, 6), "SALDOINICIAL", opening, closing);
            account = textsOf(row, 4);
            closing = opening + row[7].real() - row[8].real();
        }
    }

    void checkNumbers()
    {
        // A number may come back in another year, and in another month if INDMENSUAL is '1'. For
        // other types, or a type without a CBT row, the CASE gives NULL and the whole year forms
        // one group. Vouchers without a number are left out.
        for (const Row& row : db_.query(
                 "SELECT MCP.COMPANIA, MCP.COMPROBANTE, MCP.ANO, DOCUMENTO FROM MCP LEFT JOIN CBT ON "
                 "CBT.COMPANIA = MCP.COMPANIA AND CBT.COMPROBANTE = MCP.COMPROBANTE WHERE DOCUMENTO <> '' "
                 "GROUP BY 1, 2, 3, 4, CASE WHEN INDMENSUAL = '1' THEN MES END HAVING COUNT(*) > 1"))
            report(textsOf(row, 4), "number given twice");
    }

    // The key under which a line lands in an account: the dimensions that the account does not
    // carry are emptied, so lines that differ only in those add up in one balance.
    Texts keyIn(const std::string& fedAccount, Texts key) const
    {
        key[account] = fedAccount;
        for (std::size_t index = 0; index < indexNames.size(); ++index)
            if (!carried_.contains({key[company], fedAccount, indexNames[index]}))
                key[firstDimension + index].clear();
        return key;
    }

    static Texts monthsLater(Texts key, int months)
    {
        // Does not cross into another year: a month before "01" would come out as "00". The caller
        // starts at February.
        key[month] = fmt::format("{:02}", std::stoi(key[month]) + months);
        return key;
    }

    static Texts yearsLater(Texts key, int years)
    {
        key[year] = fmt::format("{:04}", std::stoi(key[year]) + years);
        return key;
    }

    // Whether the closing date reaches the month, which is not month 13. Without a date, every month is
    // reached.
    bool reached(const Texts& key) const
    {
        const auto closing = closingPeriods_.find(key[company]);
        // Texts of equal width compare like numbers: "202502" <= "202503".
        return closing == closingPeriods_.end() || key[year] + key[month] <= closing->second;
    }

    static Texts withoutPeriod(Texts key)
    {
        // Emptied rather than removed, so the other parts keep their positions and withPeriod can
        // fill these in again.
        key[year].clear();
        key[month].clear();
        return key;
    }

    static Texts withPeriod(Texts key, const std::string& inYear, int inMonth)
    {
        key[year] = inYear;
        key[month] = fmt::format("{:02}", inMonth);
        return key;
    }

    Sums balanceOf(const Texts& key) const
    {
        // Looks up without inserting, so that asking for a missing key adds no balance to the map
        // that the checks walk through.
        const auto found = balances_.find(key);
        return found == balances_.end() ? Sums() : found->second;
    }

    void compare(const Texts& where, const char* what, Money found, Money expected)
    {
        if (differ(found, expected))
            report(where, fmt::format("{} is {:.2f}, not {:.2f}", what, found, expected));
    }

    void report(const Texts& where, const std::string& fault)
    {
        // Gives, for instance, "01/A: TOTALDEBITO is 9.00, not 1000.50". An empty dimension shows
        // as two slashes in a row.
        faults_.push_back(fmt::format("{}: {}", fmt::join(where, "/"), fault));
    }

    Connection& db_;
    std::map<Texts, std::set<std::string>> feeds_;
    std::set<Texts> carried_; // company, account, index
    std::map<std::string, std::string> closingPeriods_;
    std::map<Texts, Sums> balances_;
    Texts faults_;
};

} // namespace

std::vector<std::string> audit(Connection& db)
{
    return Auditor(db).run();
}

} // namespace vorn
