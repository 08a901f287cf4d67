/*
 * Puts the page figures into a report's pages and turns a saved report into a mail draft. The
 * draft grows in memory as one string: headers, a short text, the bundle, the pages that the
 * bundle lists, and a closing boundary. It is written only after the attachments have been read,
 * so one that cannot be opened throws before the message file is touched. Opening the mail program
 * comes last, and a failure there is told to the user without throwing.
 */
#include "suite/report_output.h"

#include "dictionary/context.h"
#include "platform/runtime/document.h"
#include "platform/runtime/output_file.h"

#include <QDateTime>
#include <QFile>

#include <filesystem>

namespace vorn {
namespace {

// No line of base 64 can look like it.
constexpr std::string_view boundary = "=_adjunto_=";

QByteArray attachedFile(const std::string& path, const std::string& message)
{
    // The path of the message serves only the error, which names both the output being made and
    // the file that could not be opened.
    QFile file(QString::fromStdString(path));
    if (!file.open(QIODevice::ReadOnly))
        throw OutputError(message, "No se pudo adjuntar " + path);
    return file.readAll();
}

std::string mimePart(std::string_view headers, const QByteArray& contents)
{
    constexpr int lineLength = 76;
    std::string part =
        fmt::format("--{}\r\n{}\r\nContent-Transfer-Encoding: base64\r\n\r\n", boundary, headers);
    const std::string encoded = contents.toBase64().toStdString();
    // MIME allows 76 characters of base 64 to a line. 100 bytes become 136 characters, sent as
    // lines of 76 and 60; empty contents add no line.
    for (std::size_t start = 0; start < encoded.size(); start += lineLength)
        part += encoded.substr(start, lineLength) + "\r\n";
    return part;
}

std::string attachment(std::string_view type, const std::filesystem::path& path, const QByteArray& contents)
{
    const std::string name = path.filename();
    // Percent encoding changes quotes, spaces and accents, so a name that comes through unchanged
    // can stand between quotes. "p1.wmf" gives filename="p1.wmf", while "p 1.wmf" gives
    // filename*=UTF-8''p%201.wmf.
    const std::string encoded = QByteArray::fromStdString(name).toPercentEncoding().toStdString();
    return mimePart(fmt::format("Content-Type: {}\r\nContent-Disposition: attachment; filename{}", type,
                        encoded == name ? "=\"" + name + '"' : "*=UTF-8''" + encoded),
        contents);
}

std::string messageDate(Moment now)
{
    // The clock counts hundredths of a second and Qt wants milliseconds: 4320000 becomes 43200000,
    // which is noon.
    const QDateTime local(QDate(now.date.year(), now.date.month(), now.date.day()),
        QTime::fromMSecsSinceStartOfDay(now.time * 10));
    return local.toString(Qt::RFC2822Date).toStdString();
}

} // namespace

void CONTEOPAGINAS(Page& page, int count, int number)
{
    page.replaceText(pageCountText, fmt::format("Pagina {} de {}", number, count));
}

void O_ENVIARMAIL(
    Context& context, std::string_view company, const std::string& bundle, std::string_view procedure)
{
    const std::string path = std::filesystem::path(bundle).replace_extension(".eml");
    // Headers are ASCII, so the subject, whose company name may have accents, travels as a base 64
    // encoded word.
    const auto subject = QByteArray::fromStdString(fmt::format("Reporte {} - {}", procedure, company));

    // X-Unsent asks the mail program to open it as a draft, for the user to address.
    std::string message =
        fmt::format("Date: {}\r\nSubject: =?UTF-8?B?{}?=\r\nX-Unsent: 1\r\nMIME-Version: 1.0\r\n"
                    "Content-Type: multipart/mixed; boundary=\"{}\"\r\n\r\n",
            messageDate(context.clock.now()), subject.toBase64().toStdString(), boundary);
    message +=
        mimePart("Content-Type: text/plain; charset=UTF-8", "Se adjuntan las páginas del reporte.\r\n");

    const QByteArray list = attachedFile(bundle, path);
    message += attachment("application/octet-stream", bundle, list);
    // The first line of the bundle is not a page and is skipped. Trimming drops the final line
    // break, which would otherwise yield an empty path to open.
    for (const QByteArray& page : list.trimmed().split('\n').mid(1))
        message += attachment("image/wmf", page.toStdString(), attachedFile(page.toStdString(), path));
    writeFile(path, message + fmt::format("--{}--\r\n", boundary));

    if (context.shell.open(path) < Shell::opened) {
        context.screen.message({"No se pudo abrir el programa de correo. El mensaje quedó en\n" + path,
            "Email", MessageIcon::exclamation});
    }
}

} // namespace vorn
