// A procedure's window on the screen.
#pragma once

#include "desktop/arrangement.h"
#include "desktop/layer.h"

#include <QWidget>

namespace vorn {

class WindowView : public QWidget, public Layer {
public:
    using Reporter = std::function<void(WindowView&, const Input&, ControlView::Condition stillApplies)>;

    WindowView(const WindowState& state, Reporter reporter);

    int id() const { return id_; }
    const std::string& procedure() const { return procedure_; }
    const std::string& caption() const { return caption_; }
    const std::string& action() const { return action_; }

    void draw(const WindowState& state);
    // When the procedure waits again.
    void placeFocus(int control);
    // Shows the items of the drop list that has the focus.
    void unfoldFocus();
    // Something has opened over it, most often to refuse what was typed.
    void cover();
    // The input as the procedure gets it, with what the user has typed before.
    Input handOver(Input input);

    QWidget& widget() override { return *this; }
    void open(QWidget* below) override;
    void takeKey(QKeyEvent& key) override;
    void dismiss() override;

private:
    void paintEvent(QPaintEvent*) override;
    void connectControls();
    void draw(const ControlState& state);
    void growToShowAll();
    ControlView* focusedView() const;
    int rowsInSight() const;
    void report(const Input& input);

    int id_;
    std::string procedure_;
    std::string caption_;
    std::string action_;
    Reporter reporter_;
    PlacedControls controls_;
    int focus_ = 0;
    bool selectAgain_ = false;
    bool keepTyping_ = false; // the last input was a character, which the procedure may pass on to an entry
    bool textGrew_ = false;
};

} // namespace vorn
