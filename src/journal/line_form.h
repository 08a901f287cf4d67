// What the two forms of a voucher line share: the account and all that follows from it, and the save.
#pragma once

#include "conventions/form.h"
#include "journal/line_dimensions.h"
#include "journal/line_withholding.h"

#include <optional>

namespace vorn {

class LineForm : public Form {
protected:
    // `roundsToUnits` is the journal's "MCH:RoundMCH", when a journal opens the form; otherwise the form
    // reads it when it starts.
    LineForm(Context& context, std::string identity, LineDimensions::Manner manner,
        std::optional<bool> roundsToUnits = {});

    std::vector<Control> accountAndName();
    Control sideList(std::string prompt);
    Control amountEntry(Picture picture);
    Control detailEntry();
    std::vector<Control> referenceEntries();
    Control closingButtons();

    // An override first puts into the buffer whatever the new line is a copy of.
    void primeFields() override;
    bool prepare() override;
    bool prepareSave() override;
    // The user has entered a detail account, which stands in the CUE buffer.
    virtual void takeDetailAccount();

    File<MCHRecord>& MCH = useTable();
    File<MCPRecord>& MCP = useTable();
    File<CUERecord>& CUE = useTable();
    // "MCH:RoundMCH", the journal's or read when the form starts.
    bool roundsToUnits_ = false;
    LineWithholding withholding_{*this, roundsToUnits_};
    LineDimensions dimensions_;

private:
    struct Locals : Record {
        VORN_RECORD(Locals, "LOC");
        VORN_TEXT(NOMCUENTA, 60);
    };

    void save() override;
    bool takesLines();
    void takeAccount();
    void setUpAccount();
    void takeHeaderReferences();

    Locals LOC;
    const MCHRecord MCHANTERIOR = MCH;
    const std::optional<bool> journalRounds_;
};

// FrmMCH as a journal opens it: with the "MCH:RoundMCH" that the journal read when it started, so that all
// its vouchers are totalled alike however the setting changes meanwhile.
Response FrmMCH(Context& context, const MCHRecord& GRPMCH, bool roundsToUnits);

} // namespace vorn
