/*
 * Leaves a report's output on disk for the destinations that want files. addLine gathers the text
 * in memory and finish writes it in one go, or writes one picture per page and a bundle that lists
 * them. Writing and mailing go through attempt, which turns an OutputError into a message and
 * false. ARCHIVOASC carries the current file's name between the steps, so start must run before
 * finish.
 */
#include "conventions/report_files.h"

#include "dictionary/context.h"
#include "platform/runtime/metafile.h"
#include "platform/runtime/output_file.h"
#include "platform/runtime/text.h"
#include "suite/report_output.h"

namespace vorn {
namespace {

// A text stays as it is, clipped, unless a reader would take it apart: then it is quoted, its quotes doubled.
// Control characters other than line breaks have no place in the file.
std::string csvField(std::string_view text)
{
    std::string field;
    for (std::size_t at = 0; at < text.size(); ++at) {
        const auto code = static_cast<unsigned char>(text[at]);
        const auto next = at + 1 < text.size() ? static_cast<unsigned char>(text[at + 1]) : 0;
        const bool c1 = code == 0xC2 && next >= 0x80 && next < 0xA0;
        if (c1)
            ++at; // U+0080 to U+009F, which UTF-8 writes as 0xC2 and one byte below 0xA0
        else if (code >= 0x20 ? code != 0x7F : code == '\n' || code == '\r')
            field += text[at];
    }
    // Clipping follows the filter, so blanks that stood before a dropped control character go too.
    field.resize(clip(field).size());
    if (field.find_first_of(",\"\r\n") == std::string::npos)
        return field;
    // For example, 3" pipe becomes "3"" pipe".
    return '"' + replaceAll(field, "\"", "\"\"") + '"';
}

} // namespace

bool ReportFiles::start()
{
    if (!destinationIs(destination::text))
        return true;
    context_.ARCHIVOASC = context_.WEX.TMPFILE + ".kzt";
    return attempt([this] { writeFile(context_.ARCHIVOASC, ""); });
}

void ReportFiles::addLine(const std::vector<Value>& values)
{
    if (!destinationIs(destination::text))
        return;
    static const Picture amount("n015.2"), count("n015");
    for (const Value& value : values) {
        if (value.type() == Type::real || value.type() == Type::integer)
            lines_ += (value.type() == Type::real ? amount : count).format(value);
        else
            lines_ += csvField(value.text());
        // The last value gets its comma as well: three values make three commas before the line
        // break.
        lines_ += ',';
    }
    lines_ += '\n';
}

bool ReportFiles::finish(const Document& document)
{
    return attempt([&] {
        const bool mail = destinationIs(destination::mail);
        if (destinationIs(destination::text))
            writeFile(context_.ARCHIVOASC, lines_);
        if (mail || destinationIs(destination::metafiles))
            writeBundle(document);
        // Has to follow writeBundle, which puts the bundle's name into ARCHIVOASC.
        if (mail)
            O_ENVIARMAIL(context_, context_.WEX.COMPANIA, context_.ARCHIVOASC, context_.WEX.PROCESO);
    });
}

bool ReportFiles::destinationIs(std::string_view destination) const
{
    return equalsIgnoringCase(context_.WEX.DESTINO, destination);
}

bool ReportFiles::attempt(const std::function<void()>& writing) const
{
    try {
        writing();
        return true;
    } catch (const OutputError& error) {
        // Other exceptions pass through to the caller; only a failed output is answered here.
        context_.screen.message({error.what(), "Reporte", MessageIcon::exclamation});
        return false;
    }
}

void ReportFiles::writeBundle(const Document& document) const
{
    std::string bundle = layoutLine_ + '\n';
    for (int number = 0; const Page& page : document.pages) {
        // Numbers start at 1 and are padded to three digits: a TMPFILE of R7 with two pages gives
        // R7001.wmf and R7002.wmf. The bundle names them in page order, under the layout line.
        const std::string picture = fmt::format("{}{:03}.wmf", context_.WEX.TMPFILE, ++number);
        writeFile(picture, metafile(document, page));
        bundle += picture + '\n';
    }
    context_.ARCHIVOASC = context_.WEX.TMPFILE + ".wkz";
    writeFile(context_.ARCHIVOASC, bundle);
}

} // namespace vorn
