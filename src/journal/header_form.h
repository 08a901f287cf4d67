// The form of a voucher's header.
#pragma once

#include "conventions/form.h"
#include "dictionary/ledger_settings.h"
#include "dictionary/third_parties.h"
#include "dictionary/vouchers.h"
#include "suite/ledger_period.h"

namespace vorn {

class HeaderForm : public Form {
public:
    // Whether a voucher whose type is changed gets a number of its new type, in the same transaction.
    enum class OnTypeChange { keepNumber, renumber };

    HeaderForm(Context& context, std::string year, std::string month, OnTypeChange onTypeChange);

private:
    Control layout() override;
    Control agreementGroup();
    void primeFields() override;
    bool prepare() override;
    LedgerPeriod period() const;
    bool checkDate();
    bool prepareSave() override;
    void save() override;
    void reportRefusal(const SaveRefused& refusal) override;

    const std::string year_;
    const std::string month_;
    const OnTypeChange onTypeChange_;
    File<MCPRecord>& MCP = useTable();
    File<CPCRecord>& CPC = useTable();
    File<CBTRecord>& CBT = useTable();
    File<CPTVRecord>& CPTV = useTable();
    const std::string typeAsRead_ = MCP.COMPROBANTE;
    bool agreementsInUse_ = false;
    bool batchesDefined_ = false;
};

} // namespace vorn
