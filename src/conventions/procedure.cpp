/*
 * Gives windows their security, their calls to other procedures and their lookups. init runs in a
 * fixed order: the rights are checked before the base opens anything, then the keys are set, then
 * applySecurity locks the controls, and prepare comes last. The rights read at the start go on to
 * decide which update buttons show and what dispatch may ask for. Lookups open their lists through
 * dispatch or call, and the request travels in GlobalRequest.
 */
#include "conventions/procedure.h"

#include "platform/classes/keys.h"
#include "suite/help.h"
#include "suite/pick_list.h"

#include <algorithm>

namespace vorn {

Procedure::Procedure(Context& context, std::string identity)
    : WindowManager(context, std::move(identity)), context(context), GLO(context.GLO), WEX(context.WEX),
      db(context.db)
{
}

bool Procedure::init()
{
    if (!checkRights()) {
        answerNothing();
        return false;
    }
    if (!WindowManager::init())
        return false;
    alert(keys::altFunction(11), "Alt+F11", "Esta ayuda", [this] { O_TRAERTF(*this); });
    alert(keys::altFunction(12), "Alt+F12", "Seguridad de esta ventana", [this] { editSecurity(); });
    // When applySecurity answers false, prepare does not run and init fails; Form does this for a
    // table whose rule refuses the user.
    return applySecurity() && prepare();
}

bool Procedure::checkRights()
{
    WEX.PROCESO = identity();
    if (!O_VERIFI(context, WEX.USUARIO, WEX.APLICACION, identity()))
        return false;
    // A copy of what the check left in WEX, so that a later check for another procedure, like the
    // one in editSecurity, does not alter this window's rights.
    rights_ = heldIn(WEX);
    return true;
}

bool Procedure::holdsAnyRight() const
{
    return rights_.A_ADI || rights_.A_MOD || rights_.A_BOR || rights_.A_VERONLY;
}

// Serves both applySecurity and editSecurity, so the controls offered for a rule are the same ones
// to which rules are applied.
std::vector<Control*> Procedure::securedControls() const
{
    std::vector<Control*> secured = model().controls();
    std::erase_if(secured, [](const Control* control) { return !(*control)->secured; });
    return secured;
}

bool Procedure::applySecurity()
{
    if (LEERSPR(context, WEX.APLICACION, identity())) {
        for (Control* secured : securedControls()) {
            Control& control = *secured;
            const ControlRule rule =
                LEERSCC(context, WEX.APLICACION, identity(), control->look.name, WEX.GRUPO);
            // Or-ed in, so that a rule can add a lock but cannot lift one that is already set.
            control->lock.hidden |= rule.hidden();
            control->lock.disabled |=
                rule.disabled() || (rule.disabledOnChange() && request() == Request::change);
        }
    }
    // Has to follow the rules above, because lockUpdateButtons looks for buttons that a rule has
    // hidden.
    lockUpdateButtons(Role::insert, rights_.A_ADI);
    lockUpdateButtons(Role::change, rights_.A_MOD);
    lockUpdateButtons(Role::remove, rights_.A_BOR);
    lockWriters();
    return true;
}

void Procedure::lockWriters()
{
    if (rights_.mayChange())
        return;
    for (Control* declared : model().controls()) {
        // Tests the action each time the condition is evaluated rather than now, so a control that
        // writes only in some states stays usable in the others.
        if (Control& control = *declared; control->writes)
            control->enabledWhen.push_back([writesNow = control->writes] { return !writesNow(); });
    }
}

// A user with no right at all keeps the buttons, whose forms then open to view. An action that a rule hides
// in one list of the window is switched off in its other lists too.
void Procedure::lockUpdateButtons(Role role, bool rightHeld)
{
    // Settled before the loop, which hides buttons itself; those would otherwise be taken for
    // hidden by a rule.
    const bool hiddenByRule = model().find(
        [role](const Control& control) { return control->role == role && control->lock.hidden; });
    for (Control* declared : model().controls()) {
        if (Control& control = *declared; control->role == role) {
            // A user who holds A_ADI alone keeps the insert button and loses those for change and
            // remove.
            control->lock.hidden |= holdsAnyRight() && !rightHeld;
            control->lock.disabled |= hiddenByRule;
        }
    }
}

void Procedure::editSecurity()
{
    const Button answer = context.screen.message(
        {.text = "Define Seguridad en vorn1\n para el Procedimiento :\n ? " + identity(),
            .caption = "VORN1 VERSION " + WEX.CNFOPCION,
            .icon = MessageIcon::information,
            .buttons = {Button::yes, Button::cancel},
            .defaultButton = Button::cancel});
    if (answer != Button::yes)
        return;
    // WEX is shared, and a procedure opened in the meantime has put its own name here in
    // checkRights.
    WEX.PROCESO = identity();
    if (!O_VERIFI(context, WEX.USUARIO, WEX.APLICACION, "WEX045"))
        return;
    std::vector<std::string> WEXQUEUECTL;
    for (const Control* control : securedControls())
        WEXQUEUECTL.push_back((*control)->look.name);
    WEX045(context, WEXQUEUECTL, securedFields());
}

// A window that only views starts nothing and answers as if the user had cancelled. For a user
// without any right, whatever was asked for becomes a view.
Response Procedure::dispatch(const Callee& callee, Request request)
{
    if (this->request() == Request::view)
        return Response::cancelled;
    return call(callee, holdsAnyRight() ? request : Request::view);
}

Response Procedure::call(const Callee& callee, Request request)
{
    redraw();
    // Set right before the call, since the callee takes its request from here.
    context.GlobalRequest = request;
    return callee(context);
}

// The Lookup is used after this function has returned, so its actions hold copies of the table and
// the primes. The window and the record buffers they refer to must last as long as the Lookup
// does.
Lookup Procedure::lookupIn(LookupTable table, std::vector<Link> primes, Opening opening)
{
    const auto prime = [this, table, primes](const Field& entry) {
        Record& buffer = table.file.buffer();
        // Later values win: a link on the company column would replace the user's company, and the
        // typed code, set last, would replace a link on the code column.
        if (Field* company = companyColumn(buffer))
            *company = GLO.CIAUSR;
        for (const Link& link : primes)
            buffer.field(buffer.layout().position(link.field.column().name)) = link.equals;
        table.code = entry;
    };
    const auto find = [table, prime](const Field& entry) {
        prime(entry);
        return table.file.lookupByKey(table.key);
    };
    const auto choose = [this, table, prime, opening](Field& entry) {
        prime(entry);
        // Any answer but completed leaves the entry untouched, although the buffer has been primed
        // by then.
        if ((opening == Opening::direct ? call(table.list) : dispatch(table.list)) != Response::completed)
            return false;
        entry = table.code;
        return true;
    };
    return {find, choose};
}

Control Procedure::helpButton(std::string text)
{
    return button("?Help", std::move(text), [this] { O_TRAERTF(*this); })
        .as(Role::help)
        .icon("Ayuda.ico")
        .key(keys::function(1), "F1");
}

} // namespace vorn
