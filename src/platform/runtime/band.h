// Bands: what a report says on a page, stated without coordinates.
//
//   const Band detail({Cell(MCH.CUENTA, "@s16").heading("Cuenta"), Cell(MCH.VALOR,
//   "@n18.2").heading("Valor")}); const Band totals = Band({Cell("Total :").width(16).right(),
//   Cell(LOC.TOTAL, "@n18.2")}).asTotals();
//
// The cells of a line share the page in proportion to their widths, so the columns of two lines meet where
// their widths add up alike. What does not fit its cell goes on below, or, being one word, is set smaller.
#pragma once

#include "platform/runtime/field.h"
#include "platform/runtime/picture.h"

#include <functional>
#include <memory>
#include <vector>

namespace vorn {

class Cell {
public:
    // Each is worth the halves of the spare room that stand before the text.
    enum class Alignment { left = 0, centre = 1, right = 2 };

    // A fixed text, as wide as it is long.
    Cell(std::string text);
    Cell(const char* text) : Cell(std::string(text)) {}
    // What the field holds, or the function answers, whenever the band is printed. As wide as its picture;
    // numbers stand to the right.
    Cell(const Field& field, Picture picture);
    Cell(std::function<Value()> value, Picture picture);

    static Cell gap(int width) { return Cell("").width(width); }
    static Cell pageNumber(std::string prompt);

    // In characters.
    Cell width(int width) && { return width_ = width, std::move(*this); }
    // The fixed text that stands before the value.
    Cell prompt(std::string text) &&;
    // What `Band::headings` puts above the cell.
    Cell heading(std::string text) && { return heading_ = std::move(text), std::move(*this); }
    Cell right() && { return alignment_ = Alignment::right, std::move(*this); }
    Cell centred() && { return alignment_ = Alignment::centre, std::move(*this); }
    Cell bold() && { return bold_ = true, std::move(*this); }
    Cell large() && { return large_ = bold_ = true, std::move(*this); }
    // On one line, set smaller where it would not fit: for a text that is found again once printed.
    Cell unbroken() && { return unbroken_ = true, std::move(*this); }

private:
    friend class Band;
    friend class Report;

    std::string text_;
    std::string heading_;
    std::function<Value()> value_;
    Picture picture_;
    int width_ = 0;
    Alignment alignment_ = Alignment::left;
    bool bold_ = false;
    bool large_ = false;
    bool unbroken_ = false;
    bool pageNumber_ = false;
};

// Lines that are printed together, on one page.
class Band {
public:
    using Line = std::vector<Cell>;

    Band() = default;
    explicit Band(Line line) { lines_.push_back(std::move(line)); }
    Band(std::initializer_list<Cell> line) : Band(Line(line)) {}

    // With one more line, or all those of another band, below its own.
    Band line(Line line) &&;
    Band above(const Band& other) &&;

    // Bold, set apart, and never the last thing on a page.
    Band asGroupHeader() && { return role_ = Role::groupHeader, std::move(*this); }
    // Bold, under a rule.
    Band asTotals() && { return role_ = Role::totals, std::move(*this); }
    // After so many empty lines.
    Band after(int lines) && { return linesBefore_ = lines, std::move(*this); }
    // `header` is printed before this band the first time, and whenever `key` has changed.
    Band groupedBy(const Field& key, Band header) &&;

    // The cells' headings, each above its cell.
    Band headings() const;

private:
    friend class Report;
    enum class Role { plain, headings, groupHeader, totals };

    std::vector<Line> lines_;
    Role role_ = Role::plain;
    int linesBefore_ = 0;
    const Field* groupKey_ = nullptr;
    std::shared_ptr<const Band> groupHeader_;
};

} // namespace vorn
