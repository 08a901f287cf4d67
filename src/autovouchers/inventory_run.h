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
// undone at the end. The run log tells of every movement.
PostedInventory postInventory(ReportManager& report);

// SQL conditions on MVM: the movements of that warehouse and inventory period that have a policy to be posted
// by, as far as "MVM:Cont_TRA" asks for one; and those that are neither posted nor invoiced.
std::string movementsOfThePeriod(Context& context);
inline constexpr std::string_view waitingMovements = "MCPCNS = '' AND CNSFCT = '' AND N_FACTURAV = ''";

// Lets the movements of a voucher that is being removed wait again. Throws SqlError.
void releaseMovements(Context& context, std::string_view MCPCNS);

} // namespace vorn
