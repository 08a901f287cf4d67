/*
 * Translates a page into the records of a placeable Windows metafile. The writer's constructor
 * records the settings that the drawing relies on, then the sheet and the marks follow in page
 * order, so later ones lie on top. Pens, brushes and fonts are made when first needed and reused
 * by number. Calling finish must come last, because the headers state the total size, the number
 * of objects and the longest record, which are known only then.
 */
#include "platform/runtime/metafile.h"

#include "platform/runtime/page_devices.h"

#include <QBuffer>
#include <QImage>

#include <algorithm>
#include <iterator>

namespace vorn {
namespace {

enum class Function {
    endOfFile = 0x0000,
    setBackgroundMode = 0x0102,
    selectObject = 0x012D,
    setTextAlign = 0x012E,
    setTextColour = 0x0209,
    setWindowOrigin = 0x020B,
    setWindowExtent = 0x020C,
    createPen = 0x02FA,
    createFont = 0x02FB,
    createBrush = 0x02FC,
    rectangle = 0x041B,
    textOut = 0x0521,
    stretchBitmap = 0x0F43,
};

// The whole format is made of 16-bit words, low byte first.
std::string words(std::initializer_list<long> values)
{
    std::string bytes;
    // The casts keep the low 16 bits, so a negative number goes out in two's complement: -12
    // becomes F4 FF.
    for (const long value : values)
        bytes += {static_cast<char>(value), static_cast<char>(value >> 8)};
    return bytes;
}

std::string doubleWord(long value)
{
    // The low word goes first: 0x00CC0020 becomes 20 00 CC 00.
    return words({value, value >> 16});
}

std::string wholeWords(std::string bytes)
{
    // Record lengths are counted in words, so an odd run of bytes gets a zero byte at its end: 5
    // become 6.
    bytes.resize(bytes.size() + bytes.size() % 2);
    return bytes;
}

std::string colourBytes(Colour colour)
{
    // Red goes first and a zero byte last: 0xE8ECF1 becomes E8 EC F1 00.
    return {static_cast<char>(colour >> 16), static_cast<char>(colour >> 8), static_cast<char>(colour), 0};
}

// The code page of the ANSI character set that the fonts declare: Latin-1, but for the printable characters
// that it puts where Latin-1 has controls. Any other character becomes a question mark.
std::string windows1252(std::string_view text)
{
    static constexpr char16_t from0x80[32] = {u'€', 0, u'‚', u'ƒ', u'„', u'…', u'†', u'‡', u'ˆ', u'‰', u'Š',
        u'‹', u'Œ', 0, u'Ž', 0, 0, u'‘', u'’', u'“', u'”', u'•', u'–', u'—', u'˜', u'™', u'š', u'›', u'œ', 0,
        u'ž', u'Ÿ'};
    std::string bytes;
    // Going through UCS-4 makes a character outside the basic plane one question mark instead of
    // two.
    for (const char32_t character : QString::fromUtf8(QByteArrayView(text)).toUcs4()) {
        const auto special = std::ranges::find(from0x80, character);
        if (character < 0x80 || (character >= 0xA0 && character <= 0xFF))
            bytes += static_cast<char>(character);
        else if (character != 0 && special != std::end(from0x80))
            bytes += static_cast<char>(0x80 + (special - std::begin(from0x80)));
        else
            bytes += '?';
    }
    return bytes;
}

// Collects records for one page. The document is held by reference and must outlive the writer.
class MetafileWriter {
public:
    explicit MetafileWriter(const Document& document) : document_(document)
    {
        constexpr int transparent = 1, atBaseline = 24, invisiblePen = 5;
        record(Function::setWindowOrigin, words({0, 0}));
        // Parameters are stored last one first, hence height before width here, and y before x
        // further down.
        record(Function::setWindowExtent, words({document.height, document.width}));
        record(Function::setBackgroundMode, words({transparent}));
        record(Function::setTextAlign, words({atBaseline}));
        record(Function::setTextColour, colourBytes(document.typeface.colour));
        // Rectangles would otherwise get an outline. Choosing a brush or font later leaves this
        // pen in force.
        select(Function::createPen, words({invisiblePen, 0, 0}) + colourBytes(0));
    }

