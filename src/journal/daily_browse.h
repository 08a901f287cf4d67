// The window "Movimientos Diarios" as far as it only reads: period, lists, searches and exports.
#pragma once

#include "journal/voucher_browse.h"
#include "platform/classes/query_list_class.h"
#include "suite/movements.h"

#include <optional>

namespace vorn {

class DailyBrowse : public VoucherBrowse {
public:
    DailyBrowse(Context& context, std::string identity);

protected:
    // What a browse that also writes adds.
    virtual Control restrictUpdate(Control button) { return button; }
    virtual Control numberButton();
    virtual std::vector<Control> printButtons() { return {}; }
    virtual std::vector<BrowseColumn> lineColumns();

    bool prepare() override;
    void dropSearches();
    // After its lines have changed.
    void refreshCurrentVoucher();

private:
    Control layout() override;
    std::vector<BrowseColumn> voucherColumns();
    void showHeaderStatus();
    void showBalanceStatus(bool force);
    void showStatus(const Movement& sums);
    void choosePeriod();
    void showWholePeriod();
    void searchDocument();
    std::string searches() const;
    void exportList(const BrowseClass& list, std::string title);

    QueryListClass query_;
    std::string documentSearch_;

    // Shows the current voucher's status once the lists have followed it.
    class BalanceStatus : public WindowComponent {
    public:
        explicit BalanceStatus(DailyBrowse& browse) : browse_(browse) { browse.addItem(*this); }
        void reset(bool force) override { browse_.showBalanceStatus(force); }

    private:
        DailyBrowse& browse_;
    };
    std::optional<std::string> statusOf_; // the voucher whose lines these are
    Movement linesOfCurrent_;
    BalanceStatus balanceStatus_{*this};
};

} // namespace vorn
