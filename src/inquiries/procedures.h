// The exported inquiries. None of them writes a row; those that can select leave the chosen row in its
// buffer.
#pragma once

#include "dictionary/context.h"

namespace vorn {

// Accounts, their balances, and the lines behind each balance. While RANGOPERIODO is set, only the balances
// from GLO:ANO and GLO:MES to GLO:ANO1 and GLO:MES1.
Response SlcCUESAC(Context& context);
// Asks for that range, and opens SlcCUESAC on it.
Response winSlcCPC(Context& context);
// Accounts and their balances. Can select an account.
Response SlcCUESaldos(Context& context);
// Detail accounts and their lines.
Response SlcMCH(Context& context);

// The vouchers of a period and their lines: all, the unbalanced, those of a reference, those of a third
// party.
Response SlcMCP(Context& context);
Response SlcMCPdesc(Context& context);
Response SlcMCPreferencia(Context& context);
Response SlcMCPTercero(Context& context);
// The same, opened on the period in GLO:ANO and GLO:MES. Can select a voucher.
Response SlcMCPRec(Context& context);

// Selection lists across all companies: vouchers with their references, accounts, vouchers.
Response SlcMCPR(Context& context);
Response SelectCUE(Context& context);
Response SelectMCP(Context& context);

// The lines of the voucher in the MCP buffer that answer a query.
Response SlcMCPCla(Context& context);
// The vouchers of a period that answer a query.
Response SlcMCPClaCOPIA(Context& context);
// Open commitments and their instalments. Can select a commitment.
Response SlcFCT(Context& context);

} // namespace vorn
