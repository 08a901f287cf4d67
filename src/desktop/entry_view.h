// Entries and spins: the only widgets that hold something which the procedure has not seen yet.
#pragma once

#include "desktop/control_view.h"

#include <QLineEdit>

namespace vorn {

class EntryView : public ViewOf<QLineEdit> {
public:
    explicit EntryView(const ControlState& state);

    void draw(const ControlState& state) override;
    bool takeKey(QKeyEvent& key) override;

    // The text, if the user has typed since the last call.
    std::optional<std::string> takeEdit();

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

private:
    void addArrows();
    void mousePressEvent(QMouseEvent* event) override;
    void askForFocus();

    Picture picture_;
    bool required_ = false;
    bool edited_ = false;
};

// The width of a value of that picture, within reason: long texts scroll.
int widthFor(const QWidget& widget, const Picture& picture);
Qt::Alignment alignmentFor(const Picture& picture, Alignment alignment = Alignment::byPicture);

} // namespace vorn
