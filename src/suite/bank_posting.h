// Posting bank movements to the bank balances.
#pragma once

#include "platform/runtime/amount.h"

#include <map>
#include <set>
#include <string>
#include <tuple>

namespace vorn {

class Connection;
class Context;
struct MBCRecord;

// Bank, branch and number.
using BankAccount = std::tuple<std::string, std::string, std::string>;
using BankAccounts = std::set<BankAccount>;

// All those of BCT. Throws SqlError.
BankAccounts readBankAccounts(Connection& db);

// Opens every month, from the company's `year` and `month` on, of the accounts that `accounts` names (a
// condition on SBC that begins with AND, or nothing for all) with the closing of the month before it. An
// account's first month keeps its opening. Throws SqlError.
void carryBankOpenings(Context& context, std::string_view company, std::string_view year,
    std::string_view month, std::string_view accounts);

// Takes any number of movements and writes their balances once.
class BankPosting {
public:
    BankPosting(Context& context, const BankAccounts& QBCT) : context_(context), QBCT(QBCT) {}

    // Adds the movement to the debits or credits of its account and period. One whose account is not in QBCT
    // gets a line in the run log instead.
    void OCONTROLBCO(const MBCRecord& MBC);
    // Creates the rows of SBC that are missing. All or nothing; throws SqlError.
    void save();

private:
    using BalanceKey = std::tuple<std::string, std::string, std::string, BankAccount>; // company, year, month
    struct Sides {
        Amount debits;
        Amount credits;
    };

    Context& context_;
    const BankAccounts& QBCT;
    std::map<BalanceKey, Sides> unsaved_;
};

} // namespace vorn
