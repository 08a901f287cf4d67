// The eleven dimension fields of a line form: which the account opens, what they may hold, what one implies.
#pragma once

#include "conventions/procedure.h"
#include "dictionary/dimensions.h"
#include "dictionary/third_parties.h"

namespace vorn {

class LineDimensions {
public:
    // What the two line forms do differently.
    struct Manner {
        std::string costCentrePrompt;
        std::string departmentPrompt;
        Picture description;
        Callee thirdPartyList;
        bool unknownNitOpensList = false; // otherwise it is refused without a word
    };

    LineDimensions(Procedure& form, Manner manner);

    std::vector<Control> entries();
    // Opens the dimensions that the account carries, and blanks the line's others.
    void setUp(std::string_view account);
    bool accountCarriesAny() const { return carriesAny_; }

private:
    struct Descriptions : Record {
        VORN_RECORD(Descriptions, "LOC");
        VORN_TEXT(DSCCCOSTO, 35);
        VORN_TEXT(DSCTERCERO, 35);
        VORN_TEXT(DSCUBICACION, 35);
        VORN_TEXT(DSCPRODUCTO, 35);
        VORN_TEXT(DSCAREA, 35);
        VORN_TEXT(DSCDPTO, 35);
        VORN_TEXT(DSCGRUPO, 35);
        VORN_TEXT(DSCSUBGRUPO, 35);
        VORN_TEXT(DSCSECCION, 35);
        VORN_TEXT(DSCSUCURSAL, 35);
        VORN_TEXT(DSCPROYECTOS, 35);
    };

    struct Slot {
        std::string index;
        TextField& description;
        std::string prompt;
        Picture picture;
        std::string button;
        std::string tip;
        TextField* value = nullptr;
        bool open = false;
    };

    Control entryOf(Slot& slot);
    Control withThirdPartyLookup(Control entry);
    bool readThirdParty();
    Slot* slotOf(std::string_view index);
    void describe(Slot& slot);
    void applyDefaults(const Slot& parent);

    Procedure& form_;
    const Manner manner_;
    File<MCHRecord>& MCH = form_.useTable();
    File<PRORecord>& PRO = form_.useTable();
    Descriptions LOC;
    std::vector<Slot> slots_;
    bool carriesAny_ = false;
    // The third party that the line had, or got from the hierarchy: it may be a party's code instead of its
    // NIT.
    std::string givenThirdParty_;
};

} // namespace vorn
