// Shows a document's pages one under another, and draws only those in view.
#pragma once

#include "desktop/control_view.h"
#include "platform/runtime/document.h"

#include <QAbstractScrollArea>

#include <deque>

namespace vorn {

class PageView : public ViewOf<QAbstractScrollArea> {
public:
    PageView();

    void draw(const ControlState& state) override;
    // The arrows scroll.
    bool takeKey(QKeyEvent& key) override;
    QSize sizeHint() const override;

private:
    void paintEvent(QPaintEvent*) override;
    void resizeEvent(QResizeEvent*) override;

    QSize pageSize() const;
    int pitch() const;
    void rescale();
    void fitScrollBars();
    void turnTo(int page);
    void takeScroll(int position);

    std::shared_ptr<const Document> document_;
    QImage logo_;
    int zoom_ = 100;
    double scale_ = 0; // pixels to a unit of the page
    int page_ = 0;
    int pageAskedFor_ = 0;
    // The procedure repeats these a moment later, by when the user has scrolled on: they are no orders.
    std::deque<int> reported_;
};

} // namespace vorn
