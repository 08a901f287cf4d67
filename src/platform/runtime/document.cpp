/*
 * Stores the texts of a page end to end in one string, in which each mark knows its start and
 * length, so a mark can be read only through the page that holds it.
 */
#include "platform/runtime/document.h"

#include <algorithm>

namespace vorn {

std::string_view Page::text(const Mark& mark) const
{
    return std::string_view(texts_).substr(mark.textStart, mark.textLength);
}

void Page::add(Mark mark, std::string_view text)
{
    keepText(mark, text);
    marks_.push_back(mark);
}

void Page::replaceText(std::string_view what, std::string_view with)
{
    const auto found = std::ranges::find(marks_, what, [this](const Mark& mark) { return text(mark); });
    // The new text is appended and the mark pointed at it; the old characters stay in the string,
    // unused, so other marks keep their places.
    if (found != marks_.end())
        keepText(*found, with);
}

void Page::shrinkToFit()
{
    marks_.shrink_to_fit();
    texts_.shrink_to_fit();
}

void Page::keepText(Mark& mark, std::string_view text)
{
    mark.textStart = static_cast<std::uint32_t>(texts_.size());
    mark.textLength = static_cast<std::uint16_t>(text.size());
    texts_ += text;
}

Colour Document::colour(const Mark& mark) const
{
    if (mark.isText())
        return typeface.colour;
    return mark.kind == Mark::Kind::shade ? 0xE8ECF1 : 0x606060;
}

} // namespace vorn
