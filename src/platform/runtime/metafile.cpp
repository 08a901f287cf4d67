#include "platform/runtime/metafile.h"

#include "platform/runtime/page_devices.h"

#include <QBuffer>
#include <QImage>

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
    for (const long value : values)
        bytes += {static_cast<char>(value), static_cast<char>(value >> 8)};
    return bytes;
}

std::string doubleWord(long value)
{
    return words({value, value >> 16});
}

std::string wholeWords(std::string bytes)
{
    bytes.resize(bytes.size() + bytes.size() % 2);
    return bytes;
}

std::string colourBytes(Colour colour)
{
    return {static_cast<char>(colour >> 16), static_cast<char>(colour >> 8), static_cast<char>(colour), 0};
}

std::string latin1(std::string_view text)
{
    return QString::fromUtf8(QByteArrayView(text)).toLatin1().toStdString();
}

class MetafileWriter {
public:
    explicit MetafileWriter(const Document& document) : document_(document)
    {
        constexpr int transparent = 1, atBaseline = 24, invisiblePen = 5;
        record(Function::setWindowOrigin, words({0, 0}));
        record(Function::setWindowExtent, words({document.height, document.width}));
        record(Function::setBackgroundMode, words({transparent}));
        record(Function::setTextAlign, words({atBaseline}));
        record(Function::setTextColour, colourBytes(document.typeface.colour));
        select(Function::createPen, words({invisiblePen, 0, 0}) + colourBytes(0));
    }

    void drawText(const Mark& mark, std::string_view text)
    {
        const Typeface& typeface = document_.typeface;
        const int weight = typeface.bold || mark.kind == Mark::Kind::boldText ? 700 : 400;
        std::string family = latin1(typeface.family).substr(0, 31);
        family.resize(32);
        select(
            Function::createFont, words({-mark.height, 0, 0, 0, weight, typeface.italic, 0, 0, 0}) + family);

        const std::string characters = latin1(text);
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
        if (!logo.save(&bitmap, "BMP"))
            return;
        record(Function::stretchBitmap,
            doubleWord(copySource) +
                words({0, logo.height(), logo.width(), 0, 0, mark.height, mark.width, mark.y, mark.x}) +
                wholeWords(bitmap.data().mid(bitmapFileHeader).toStdString()));
    }

    std::string finish()
    {
        constexpr int inMemory = 1, headerWords = 9, version = 0x0300;
        record(Function::endOfFile, {});
        return placeableHeader() + words({inMemory, headerWords, version}) +
            doubleWord(headerWords + std::ssize(records_) / 2) + words({std::ssize(objects_)}) +
            doubleWord(longestRecord_) + words({0}) + records_;
    }

private:
    void record(Function function, const std::string& parameters)
    {
        const long length = 3 + std::ssize(parameters) / 2;
        longestRecord_ = std::max(longestRecord_, length);
        records_ += doubleWord(length) + words({static_cast<long>(function)}) + parameters;
    }

    // Pens, brushes and fonts are known by the order in which they were made.
    void select(Function create, const std::string& description)
    {
        const std::pair object(create, description);
        const long index = std::ranges::find(objects_, object) - objects_.begin();
        if (index == std::ssize(objects_)) {
            objects_.push_back(object);
            record(create, description);
        }
        if (std::exchange(selected_, index) != index)
            record(Function::selectObject, words({index}));
    }

    std::string placeableHeader() const
    {
        constexpr int keyLow = 0xCDD7, keyHigh = 0x9AC6;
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