    void drawText(const Mark& mark, std::string_view text)
    {
        const Typeface& typeface = document_.typeface;
        const int weight = typeface.bold || mark.kind == Mark::Kind::boldText ? 700 : 400;
        // The name field has 32 bytes, the last of which must stay zero to end the name.
        std::string family = windows1252(typeface.family).substr(0, 31);
        family.resize(32);
        // A negative height asks for the size of the characters themselves, not of the line cell
        // around them.
        select(
            Function::createFont, words({-mark.height, 0, 0, 0, weight, typeface.italic, 0, 0, 0}) + family);

        const std::string characters = windows1252(text);
        // The length is that of the converted text without its padding byte, since "€" is three
        // bytes in UTF-8 but one here.
        record(Function::textOut,
            words({std::ssize(characters)}) + wholeWords(characters) + words({mark.y, mark.x}));
    }

    void fill(const Mark& mark, Colour colour)
    {
        select(Function::createBrush, words({0}) + colourBytes(colour) + words({0}));
        record(Function::rectangle, words({mark.y + mark.height, mark.x + mark.width, mark.y, mark.x}));
    }

    void drawLogo(const Mark& mark)
    {
        constexpr int copySource = 0x00CC0020, bitmapFileHeader = 14;
        const QImage logo = loadLogo(document_.logo);
        QBuffer bitmap;
        // A logo that could not be loaded is a null image, which is not saved, so nothing is
        // drawn.
        if (!logo.save(&bitmap, "BMP"))
            return;
        // The record wants the bitmap from its information header on, so the file header before it
        // is cut off.
        record(Function::stretchBitmap,
            doubleWord(copySource) +
                words({0, logo.height(), logo.width(), 0, 0, mark.height, mark.width, mark.y, mark.x}) +
                wholeWords(bitmap.data().mid(bitmapFileHeader).toStdString()));
    }

    std::string finish()
    {
        constexpr int inMemory = 1, headerWords = 9, version = 0x0300;
        // Recorded before the sizes are taken, since the end record counts in them.
        record(Function::endOfFile, {});
        // The total is in words and leaves out the placeable header; its 9 are the words written
        // here, with the two double words counted twice.
        return placeableHeader() + words({inMemory, headerWords, version}) +
            doubleWord(headerWords + std::ssize(records_) / 2) + words({std::ssize(objects_)}) +
            doubleWord(longestRecord_) + words({0}) + records_;
    }

private:
    void record(Function function, const std::string& parameters)
    {
        // The 3 words are the length itself, which takes two, and the function; selecting an
        // object thus has length 4.
        const long length = 3 + std::ssize(parameters) / 2;
        longestRecord_ = std::max(longestRecord_, length);
        records_ += doubleWord(length) + words({static_cast<long>(function)}) + parameters;
    }

    // Pens, brushes and fonts are known by the order in which they were made.
    void select(Function create, const std::string& description)
    {
        const std::pair object(create, description);
        // Nothing is ever deleted, so a position in this list remains the object's number in the
        // file. A new description lands at the end, which is the index already found.
        const long index = std::ranges::find(objects_, object) - objects_.begin();
        if (index == std::ssize(objects_)) {
            objects_.push_back(object);
            record(create, description);
        }
        // Only the latest choice is remembered, so a font is selected again after a brush came
        // between.
        if (std::exchange(selected_, index) != index)
            record(Function::selectObject, words({index}));
    }

    std::string placeableHeader() const
    {
        constexpr int keyLow = 0xCDD7, keyHigh = 0x9AC6;
        // The exclusive or of the ten words before it; those that are zero change nothing and are
        // left out.
        const int checksum = keyLow ^ keyHigh ^ document_.width ^ document_.height ^ unitsPerInch;
        return words(
            {keyLow, keyHigh, 0, 0, 0, document_.width, document_.height, unitsPerInch, 0, 0, checksum});
    }

    const Document& document_;
    std::string records_;
    long longestRecord_ = 0;
    std::vector<std::pair<Function, std::string>> objects_;
    long selected_ = -1;
};

} // namespace

std::string metafile(const Document& document, const Page& page)
{
    MetafileWriter writer(document);
    // Without the sheet itself, viewers crop the margins away.
    writer.fill({.width = static_cast<std::int16_t>(document.width),
                    .height = static_cast<std::int16_t>(document.height)},
        0xFFFFFF);
    for (const Mark& mark : page.marks()) {
        if (mark.isText())
            writer.drawText(mark, page.text(mark));
        else if (mark.kind == Mark::Kind::logo)
            writer.drawLogo(mark);
        else
            writer.fill(mark, document.colour(mark));
    }
    return writer.finish();
}

} // namespace vorn
