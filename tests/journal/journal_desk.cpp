/*
 * Drives the journal's forms by typed entries, keys and button presses, so that stories share one
 * way to a month, a voucher header and its lines. What a story leaves in the database is audited
 * once the desk's own teardown is done.
 */
#include "journal/journal_desk.h"

#include <fstream>
#include <sstream>

namespace vorn {

void openPeriod(User& user, int month, const std::string& browse)
{
    user.run(browse);
    choosePeriod(user, month);
}

void choosePeriod(User& user, int month)
{
    user.key("F2");
    user.row("?BROWSE:1", month);
    user.key("Enter");
}

void enterHeader(User& user, const std::string& type)
{
    user.press("?Insert:2");
    user.type("?MCP:COMPROBANTE", type);
    user.press("?OK");
}

void fillLine(User& user, const Typing& columns)
{
    for (const auto& [column, text] : columns)
        user.type("?MCH:" + column, text);
}

void enterLines(User& user, const std::vector<std::array<std::string, 3>>& lines)
{
    // Insert is pressed once: after each OK the loop types straight into the next line form, and
    // the Escape below closes the one left over.
    user.press("?Insert");
    for (const auto& [account, side, amount] : lines) {
        fillLine(user, {{"CUENTA", account}, {"VALOR", amount}});
        user.choose("?MCH:TIPO", side);
        user.press("?OK");
    }
    user.key("Escape");
}

std::string shownLog(User& user)
{
    const Texts files = user.opened();
    // Another count comes back as text, so a failed comparison tells how many files there were.
    if (files.size() != 1)
        return std::to_string(files.size()) + " files opened";
    return (std::ostringstream() << std::ifstream(files[0]).rdbuf()).str();
}

void JournalDesk::TearDown()
{
    AtTheDesk::TearDown();
    EXPECT_THAT(audit(db), testing::IsEmpty());
}

void JournalDesk::setParameter(const std::string& name, const std::string& value)
{
    // Deleting first leaves one row for the name, set before or not.
    db.execute("DELETE FROM VSV WHERE IDVARIABLE = ?", {name});
    add("VSV", "IDVARIABLE,DATO", {{name, value}});
}

} // namespace vorn
