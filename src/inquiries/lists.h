// What the lists of several inquiries have in common.
#pragma once

#include "dictionary/accounts.h"
#include "dictionary/vouchers.h"
#include "platform/classes/browse_class.h"

namespace vorn {

using Columns = std::vector<BrowseColumn>;

// The groups of columns, left to right.
Columns sideBySide(std::initializer_list<Columns> groups);

// Company, code, name, kind and mnemonic.
Columns accountColumns(const CUERecord& CUE);
// Debits and credits.
Columns totalColumns(const MCPRecord& MCP);
// A voucher among those of its period, from its number on.
Columns voucherColumns(const MCPRecord& MCP);
// What a line among those of its voucher begins with.
Columns lineColumns(const MCHRecord& MCH);

// Limits a list of vouchers to the period that a record holds at each reading.
template <class Period>
void followPeriod(BrowseClass& vouchers, const MCPRecord& MCP, const Period& period)
{
    vouchers.addRange({MCP.COMPANIA, period.COMPANIA});
    vouchers.addRange({MCP.ANO, period.ANO});
    vouchers.addRange({MCP.MES, period.MES});
}

// Limits a list of lines to the voucher in the buffer.
void followVoucher(BrowseClass& lines, const MCHRecord& MCH, const MCPRecord& MCP);

// Filters. An empty one lets every row through.
inline constexpr const char* noRows = "1 = 0";
std::string allOf(std::vector<std::string> conditions);
// On MCP: the voucher has a line, one that meets the condition if there is one.
std::string hasLine(const std::string& condition = {});

} // namespace vorn
