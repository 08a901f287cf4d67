// Printed pages, kept as lists of what is drawn on them: laid out once, then sent to any device.
#pragma once

#include "platform/runtime/screen.h"

namespace vorn {

// Every length of a page is in thousandths of an inch, from its top left corner.
constexpr int unitsPerInch = 1000;

struct Typeface {
    std::string family = "Arial";
    Colour colour = 0;
    bool bold = false;
    bool italic = false;
};

// One thing drawn. A long report has hundreds of thousands, hence the narrow types.
struct Mark {
    enum class Kind : std::uint8_t { text, boldText, rule, shade, logo };

    Kind kind = Kind::text;
    std::int16_t x = 0;
    std::int16_t y = 0; // of a text, its baseline
    std::int16_t width = 0;
    std::int16_t height = 0; // of a text, the size of its type
    std::uint16_t textLength = 0;
    std::uint32_t textStart = 0;

    bool isText() const { return kind == Kind::text || kind == Kind::boldText; }
};

class Page {
public:
    const std::vector<Mark>& marks() const { return marks_; }
    std::string_view text(const Mark& mark) const;

    void add(Mark mark, std::string_view text = {});
    // Changes the first text that is `what`, if any. The new one starts where the old one did.
    void replaceText(std::string_view what, std::string_view with);
    void shrinkToFit();

private:
    void keepText(Mark& mark, std::string_view text);

    std::vector<Mark> marks_;
    std::string texts_;
};

struct Document {
    std::string title;
    int width = 0;
    int height = 0;
    Typeface typeface;
    std::string logo; // the name of a picture file
    std::vector<Page> pages;

    Colour colour(const Mark& mark) const;
};

} // namespace vorn
