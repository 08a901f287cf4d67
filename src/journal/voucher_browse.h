// What the three journal browses share: a period's vouchers, and under them the lines of the current one.
#pragma once

#include "conventions/period_lookup.h"
#include "dictionary/accounts.h"
#include "journal/header_form.h"

namespace vorn {

class VoucherBrowse : public Procedure {
protected:
    struct Locals : Record {
        VORN_RECORD(Locals, "LOC");
        VORN_TEXT(ANO, 4);
        VORN_TEXT(MES, 2);
        VORN_TEXT(TP_DOCTO, 1); // what DOCUMENTO is looked for in
        VORN_TEXT(DOCUMENTO, 20);
        VORN_TEXT(NOMCUENTA, 80);
        VORN_TEXT(DESCUADRE, 40);
        VORN_REAL(VR_DESCUADRE);
        VORN_TEXT(DSC, 40); // what is being done
    };

    // Whether the browse has a period of its own, or shows and sets the working one.
    enum class Period { own, working };
    VoucherBrowse(Context& context, std::string identity, Period period);

    Control periodRow(Action choose);
    // The captions of the sheet that sorts the vouchers.
    struct SortCaptions {
        std::string byType;
        std::string byBatch;
        std::string byDate;
        std::string typePrompt;
    };
    Control voucherSheet(const SortCaptions& captions, Control documentSearch);
    Control lineSheet(std::string accountPrompt);
    // Each with the conditions that `restrict` adds.
    using Restriction = std::function<Control(Control)>;
    std::vector<Control> voucherButtons(const Restriction& restrict);
    std::vector<Control> lineButtons(const Restriction& restrict);

    // A voucher whose type is changed takes a number of its new type at once, and its lines follow.
    Response updateHeader(Request request);
    // Whether the period chosen takes work, as its row in the CPC buffer and the closing date read with it
    // have it.
    bool takesWork() const;

    Locals LOC;
    TextField& year_;
    TextField& month_;
    File<MCPRecord>& MCP = useTable();
    File<MCHRecord>& MCH = useTable();
    File<CPCRecord>& CPC = useTable();
    File<CBTRecord>& CBT = useTable();
    File<CUERecord>& CUE = useTable();
    PeriodLookup period_;
    BrowseClass vouchers_{*this, MCP};
    BrowseClass lines_{*this, MCH};
};

} // namespace vorn
