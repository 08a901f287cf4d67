/*
 * Cuts, pads, compares and converts UTF-8 held in plain strings. Characters are counted by their
 * first bytes, so `left`, `mid` and `padded` cut between characters and not inside one. Qt does
 * the checking, repairing and case mapping. The functions that answer a string_view point into the
 * caller's text, which has to outlive the answer.
 */
#include "platform/runtime/text.h"

#include <QString>

#include <algorithm>
#include <charconv>
#include <cmath>

namespace vorn {
namespace {

bool startsCharacter(char byte)
{
    // The later bytes of a character have the form 10xxxxxx, so é, which is C3 A9, counts once.
    return (static_cast<unsigned char>(byte) & 0xC0) != 0x80;
}

} // namespace

std::string_view clip(std::string_view text)
{
    // For blanks alone the search gives npos, and npos + 1 wraps to 0, which leaves the empty
    // text.
    return text.substr(0, text.find_last_not_of(' ') + 1);
}

std::string_view trim(std::string_view text)
{
    return clip(text.substr(std::min(text.find_first_not_of(' '), text.size())));
}

bool isValidUtf8(std::string_view text)
{
    return QByteArrayView(text.data(), std::ssize(text)).isValidUtf8();
}

std::size_t characterCount(std::string_view text)
{
    return std::ranges::count_if(text, startsCharacter);
}

std::string_view left(std::string_view text, std::size_t count)
{
    if (text.size() <= count)
        return text;
    for (std::size_t end = 0; end < text.size(); ++end) {
        // With a count of 2, "aéb" is cut at byte 3: a and é bring the count to 0, and the b is
        // the next first byte.
        if (startsCharacter(text[end]) && count-- == 0)
            return text.substr(0, end);
    }
    return text;
}

std::string_view mid(std::string_view text, std::size_t start, std::size_t count)
{
    return left(text.substr(left(text, start).size()), count);
}

std::string padded(std::string_view text, std::size_t width)
{
    std::string result(left(text, width));
    return result.append(width - characterCount(result), ' ');
}

bool isWellFormed(std::string_view text)
{
    return text.find('\0') == text.npos && QByteArrayView(text.data(), std::ssize(text)).isValidUtf8();
}

std::string wellFormed(std::string_view text)
{
    if (isWellFormed(text))
        return std::string(text);
    // Decoding puts U+FFFD for broken bytes, but a NUL is valid UTF-8 and has to be replaced
    // separately.
    QString decoded = QString::fromUtf8(text.data(), std::ssize(text));
    return decoded.replace(QChar::Null, QChar::ReplacementCharacter).toStdString();
}

std::string upper(std::string_view text)
{
    return QString::fromUtf8(text.data(), std::ssize(text)).toUpper().toStdString();
}

bool equalsIgnoringCase(std::string_view a, std::string_view b)
{
    return QAnyStringView::compare(a, b, Qt::CaseInsensitive) == 0;
}

std::string replaceAll(std::string_view text, std::string_view what, std::string_view with)
{
    std::string result;
    for (auto at = text.find(what); at != text.npos; at = text.find(what)) {
        result.append(text.substr(0, at)).append(with);
        text.remove_prefix(at + what.size());
    }
    return result.append(text);
}

std::string join(const std::vector<std::string>& pieces, std::string_view separator)
{
    std::string result;
    // The first piece is known by its address, not by an empty result, so that "" and "a" still
    // join to ",a".
    for (const auto& piece : pieces)
        result.append(&piece == &pieces.front() ? "" : separator).append(piece);
    return result;
}

double toNumber(std::string_view text)
{
    text = trim(text);
    double number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // "12x" reads as 12 without an error, so the end is tested too. Infinities and NaN also parse,
    // and the next line turns them into 0.
    const bool whole = error == std::errc() && end == text.data() + text.size();
    return whole && std::isfinite(number) ? number : 0;
}

} // namespace vorn
