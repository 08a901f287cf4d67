// Who may run what, and which controls and fields each group of users is kept from.
//
// Procedure identities and control names match in any case. One database serves one application, so the
// `application` that callers pass selects nothing.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vorn {

class Connection;
class Context;
struct SCCRecord;
struct WEXRecord;

struct Rights {
    bool A_ADI = false;     // to insert,
    bool A_MOD = false;     // change,
    bool A_BOR = false;     // delete
    bool A_VERONLY = false; // and view

    // Whatever rewrites rows that the user did not just make (numbers, marks, states, balances, totals, the
    // vouchers of a run) is for a user who may change them.
    bool mayChange() const { return A_MOD; }
};

// The rights that O_VERIFI left in the WEX flags.
Rights heldIn(const WEXRecord& WEX);

// Nothing when the user may not run the procedure. An unknown user may run none.
std::optional<Rights> rightsOf(Connection& db, std::string_view user, std::string_view identity);

// Whether the user may run the procedure. Leaves the user's rights on it in the WEX flags, each 1 or 0.
bool O_VERIFI(
    Context& context, std::string_view user, std::string_view application, std::string_view identity);

struct ControlRule {
    char SCCNOEJEC = ' '; // '1': the control is never to be used; '2': not while changing a record
    char SCCVER = ' ';    // 'D': it stays in sight

    bool disabled() const { return SCCNOEJEC == '1' && (SCCVER == 'D' || SCCVER == 'd'); }
    bool hidden() const { return SCCNOEJEC == '1' && !disabled(); }
    bool disabledOnChange() const { return SCCNOEJEC == '2' && SCCVER != ' '; }
};

ControlRule ruleOf(const SCCRecord& SCC);

// Whether any group has a rule for a control of the procedure.
bool LEERSPR(Context& context, std::string_view application, std::string_view identity);
ControlRule LEERSCC(Context& context, std::string_view application, std::string_view identity,
    std::string_view control, std::string_view group);

struct TableRule {
    bool hasFieldRules = false;
    bool byGroup = false; // otherwise the rules of the blank group hold for everybody
    bool refused = false; // the table's forms do not open
};

struct FieldRule {
    std::string prompt; // blank keeps the form's own
    bool disabled = false;
    bool optional = false;
    bool required = false;
    bool hidden = false;
    bool disabledOnChange = false;
};

TableRule LEERSFL(Context& context, std::string_view table);
FieldRule LEERSFC(Context& context, std::string_view table, std::string_view control, std::string_view group);

struct SecuredField {
    std::string NOMBRECAMPO; // ?VCT:FCIERRE
    std::string ARCHIVO;     // VCT
};

// The security editor, for these controls and fields of the procedure in WEX:PROCESO.
void WEX045(Context& context, const std::vector<std::string>& WEXQUEUECTL,
    const std::vector<SecuredField>& WEXQUEUECMP);

} // namespace vorn
