// The skeleton of every windowed procedure of the module: rights, security, hot keys, and the way it opens
// others.
//
// A procedure derives from it, names its tables, and declares its window in `layout`:
//
//     class PeriodStateList : public Procedure {
//         File<CPCRecord>& CPC = useTable();
//         BrowseClass periods_{*this, CPC};
//         Control layout() override;
//     };
#pragma once

#include "conventions/lookups.h"
#include "platform/classes/browse_class.h"
#include "suite/security.h"

namespace vorn {

class Procedure : public WindowManager {
public:
    Procedure(Context& context, std::string identity);

    Context& context;
    GLORecord& GLO;
    WEXRecord& WEX;
    Connection& db;

    // Becomes the buffer and file manager of whichever table it is assigned to.
    struct AnyTable {
        template <class Declared>
        operator File<Declared>&() const
        {
            return context.file<Declared>();
        }
        Context& context;
    };
    AnyTable useTable() const { return {context}; }

    // The user's rights on this procedure, whatever others have been checked since.
    const Rights& rights() const { return rights_; }

    // Opens another procedure as far as this window may: only to view when the user holds no right at all
    // here, and not at all when this window is itself only viewing.
    Response dispatch(const Callee& callee, Request request = Request::select);
    // Opens it with this very request.
    Response call(const Callee& callee, Request request = Request::select);

    // For Control::lookup. The key is primed with the user's company, `primes` and the entry; a value that is
    // found or chosen leaves its row in the buffer.
    enum class Opening { dispatched, direct };
    Lookup lookupIn(LookupTable table, std::vector<Link> primes = {}, Opening opening = Opening::dispatched);

    Control helpButton(std::string text = "Ayuda");

protected:
    // The procedure's own set-up, once the user's right is known and the window has been declared but before
    // it is shown. When it answers false, the window never appears.
    virtual bool prepare() { return true; }
    // Locks controls by the user's rights and the security rules. False refuses the whole window. A user
    // who may not change anything here finds every control that writes disabled, and the window open to be
    // looked at.
    virtual bool applySecurity();
    virtual std::vector<SecuredField> securedFields() const { return {}; }

    bool init() override;
    // False for a user who may not run this procedure.
    bool checkRights();

private:
    bool holdsAnyRight() const;
    std::vector<Control*> securedControls() const;
    void lockUpdateButtons(Role role, bool rightHeld);
    void lockWriters();
    void editSecurity();

    Rights rights_;
};

} // namespace vorn
