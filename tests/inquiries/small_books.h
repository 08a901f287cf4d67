// One small set of books for all the inquiries, with the awkward rows that the sample has not.
#pragma once

#include "support/user.h"

namespace vorn {

// Each fills its column to the last character.
inline constexpr auto longAccount = "130505000000000000000000000001";
inline constexpr auto longParty = "90000000000000000001";
inline constexpr auto longReference = "CONTRATO-2025-000017";

// Vouchers and lines are told by their ids. The rows are as each test needs them, not as posting would leave
// them. Whatever a test does, it fails if a procedure sends anything but a query.
class SmallBooks : public AtTheDesk {
protected:
    SmallBooks();
    ~SmallBooks() override;

    // Ends whatever is running first.
    void open(const std::string& procedure, Request request = Request::none);
    // Presses a "..." button, and takes the first row of its list that has this text in that column.
    void pick(const std::string& button, const std::string& header, const std::string& text);
    void pickMonth(const std::string& month) { pick("?CallLookup", "Mes", month); }
    void goTo(const std::string& list, const std::string& header, const std::string& text);

    Texts vouchers() { return user.column("?BROWSE:1", "Consecutivo"); }
    Texts lines(const std::string& list = "?LIST") { return user.column(list, "Nro Asiento"); }

private:
    void addSettings();
    void addAccounts();
    void addVouchers();
    void addCommitments();

    Texts writes_;
};

} // namespace vorn
