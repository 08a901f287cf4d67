// The run that turns the waiting movements of a warehouse and an inventory period into one voucher.
#pragma once

#include "conventions/report.h"

namespace vorn {

struct PostedLine {
    std::string account;
    std::string side;
    Amount value;
};

// An inventory document, with the lines of those of its movements that were posted.
struct PostedDocument {
    std::int64_t CNSMVI = 0;
    std::string number;
    std::string transaction; // code and description
    std::vector<PostedLine> lines;
};

struct PostedInventory {
    std::vector<PostedDocument> documents; // by id
    // Of the last movement.
    double quantity = 0;
    double unitCost = 0;
};

// Takes the movements of GLO:BODEGA in GLO:ANO1 and GLO:MES1 into a new voucher of the type GLO:COMPROBANTE
// in GLO:ANO_I and GLO:MES_I, whose number is left in GLO:NRODOCTO. When GLO:TP_CONT is "C" each movement is
// kept or undone on its own, and the number is kept only with the first movement kept; otherwise all is
// undone at the end, together with the removal of the voucher `replaced`, if one is named. The run log tells
// of every movement.
PostedInventory postInventory(ReportManager& report, const std::string& replaced = {});

// SQL conditions on MVM: the movements of that warehouse and inventory period that have a policy to be posted
// by, as far as "MVM:Cont_TRA" asks for one; and those that are neither posted nor invoiced.
std::string movementsOfThePeriod(Context& context);
inline constexpr std::string_view waitingMovements = "MCPCNS = '' AND CNSFCT = '' AND N_FACTURAV = ''";

// Takes away all that posting the voucher wrote: the voucher with its lines and balances, the commitments of
// its movements that nothing has been paid of, and the marks by which the movements wait no more. Needs the
// caller's transaction. Throws SqlError.
void removePosting(Procedure& window, const std::string& MCPCNS);

// RptContable, for a trial of posting again the movements of the voucher MCPCNS: the trial takes it away
// first, and undoes that with the rest.
Response tryPostingAgain(Context& context, const std::string& MCPCNS);

} // namespace vorn
