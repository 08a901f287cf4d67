/*
 * Paints a document's pages in one column and keeps the scroll position in step with the page
 * number that the procedure holds. draw() takes over the document, the zoom and the page asked
 * for; takeScroll() reports the page that the user has scrolled to. Such a report comes back later
 * through draw(), where reported_ tells it from a real request to turn the page. Layout rests on
 * scale_, from which pageSize() and pitch() follow, so rescale() must run before the scroll bars
 * are fitted or anything is painted.
 */
#include "desktop/page_view.h"

#include "platform/runtime/page_devices.h"

#include <QKeyEvent>
#include <QPainter>
#include <QScreen>
#include <QScrollBar>

namespace vorn {
namespace {

constexpr int gap = 14; // around each page, in pixels

} // namespace

PageView::PageView()
{
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    for (QScrollBar* bar : {horizontalScrollBar(), verticalScrollBar()})
        bar->setSingleStep(40);
    // Unlike a change of value, an action is always the user's.
    connect(verticalScrollBar(), &QScrollBar::actionTriggered, this,
        [this] { takeScroll(verticalScrollBar()->sliderPosition()); });
}

void PageView::draw(const ControlState& state)
{
    if (document_ != state.document || zoom_ != state.zoom) {
        if (std::exchange(document_, state.document) != state.document)
            logo_ = loadLogo(document_->logo);
        zoom_ = state.zoom;
        rescale();
    }

    if (std::exchange(pageAskedFor_, state.value) == state.value)
        return;
    // With 3, 4 and 5 reported, a state that asks for 4 is an echo: 3 and 4 are dropped, 5 is
    // still expected, and the view stays where the user has it.
    if (const auto echo = std::ranges::find(reported_, state.value); echo != reported_.end())
        reported_.erase(reported_.begin(), echo + 1);
    else
        turnTo(state.value);
}

bool PageView::takeKey(QKeyEvent& key)
{
    const bool arrow = key.key() >= Qt::Key_Left && key.key() <= Qt::Key_Down;
    if (arrow)
        keyPressEvent(&key);
    return arrow;
}

QSize PageView::sizeHint() const
{
    return QSize(1110, 820).boundedTo(screen()->availableSize() - QSize(60, 180));
}

void PageView::paintEvent(QPaintEvent*)
{
    QPainter painter(viewport());
    painter.fillRect(viewport()->rect(), QColor(0x8A, 0x90, 0x99));
    if (!document_)
        return;
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);

    const int left =
        std::max(gap, (viewport()->width() - pageSize().width()) / 2) - horizontalScrollBar()->value();
    const int top = verticalScrollBar()->value();
    const int last = std::min<int>((top + viewport()->height()) / pitch(), document_->pages.size() - 1);
    for (int page = top / pitch(); page <= last; ++page) {
        painter.resetTransform();
        painter.translate(left, gap + page * pitch() - top);
        painter.fillRect(QRect({}, pageSize()), Qt::white);
        painter.scale(scale_, scale_);
        paintPage(painter, *document_, document_->pages[page], logo_);
    }
}

void PageView::resizeEvent(QResizeEvent*)
{
    if (document_)
        rescale();
}

QSize PageView::pageSize() const
{
    return QSize(document_->width, document_->height) * scale_;
}

int PageView::pitch() const
{
    return pageSize().height() + gap;
}

// At 100 % a page has its real size, or the view's width when that is less.
void PageView::rescale()
{
    constexpr double realSize = 96.0 / unitsPerInch;
    // The position is kept in pages, as pixels lose their meaning when the scale changes. On the
    // first call scale_ is 0 and pitch() is just the gap, so the division still works.
    const double pagesScrolled = 1.0 * verticalScrollBar()->value() / pitch();
    scale_ = std::clamp((viewport()->width() - 2.0 * gap) / document_->width, realSize / 4, realSize) *
        zoom_ / 100;
    fitScrollBars();
    verticalScrollBar()->setValue(qRound(pagesScrolled * pitch()));
    viewport()->update();
}

void PageView::fitScrollBars()
{
    // Even a last page that is shorter than the view can be brought to the top.
    const int lastPageTop = (static_cast<int>(document_->pages.size()) - 1) * pitch();
    // With three pages, a pitch of 1000 and a view 600 high, the last page starts at 2000 and the
    // range ends at 2000 + 1014 - 600 = 2414, which shows the gap below it.
    verticalScrollBar()->setRange(0, lastPageTop + std::max(0, pitch() + gap - viewport()->height()));
    verticalScrollBar()->setPageStep(viewport()->height());
    horizontalScrollBar()->setRange(0, std::max(0, pageSize().width() + 2 * gap - viewport()->width()));
    horizontalScrollBar()->setPageStep(viewport()->width());
}

void PageView::turnTo(int page)
{
    page_ = page;
    // After a real request, earlier reports must not be taken for echoes any more.
    reported_.clear();
    verticalScrollBar()->setValue(page * pitch());
}

void PageView::takeScroll(int position)
{
    // The page at the middle of the view counts: with a pitch of 1000 and a view 600 high,
    // position 700 gives (700 + 300) / 1000 = page 1. In a view taller than the pitch, half a
    // pitch is added instead, so the page nearest the top counts.
    const int page = (position + std::min(viewport()->height(), pitch()) / 2) / pitch();
    if (std::exchange(page_, page) == page)
        return;
    reported_.push_back(page);
    report({.kind = Input::Kind::choose, .index = page});
}

} // namespace vorn
