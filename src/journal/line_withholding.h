// The withholding fields of a line form: concept, base and rate, and the amount that follows from them.
#pragma once

#include "conventions/procedure.h"
#include "dictionary/accounts.h"
#include "dictionary/third_parties.h"
#include "dictionary/vouchers.h"

namespace vorn {

class LineWithholding {
public:
    // `roundsToUnits` is "MCH:RoundMCH" as the form read it when it started.
    LineWithholding(Procedure& form, const bool& roundsToUnits) : form_(form), roundsToUnits_(roundsToUnits)
    {
    }

    Control conceptEntry();
    Control baseEntry(std::string prompt);
    Control rateEntry(std::string prompt);

    // Opens the fields for an account with withholding, and empties them for one without.
    void setUp(const CUERecord& account);
    // The account's own concept and its rate.
    void takeDefaults(const CUERecord& account);

private:
    Control usedByAccount(Control entry);
    void takeConcept();
    void chooseConcept();
    void computeIfChanged();
    void compute();
    void remember();

    Procedure& form_;
    const bool& roundsToUnits_;
    File<MCHRecord>& MCH = form_.useTable();
    File<RETRecord>& RET = form_.useTable();
    bool applies_ = false;
    // As last handled: typing the same value again must not replace an amount that was corrected by hand.
    std::string concept_;
    double base_ = 0;
    double rate_ = 0;
};

} // namespace vorn
