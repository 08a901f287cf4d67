// Operations on UTF-8 text. Widths and positions count characters, not bytes.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace vorn {

// Without trailing blanks.
std::string_view clip(std::string_view text);
// Without leading or trailing blanks.
std::string_view trim(std::string_view text);

bool isValidUtf8(std::string_view text);
std::size_t characterCount(std::string_view text);
// The first `count` characters, or all there are.
std::string_view left(std::string_view text, std::size_t count);
// Up to `count` characters from the one at `start`, counted from 0.
std::string_view mid(std::string_view text, std::size_t start, std::size_t count);
// Cut or filled with blanks to exactly `width` characters.
std::string padded(std::string_view text, std::size_t width);

// Whether the text is UTF-8 without a NUL, which is all that a database will hold.
bool isWellFormed(std::string_view text);
// With U+FFFD in the place of whatever is not.
std::string wellFormed(std::string_view text);

std::string upper(std::string_view text);
bool equalsIgnoringCase(std::string_view a, std::string_view b);

std::string replaceAll(std::string_view text, std::string_view what, std::string_view with);
std::string join(const std::vector<std::string>& pieces, std::string_view separator);

// The number that a text spells with a decimal point; 0 for any other text.
double toNumber(std::string_view text);

} // namespace vorn
