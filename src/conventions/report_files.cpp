#include "conventions/report_files.h"

#include "dictionary/context.h"
#include "platform/runtime/metafile.h"
#include "platform/runtime/output_file.h"
#include "platform/runtime/text.h"
#include "suite/report_output.h"

namespace vorn {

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
            lines_ += clip(value.text());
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
        context_.screen.message({error.what(), "Reporte", MessageIcon::exclamation});
        return false;
    }
}

void ReportFiles::writeBundle(const Document& document) const
{
    std::string bundle = layoutLine_ + '\n';
    for (int number = 0; const Page& page : document.pages) {
        const std::string picture = fmt::format("{}{:03}.wmf", context_.WEX.TMPFILE, ++number);
        writeFile(picture, metafile(document, page));
        bundle += picture + '\n';
    }
    context_.ARCHIVOASC = context_.WEX.TMPFILE + ".wkz";
    writeFile(context_.ARCHIVOASC, bundle);
}

} // namespace vorn
