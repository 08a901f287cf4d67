/*
 * Lays bands out from the top of a page downwards and gathers the marks in a document. A band is
 * first composed into a strip, whose height tells whether it still fits above the footer, and is
 * then placed at top_, which moves down by that height. Between pages top_ is 0, and the next band
 * starts a page with logo, letterhead and headings. finish closes the last page and moves the
 * document out, so it has to be the last call.
 */
#include "platform/runtime/report.h"

#include "platform/runtime/page_devices.h"

#include <QImage>

#include <numeric>

namespace vorn {
namespace {

constexpr int paperWidth = 8500;
constexpr int paperHeight = 11000;
constexpr int margin = 450;
constexpr int cellPadding = 30;
constexpr int ruleThickness = 8;
constexpr QSize logoRoom(1300, 620);

Mark mark(Mark::Kind kind, int x, int y, int width, int height)
{
    // Too large a length is held at 32767, where a bare cast could turn it negative.
    const auto narrow = [](int length) { return static_cast<std::int16_t>(std::min(length, INT16_MAX)); };
    return {kind, narrow(x), narrow(y), narrow(width), narrow(height)};
}

} // namespace

// setup_ is declared first and so is filled first; the other members read from it, as the
// parameter has been moved from.
Report::Report(PageSetup setup)
    : setup_(std::move(setup)), document_{setup_.title, paperWidth, paperHeight, setup_.typeface},
      size_(static_cast<int>(setup_.points * unitsPerInch / 72)), regular_(setup_.typeface, false),
      bold_(setup_.typeface, true)
{
    // Must come before any call to compose, which reads the width.
    if (setup_.landscape)
        std::swap(document_.width, document_.height);
    if (const QImage logo = loadLogo(setup_.logo); !logo.isNull()) {
        // A square picture becomes 620 by 620, as the height of the room is the tighter limit.
        const QSize size = logo.size().scaled(logoRoom, Qt::KeepAspectRatio);
        logo_ = mark(Mark::Kind::logo, margin, margin, size.width(), size.height());
        document_.logo = setup_.logo;
    }
    // Reserves the footer's height on every page, measured once here.
    bottom_ = document_.height - margin - compose(setup_.footer, margin).height;
}

void Report::print(const Band& band)
{
    if (band.groupKey_) {
        const auto [group, first] = groups_.try_emplace(band.groupKey_);
        // Stores the new key and compares it with the one before in a single step. The test of
        // `first` is needed because the first key may equal the empty Value just made for it.
        if (std::exchange(group->second, band.groupKey_->value()) != band.groupKey_->value() || first)
            print(*band.groupHeader_);
    }

    const Strip strip = compose(band, margin);
    // Asks for four more lines below a group's header, so that it does not end a page by itself.
    const int roomToFollow = band.role_ == Band::Role::groupHeader ? 4 * lineHeight() : 0;
    // Bands are not split: one that is taller than the page is still placed whole.
    if (top_ + strip.height + roomToFollow > bottom_)
        endPage();
    if (top_ == 0)
        startPage();
    place(strip);
}

void Report::endPage()
{
    if (top_ == 0)
        return;
    // Puts the footer at the same height however full the page is. It is composed anew each time,
    // since its page number changes.
    top_ = bottom_;
    place(compose(setup_.footer, margin));
    document_.pages.back().shrinkToFit();
    top_ = 0;
}

Document Report::finish()
{
    if (document_.pages.empty())
        startPage();
    endPage();
    return std::move(document_);
}

void Report::startPage()
{
    // Comes first because place draws on the last page and shown takes the page number from their
    // count.
    Page& page = document_.pages.emplace_back();
    if (logo_.width)
        page.add(logo_);
    top_ = margin;
    place(compose(setup_.letterhead, logo_.width ? margin + logo_.width + 4 * cellPadding : margin));
    // Continues below the letterhead or the logo, whichever reaches lower.
    top_ = std::max(top_, logo_.y + logo_.height) + lineHeight() / 2;
    place(compose(setup_.headings, margin));
}

void Report::place(const Strip& strip)
{
    for (const Mark& drawn : strip.drawing.marks()) {
        document_.pages.back().add(
            mark(drawn.kind, drawn.x, top_ + drawn.y, drawn.width, drawn.height), strip.drawing.text(drawn));
    }
    top_ += strip.height;
}

Report::Strip Report::compose(const Band& band, int left)
{
    using Role = Band::Role;
    const int space = band.role_ == Role::plain ? 0 : lineHeight() / 4;
    const int width = document_.width - margin - left;
    // A band with a role gets one space outside its background and another inside, above and below
    // the texts.
    const int top = band.linesBefore_ * lineHeight() + space;

    Strip lines{.height = top + space};
    for (const Band::Line& line : band.lines_)
        composeLine(lines, line, left, band.role_ != Role::plain);
    if (band.role_ == Role::plain)
        return lines;

    // The background goes first, to lie under the texts.
    Strip strip{.height = lines.height + 2 * space};
    if (band.role_ == Role::headings)
        strip.drawing.add(mark(Mark::Kind::shade, left, top, width, lines.height + space - top));
    else if (band.role_ == Role::totals)
        strip.drawing.add(mark(Mark::Kind::rule, left, top, width, ruleThickness));
    for (const Mark& text : lines.drawing.marks())
        strip.drawing.add(text, lines.drawing.text(text));
    return strip;
}

void Report::composeLine(Strip& strip, const Band::Line& line, int left, bool bold)
{
    const int shares =
        std::transform_reduce(line.begin(), line.end(), 0, std::plus(), std::mem_fn(&Cell::width_));
    // Edges come from the running sum of shares, so neighbouring cells meet and rounding does not
    // add up. On upright paper, shares of 1, 2 and 1 put them at 450, 2350, 6150 and 8050. The max
    // avoids dividing by zero.
    const auto edge = [&](int share) {
        return left + (document_.width - margin - left) * share / std::max(shares, 1);
    };
    const int large = size_ * 4 / 3;
    const int tallest = std::ranges::any_of(line, &Cell::large_) ? large : size_;

    const int top = strip.height;
    int share = 0;
    for (const Cell& cell : line) {
        const int x = edge(share) + cellPadding;
        const int width = edge(share += cell.width_) - cellPadding - x;
        const int size = cell.large_ ? large : size_;
        const bool isBold = bold || cell.bold_;
        const std::string text = shown(cell);

        // The tallest size sets the first baseline for all cells, so that large and normal texts
        // stand on one line.
        int baseline = top + tallest;
        for (const auto& piece : (isBold ? bold_ : regular_).fit(text, size, width, !cell.unbroken_)) {
            // The alignment counts halves of the free room: of 200 units, 0 gives no indent, 1
            // gives 100 and 2 gives 200.
            const int indent = (width - piece.width) * static_cast<int>(cell.alignment_) / 2;
            const auto kind = isBold ? Mark::Kind::boldText : Mark::Kind::text;
            strip.drawing.add(mark(kind, x + indent, baseline, piece.width, piece.size), piece.text);
            // The cell that wraps onto the most room decides where the next line starts.
            strip.height = std::max(strip.height, baseline + size * 2 / 5);
            baseline += size * 6 / 5;
        }
    }
}

std::string Report::shown(const Cell& cell) const
{
    std::string text = setup_.translate && !cell.text_.empty() ? setup_.translate(cell.text_) : cell.text_;
    if ((cell.pageNumber_ || cell.value_) && !text.ends_with(' '))
        text += ' ';
    if (cell.pageNumber_)
        text += std::to_string(document_.pages.size());
    else if (cell.value_)
        text += cell.picture_.format(cell.value_());
    // Line breaks and other control characters become blanks. Taken as unsigned, the bytes of
    // characters beyond ASCII are not below the blank and stay.
    std::ranges::replace_if(
        text, [](unsigned char character) { return character < ' '; }, ' ');
    return text;
}

} // namespace vorn
