// The window "Movimientos Diarios" as far as it only reads: period, lists, searches and exports.
#pragma once

#include "journal/voucher_browse.h"
#include "platform/classes/query_list_class.h"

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

private:
    Control layout() override;
    std::vector<BrowseColumn> voucherColumns();
    void showBalanceStatus();
    void choosePeriod();
    void showWholePeriod();
    void searchDocument();
    std::string searches() const;
    void exportList(const BrowseClass& list, std::string title);

    QueryListClass query_;
    std::string documentSearch_;
};

} // namespace vorn
