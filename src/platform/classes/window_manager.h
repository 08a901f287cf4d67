// Runs one window: opens what `layout` declares, turns the user's inputs into its checks and actions, closes
// it.
#pragma once

#include "platform/classes/error_class.h"
#include "platform/classes/runtime_context.h"
#include "platform/classes/window_model.h"

namespace vorn {

class SaveRefused;

// Something that lives in a window and must keep up with it, such as a list of a table's rows.
class WindowComponent {
public:
    // After every input; with `force`, whether or not anything it depends on has changed.
    virtual void reset(bool force) = 0;
    virtual void kill() {}

protected:
    ~WindowComponent() = default;
};

class WindowManager {
public:
    // Takes its request from GlobalRequest and clears that and GlobalResponse. `identity` is "Vorn1:BrwMCP".
    WindowManager(RuntimeContext& context, std::string identity);
    WindowManager(const WindowManager&) = delete;
    WindowManager& operator=(const WindowManager&) = delete;
    virtual ~WindowManager();

    // Returns when the window has closed. The answer is also left in GlobalResponse.
    Response run();

    RuntimeContext& runtime() const { return context_; }
    const std::string& identity() const { return identity_; }
    Request request() const { return request_; }
    Response response() const { return response_; }

    // Components are reset in the order added: a list before those that follow its current row.
    void addItem(WindowComponent& component) { components_.push_back(&component); }
    // A key that the window answers wherever the focus is. The name and purpose are for the help.
    void alert(Keystroke key, std::string keyName, std::string purpose, Action action);

    Control& control(std::string_view name) const;
    Control& control(const Field& field) const { return control("?" + field.name()); }
    // Puts the focus there, in place of wherever the present input would have taken it.
    void select(Control& control);
    // As a click would. False when the button is hidden or disabled.
    bool press(Control& button);
    // Closes the window once the present action has returned.
    void setResponse(Response response);
    // For a window that never opens because the user may not run it: it answers neither completed nor
    // cancelled.
    void answerNothing() { answersNothing_ = true; }
    bool answersNothing() const { return answersNothing_; }

    void reset(bool force = false);
    // Draws the window in the middle of an action.
    void redraw();
    // The same, at most twenty times a second, for a loop that calls it at every row. What it leaves undrawn
    // is drawn before the next message.
    void redrawProgress();

    void message(std::string text, std::string caption = {}, MessageIcon icon = MessageIcon::none) const;
    // Puts the focus on the control at fault, and says what is wrong with it.
    void refuseField(Control& control, std::string text, std::string caption, MessageIcon icon);
    void refuseMissing(Control& control);
    void throwMessage(ErrorMessage message, std::string_view detail = {}) const;
    // Tells the user why the database refused a write.
    void reportWriteFailure(const SqlError& error) const;
    // And why a change was not kept.
    void tellRefusal(const SaveRefused& refusal) const;

    // What a field, button or key is for: a pair of texts each.
    std::vector<std::pair<std::string, std::string>> helpTopics() const;

protected:
    virtual Control layout() = 0;
    // Builds the window from `layout`. When it answers false, the window never appears.
    virtual bool init();
    // The window's life: takes inputs until there is a response.
    virtual void ask();
    virtual void kill();
    // OK was pressed: checks every field and then completes.
    virtual void takeOk();
    // Every field has passed. The window closes, completed, unless this answers false.
    virtual bool takeCompleted() { return true; }
    // The value that the history key puts into a field, if any.
    virtual std::optional<Value> restoreField(const Field&) const { return {}; }

    WindowModel& model() const { return *model_; }
    int windowId() const { return id_; }
    void setRequest(Request request) { request_ = request; }
    void setCaption(std::string caption);
    void setActionText(std::string text) { action_ = std::move(text); }
    // Shows the user a failure of the database that `step` did not handle itself.
    void guarded(const Action& step) const;

private:
    struct Alert {
        Keystroke key;
        std::string keyName;
        std::string purpose;
        Action action;
    };

    WindowState state() const;

    void takeEvent(const Input& input);
    void takeFieldEvent(Control& control, const Input& input);
    void takeKey(const Keystroke& key, int rowsInSight);
    bool takeWindowKey(const Keystroke& key);
    bool takeFieldKey(Control& focus, const Keystroke& key, int rowsInSight);
    bool openListOf(Control& focus);
    void takeEnter(Control* focus);
    void takeAccelerator(std::string_view letter);
    void takeHistoryKey(Control& focus);
    void takeSideButton(Control& button);
    void turnSheet(int step);
    void chooseTab(Control& tab);
    void stepSpin(Control& spin, int step);
    void moveOn(int step);

    bool acceptTyped();
    bool takeAccepted(Control& control);
    bool passesChecks(Control& control);
    bool acceptAll();

    RuntimeContext& context_;
    const std::string identity_;
    const int id_;
    Request request_;
    Response response_ = Response::none;
    std::string action_;
    std::unique_ptr<WindowModel> model_;
    std::vector<WindowComponent*> components_;
    std::vector<Alert> alerts_;
    // Text that the user has typed into the focused entry and that has not been accepted yet.
    std::optional<Input::Edit> typed_;
    bool focusWasSelected_ = false;
    bool answersNothing_ = false;
    bool unfold_ = false;
    std::chrono::steady_clock::time_point lastRedraw_;
};

} // namespace vorn
