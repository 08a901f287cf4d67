// What the two forms of a voucher line share: the account and all that follows from it, and the save.
#pragma once

#include "conventions/form.h"
#include "journal/line_dimensions.h"
#include "journal/line_withholding.h"

namespace vorn {

class LineForm : public Form {
protected:
    LineForm(Context& context, std::string identity, LineDimensions::Manner manner);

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
    // "MCH:RoundMCH", read when the form starts.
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
};

} // namespace vorn
