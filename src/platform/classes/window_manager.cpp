/*
 * Carries a window from opening to answer. `run` has `init` build the model, then `ask` loops:
 * components are reset, the focus is settled, the state goes to the screen, and the input that
 * comes back is handled. All of this runs under `guarded`, which tells the user of refused saves
 * and database errors. The loop watches only `response_`, so an action closes the window by
 * setting it and returning.
 */
#include "platform/classes/window_manager.h"

#include "platform/runtime/text.h"

#include <cassert>
#include <utility>

namespace vorn {
namespace {

// The failures that have words of their own, whatever statement met them.
std::optional<ErrorMessage> knownCause(const SqlError& error)
{
    switch (error.kind()) {
    case SqlError::Kind::duplicateKey:
        return ErrorMessage::duplicateKey;
    case SqlError::Kind::busy:
        return ErrorMessage::tablesBusy;
    case SqlError::Kind::connectionLost:
        return lostConnectionMessage(error);
    default:
        // Empty leaves the choice to the caller: `reportWriteFailure` falls back to writeFailed,
        // while `guarded` stops the screen with the error's own text.
        return {};
    }
}

// A lost connection is told with why, and whether the change may have been kept.
std::string_view detailOf(const SqlError& error, std::optional<ErrorMessage> cause)
{
    return !cause || error.kind() == SqlError::Kind::connectionLost ? error.what() : "";
}

} // namespace

WindowManager::WindowManager(RuntimeContext& context, std::string identity)
    : context_(context), identity_(std::move(identity)), id_(context.nextWindowId()),
      request_(std::exchange(context.GlobalRequest, Request::none))
{
    context.GlobalResponse = Response::none;
}

WindowManager::~WindowManager()
{
    // `run` has normally closed it already; this serves a window that was never run, or whose
    // `run` was left by an exception that `guarded` does not catch.
    context_.screen.close(id_);
}

Response WindowManager::run()
{
    guarded([this] {
        if (init())
            ask();
    });
    // Still none when `init` answered false or a failure cut the work short.
    if (response_ == Response::none && !answersNothing_)
        response_ = Response::cancelled;
    context_.screen.close(id_);
    kill();
    // Stored last, because every window constructed in the meantime clears GlobalResponse.
    return context_.GlobalResponse = response_;
}

bool WindowManager::init()
{
    model_ = std::make_unique<WindowModel>(layout(), context_.translator);
    return true;
}

void WindowManager::ask()
{
    while (response_ == Response::none) {
        guarded([this] { reset(); });
        // Follows the reset, which may have hidden or disabled the focused control, and precedes
        // `state`, which names the focus.
        model_->settleFocus();
        const Input input = context_.screen.wait(state());
        // Cleared once sent, so it holds for one drawing, but before the event, so that a value
        // set there lasts until the next.
        unfold_ = false;
        guarded([&] { takeEvent(input); });
    }
}

void WindowManager::kill()
{
    for (WindowComponent* component : components_)
        component->kill();
}

void WindowManager::alert(Keystroke key, std::string keyName, std::string purpose, Action action)
{
    alerts_.push_back({std::move(key), std::move(keyName), std::move(purpose), std::move(action)});
}

Control& WindowManager::control(std::string_view name) const
{
    Control* found = model_->find(name);
    assert(found && "the window declares no control of this name");
    return *found;
}

void WindowManager::select(Control& control)
{
    model_->setFocus(control);
    focusWasSelected_ = true;
}

void WindowManager::setResponse(Response response)
{
    response_ = response;
}

void WindowManager::setCaption(std::string caption)
{
    // Id 1 is the window itself, as the model numbers its controls from 1 with the root first.
    model_->byId(1)->look.text = std::move(caption);
}

void WindowManager::reset(bool force)
{
    for (WindowComponent* component : components_)
        component->reset(force);
}

WindowState WindowManager::state() const
{
    // "Vorn1:BrwMCP" gives "BrwMCP". Without a colon, `find` answers npos, adding 1 wraps to 0,
    // and the whole identity is kept.
    WindowState state{.id = id_, .procedure = identity_.substr(identity_.find(':') + 1), .action = action_};
    state.focus = model_->focus() ? (*model_->focus())->look.id : 0;
    state.unfold = unfold_;
    state.root = model_->state(typed_);
    state.caption = std::exchange(state.root.text, {});
    return state;
}

void WindowManager::redraw()
{
    context_.screen.show(state());
    lastRedraw_ = std::chrono::steady_clock::now();
}

void WindowManager::redrawProgress()
{
    // With a call every 10 ms, one drawing is followed by the next at 50 ms, and the four calls
    // between only leave a drawing owed.
    if (std::chrono::steady_clock::now() - lastRedraw_ >= std::chrono::milliseconds(50))
        redraw();
    else
        context_.oweDrawing(id_, [this] { redraw(); });
}

void WindowManager::message(std::string text, std::string caption, MessageIcon icon) const
{
    context_.screen.message({std::move(text), std::move(caption), icon});
}

void WindowManager::refuseField(Control& control, std::string text, std::string caption, MessageIcon icon)
{
    select(control);
    // Needed because `ask` draws again only after the action has returned; the message would
    // otherwise stand over the old focus.
    redraw();
    message(std::move(text), std::move(caption), icon);
}

void WindowManager::refuseMissing(Control& control)
{
    select(control);
    redraw();
    throwMessage(ErrorMessage::fieldRequired,
        plainText(control->look.prompt.empty() ? control->look.tip : control->look.prompt));
}

void WindowManager::throwMessage(ErrorMessage message, std::string_view detail) const
{
    context_.errors.throwMessage(context_.screen, identity_, message, detail);
}

void WindowManager::reportWriteFailure(const SqlError& error) const
{
    const auto cause = knownCause(error);
    throwMessage(cause.value_or(ErrorMessage::writeFailed), detailOf(error, cause));
}

void WindowManager::tellRefusal(const SaveRefused& refusal) const
{
    if (refusal.caption().empty())
        throwMessage(ErrorMessage::saveRefused, refusal.what());
    else
        message(refusal.what(), refusal.caption(), refusal.icon());
}

void WindowManager::guarded(const Action& step) const
{
    try {
        step();
    } catch (const SaveRefused& refusal) {
        tellRefusal(refusal);
    } catch (const SqlError& error) {
        if (const auto cause = knownCause(error))
            throwMessage(*cause, detailOf(error, cause));
        else
            context_.screen.stop(error.what());
    }
}

std::vector<std::pair<std::string, std::string>> WindowManager::helpTopics() const
{
    std::vector<std::pair<std::string, std::string>> topics;
    for (const Control* declared : model_->controls()) {
        const Control& control = *declared;
        const ControlState& look = control->look;
        const std::string caption = plainText(look.prompt.empty() ? look.text : look.prompt);
        if (!control.visible() || control.isSideButton() || caption.empty())
            continue;
        // A key's name is listed with the tip, or with the caption for want of one; a control
        // without a key needs a tip to be listed at all.
        if (!control->keyName.empty())
            topics.emplace_back(control->keyName, look.tip.empty() ? caption : look.tip);
        else if (!look.tip.empty())
            topics.emplace_back(caption, look.tip);
    }
    for (const Alert& alert : alerts_)
        topics.emplace_back(alert.keyName, alert.purpose);
    return topics;
}

} // namespace vorn
