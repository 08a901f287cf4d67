/*
 * Breaks a text into lines by adding up character widths at size 1 and scaling the sum by the font
 * size. `fit` takes words while they go into the width, and `measure` gives their lengths from a
 * cache that lasts as long as the fitter. The pieces are views into the text passed in, which must
 * outlive them.
 */
#include "platform/runtime/text_fitter.h"

#include "platform/runtime/page_devices.h"
#include "platform/runtime/text.h"

#include <QFontMetricsF>

namespace vorn {

std::vector<TextFitter::Piece> TextFitter::fit(std::string_view text, int size, int width, bool breaks)
{
    // Skips the blanks before a word and answers where the word ends. It sees `text` by reference,
    // so it follows the loop below as that shortens the text.
    const auto wordEnd = [&](std::size_t from) {
        return breaks ? std::min(text.find(' ', text.find_first_not_of(' ', from)), text.size())
                      : text.size();
    };

    std::vector<Piece> pieces;
    for (text = trim(text); !text.empty(); text = trim(text.substr(pieces.back().text.size()))) {
        std::size_t end = wordEnd(0);
        double length = measure(text.substr(0, end));
        while (end < text.size()) {
            const std::size_t next = wordEnd(end);
            const double longer = length + measure(text.substr(end, next - end));
            if (longer * size > width)
                break;
            end = next;
            length = longer;
        }
        // Only a first word, or an unbroken text, can still be too long here. With a length of 5
        // at size 1, a size of 12 needs 60; in a width of 40 it becomes 40 / 5 = 8. Size 1 is the
        // floor, even if that is still too wide.
        const int fitting = length * size > width ? std::max(1, static_cast<int>(width / length)) : size;
        pieces.push_back({text.substr(0, end), static_cast<int>(length * fitting), fitting});
    }
    return pieces;
}

double TextFitter::measure(std::string_view text)
{
    constexpr int referenceSize = 1000;
    double length = 0;
    for (std::size_t start = 0, end = 0; start < text.size(); start = end) {
        // A UTF-8 character has at most four bytes, so they fit into one key: é becomes 0xC3A9.
        std::uint32_t bytes = 0;
        do
            bytes = bytes << 8 | static_cast<unsigned char>(text[end++]);
        while (end < text.size() && (text[end] & 0xC0) == 0x80);

        const auto [known, isNew] = advances_.try_emplace(bytes);
        if (isNew) {
            const QString character = QString::fromUtf8(QByteArrayView(text.substr(start, end - start)));
            known->second =
                QFontMetricsF(pageFont(typeface_, bold_, referenceSize)).horizontalAdvance(character);
        }
        length += known->second;
    }
    return length / referenceSize;
}

} // namespace vorn
