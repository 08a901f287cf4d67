// Measures texts as the pages' devices will draw them, and fits them into a width.
#pragma once

#include "platform/runtime/document.h"

#include <unordered_map>

namespace vorn {

class TextFitter {
public:
    struct Piece {
        std::string_view text;
        int width = 0;
        int size = 0;
    };

    TextFitter(Typeface typeface, bool bold) : typeface_(std::move(typeface)), bold_(bold) {}

    // The lines of a text, broken at blanks unless `breaks` is false. A word, or an unbroken text, that is
    // too long by itself gets a smaller size.
    std::vector<Piece> fit(std::string_view text, int size, int width, bool breaks = true);

private:
    // At a size of 1.
    double measure(std::string_view text);

    Typeface typeface_;
    bool bold_;
    std::unordered_map<std::uint32_t, double> advances_; // by a character's bytes
};

} // namespace vorn
