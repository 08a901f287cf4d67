/*
 * Assembles the cells and bands that state what a report prints; values are fetched through stored
 * functions, not here. The chained methods move their contents out of the object they are called
 * on, so use the result and not the original.
 */
#include "platform/runtime/band.h"

#include "platform/runtime/text.h"

#include <algorithm>

namespace vorn {

Cell::Cell(std::string text) : text_(std::move(text)), width_(static_cast<int>(characterCount(text_))) {}

// The function keeps a reference, so the field must outlive the cell.
Cell::Cell(const Field& field, Picture picture) : Cell([&field] { return field.value(); }, picture) {}

Cell::Cell(std::function<Value()> value, Picture picture)
    : value_(std::move(value)), picture_(picture), width_(picture.width()),
      alignment_(picture.kind() == Picture::Kind::number ? Alignment::right : Alignment::left)
{
}

Cell Cell::pageNumber(std::string prompt)
{
    Cell cell(std::move(prompt));
    cell.width_ += 5;
    cell.pageNumber_ = true;
    return cell;
}

Cell Cell::prompt(std::string text) &&
{
    text_ = std::move(text);
    // A picture 18 wide with the prompt "Total" makes 18 + 5 + 1 = 24; a later `width` replaces
    // that sum.
    width_ += static_cast<int>(characterCount(text_)) + 1;
    return std::move(*this);
}

Band Band::line(Line line) &&
{
    lines_.push_back(std::move(line));
    return std::move(*this);
}

Band Band::above(const Band& other) &&
{
    // Only the lines are taken, not the other band's role, spacing or grouping.
    lines_.insert(lines_.end(), other.lines_.begin(), other.lines_.end());
    return std::move(*this);
}

Band Band::groupedBy(const Field& key, Band header) &&
{
    groupKey_ = &key;
    groupHeader_ = std::make_shared<Band>(std::move(header).asGroupHeader());
    return std::move(*this);
}

Band Band::headings() const
{
    Band headings;
    headings.role_ = Role::headings;
    for (const Line& line : lines_) {
        // A line with even one heading keeps its empty cells too, so that the headings stay above
        // their columns.
        if (std::ranges::all_of(line, &std::string::empty, &Cell::heading_))
            continue;
        Line& titles = headings.lines_.emplace_back();
        for (const Cell& cell : line) {
            titles.push_back(Cell(cell.heading_).width(cell.width_));
            titles.back().alignment_ = cell.alignment_;
        }
    }
    return headings;
}

} // namespace vorn
