// An accountant at the journal of the sample company.
#pragma once

#include "support/auditor.h"
#include "support/user.h"

namespace vorn {

using Typing = std::vector<std::pair<std::string, std::string>>;

// Opens one of the journal browses on a month of 2025.
void openPeriod(User& user, int month, const std::string& browse = "BrwMCP");
void choosePeriod(User& user, int month);
// Leaves the new voucher current.
void enterHeader(User& user, const std::string& type);
// Into the line form that is open: `columns` are of MCH.
void fillLine(User& user, const Typing& columns);
// Each line is account, side and amount. The form is left by Escape.
void enterLines(User& user, const std::vector<std::array<std::string, 3>>& lines);
// The text of the one file that was opened for the user since the last call.
std::string shownLog(User& user);

class JournalDesk : public AtTheDesk {
protected:
    JournalDesk() { loadSample(); }

    // Every story leaves sound books.
    void TearDown() override;
    void setParameter(const std::string& name, const std::string& value);
};

} // namespace vorn
