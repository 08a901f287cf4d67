/*
 * Turns a table of titled columns and typed values into an HTML, workbook, RTF, CSV or XML file,
 * or into a document ready to print. Cells meant for a reader go through shown(), those of CSV and
 * XML through plain(), and the workbook gets real numbers and dates wherever the value has one.
 * columnWidths() measures the formatted cells, and its result lays out the workbook, the RTF table
 * and the printed pages. Each file writer builds its whole content first and hands it to
 * writeFile() as its last step, so an error while building leaves the target path untouched.
 */
#include "suite/export_formats.h"

#include "platform/runtime/output_file.h"
#include "platform/runtime/report.h"
#include "platform/runtime/text.h"

#include <QBuffer>
#include <QTemporaryFile>
#include <QXmlStreamWriter>
#include <xlsxwriter.h>

#include <numeric>

namespace vorn {
namespace {

bool isNumeric(const ExportColumn& column)
{
    return column.picture.kind() == Picture::Kind::number;
}

// For a person to read. Control characters and the two that Unicode leaves unassigned, which no markup
// admits, become blanks; bytes that are not UTF-8 become the replacement character.
std::string shown(const ExportColumn& column, const Value& value)
{
    // Works on UTF-16 units and replaces one for one, so the length stays the same. Tabs and line
    // breaks lie below the blank too, which keeps a cell on one line.
    QString text = QString::fromStdString(column.picture.format(value));
    for (QChar& character : text) {
        if (character < u' ' || character == u'\uFFFE' || character == u'\uFFFF')
            character = u' ';
    }
    return text.toStdString();
}

// For a program to read.
std::string plain(const ExportColumn& column, const Value& value)
{
    // Formats with the column's own count of decimals, so two decimals give the picture "@n-24.2",
    // and then drops the commas between groups of digits, which a program could take for
    // separators.
    if (isNumeric(column))
        return replaceAll(Picture(fmt::format("@n-24.{}", column.picture.decimals())).format(value), ",", "");
    // Dates get one fixed picture whatever the column's own is, with hyphens in place of slashes.
    if (column.picture.kind() == Picture::Kind::date)
        return replaceAll(Picture("@d10").format(value), "/", "-");
    return shown(column, value);
}

// In characters: room for each column's longest value and for the longest word of its title.
std::vector<int> columnWidths(const ExportTable& table)
{
    // The limit applies before the margin of two is added: a longest value of 50 characters gives
    // 36 + 2 = 38, and one of 5 under a title word of 8 gives 8 + 2 = 10.
    constexpr std::size_t widest = 36;
    std::vector<int> widths;
    for (const ExportColumn& column : table.columns) {
        std::size_t width = 0;
        for (const QString& word : QString::fromStdString(column.title).split(' '))
            width = std::max<std::size_t>(width, word.size());
        // The width of this column is not yet pushed, so widths.size() is the column's own
        // position. A row shorter than the columns makes at() throw.
        for (const auto& row : table.rows)
            width = std::max(width, characterCount(shown(column, row.at(widths.size()))));
        widths.push_back(static_cast<int>(std::min(width, widest)) + 2);
    }
    return widths;
}

// The size of type at which so many characters fit across a sheet that lies on its side.
double pointsToFit(const std::vector<int>& widths)
{
    // The sum starts at 1, so a table without columns does not divide by zero. Widths adding up to
    // 199 give 1300 / 200 = 6.5 points; 99 would give 13 and is held to 9, while 399 would give
    // 3.25 and is raised to 5, so a very wide table may still not fit.
    return std::clamp(1300.0 / std::reduce(widths.begin(), widths.end(), 1), 5.0, 9.0);
}

// An XML writer over a buffer in memory. Nothing reaches the disk before save(), and the inherited
// writer escapes texts and attribute values.
class Markup : public QXmlStreamWriter {
public:
    Markup()
    {
        bytes_.open(QIODevice::WriteOnly);
        setDevice(&bytes_);
        setAutoFormatting(true);
    }

    // Writes a whole element at once. Without an attribute name the value is ignored, so a caller
    // may pass the value each time and decide by the name alone.
    void element(const char* name, const std::string& content, const char* attribute = nullptr,
        const std::string& attributeValue = {})
    {
        writeStartElement(name);
        // The attribute has to come before the text, for the first characters close the start tag.
        if (attribute)
            writeAttribute(attribute, QString::fromStdString(attributeValue));
        writeCharacters(QString::fromStdString(content));
        writeEndElement();
    }
    // Ending the document closes each element still open, so callers need not close the outer ones
    // themselves. Call it once, after all content.
    void save(const std::string& path)
    {
        writeEndDocument();
        writeFile(path, bytes_.data().toStdString());
    }

private:
    QBuffer bytes_;
};

// Makes a text fit for RTF, where a backslash and braces are syntax and the rest of the output is
// plain ASCII. A character beyond the basic plane arrives as two surrogates and is written as two
// escapes.
std::string richText(const std::string& text)
{
    std::string escaped;
    for (const QChar character : QString::fromStdString(text)) {
        const char16_t code = character.unicode();
        if (code > '~' || code == '\\' || code == '{' || code == '}')
            escaped += fmt::format("\\u{}?", static_cast<std::int16_t>(code));
        else
            escaped += static_cast<char>(code);
    }
    return escaped;
}

// Quotes a text for CSV and doubles the quotes inside it. Only the first character decides on the
// apostrophe: =1+1 becomes "'=1+1", while a-b stays "a-b".
std::string csvText(const std::string& text)
{
    // A spreadsheet would run such a text as a formula, quoted or not.
    const bool likeFormula = text.find_first_of("=+-@") == 0;
    return fmt::format("\"{}{}\"", likeFormula ? "'" : "", replaceAll(text, "\"", "\"\""));
}

// Picks the cell format by the kind of picture: "@" for text, "#,##0.00" for a number with two
// decimals, and a bare "0" without grouping for one with none. The workbook owns the format and
// frees it on closing.
lxw_format* spreadsheetFormat(lxw_workbook* workbook, const Picture& picture)
{
    std::string pattern = "@";
    if (picture.kind() == Picture::Kind::date)
        pattern = "dd\\.mm\\.yyyy";
    else if (picture.kind() == Picture::Kind::number)
        pattern = picture.decimals() ? "#,##0." + std::string(picture.decimals(), '0') : "0";
    lxw_format* format = workbook_add_format(workbook);
    format_set_num_format(format, pattern.c_str());
    return format;
}

// Writes numbers and dates as such, so that the spreadsheet can add and sort them. A date column's
// empty value has no day to convert and goes in as text instead.
lxw_error writeSpreadsheetCell(lxw_worksheet* sheet, lxw_row_t row, lxw_col_t at, const ExportColumn& column,
    const Value& value, lxw_format* format)
{
    if (isNumeric(column))
        return worksheet_write_number(sheet, row, at, value.real(), format);
    if (column.picture.kind() != Picture::Kind::date || value.date().empty())
        return worksheet_write_string(sheet, row, at, shown(column, value).c_str(), format);
    lxw_datetime day{value.date().year(), value.date().month(), value.date().day()};
    return worksheet_write_datetime(sheet, row, at, &day, format);
}

// The workbook is opened in constant-memory mode, where a row is flushed once a later one begins.
// Cells must therefore be written from top to bottom: titles first, then the rows in order.
lxw_error fillWorkbook(lxw_workbook* workbook, const ExportTable& table)
{
    lxw_worksheet* sheet = workbook_add_worksheet(workbook, "Datos");
    if (!sheet)
        return LXW_ERROR_CREATING_TMPFILE;
    lxw_format* bold = workbook_add_format(workbook);
    format_set_bold(bold);
    // Keeps the row of titles in sight while the rest scrolls.
    worksheet_freeze_panes(sheet, 1, 0);

    std::vector<lxw_format*> formats;
    for (const int width : columnWidths(table)) {
        // One format is pushed for each column, so the count so far is the position of the column
        // at hand.
        const auto at = static_cast<lxw_col_t>(formats.size());
        const ExportColumn& column = table.columns[at];
        formats.push_back(spreadsheetFormat(workbook, column.picture));
        // columnWidths() allows just for the longest word of a title, but here the title stays on
        // one line and needs room for all of it. A title of 20 characters over values of 5 gets
        // 22.
        worksheet_set_column(
            sheet, at, at, std::max<double>(width, characterCount(column.title) + 2), nullptr);
        worksheet_write_string(sheet, 0, at, column.title.c_str(), bold);
    }
    // Row 0 holds the titles, so each data row goes one lower. The first error ends the filling,
    // and writeSpreadsheet() turns it into an OutputError.
    for (lxw_row_t row = 0; row < table.rows.size(); ++row) {
        for (lxw_col_t at = 0; at < formats.size(); ++at) {
            if (auto error = writeSpreadsheetCell(
                    sheet, row + 1, at, table.columns[at], table.rows[row][at], formats[at]))
                return error;
        }
    }
    return LXW_NO_ERROR;
}

} // namespace

void writeHtml(const ExportTable& table, const std::string& path)
{
    Markup html;
    html.writeDTD("<!DOCTYPE html>");
    html.writeStartElement("html");
    html.writeAttribute("lang", "es");
    html.writeStartElement("head");
    html.writeEmptyElement("meta");
    html.writeAttribute("charset", "utf-8");
    html.element("title", table.title);
    html.element("style",
        "body { font-family: sans-serif } table { border-collapse: collapse } th { background: #e8ecf1 } "
        "th, td { border: 1px solid #bbb; padding: 2px 8px } .numero { text-align: right }");
    html.writeEndElement();

    html.writeStartElement("body");
    html.element("h1", table.title);
    html.writeStartElement("table");
    html.writeStartElement("tr");
    for (const ExportColumn& column : table.columns)
        html.element("th", column.title);
    html.writeEndElement();
    for (const auto& row : table.rows) {
        html.writeStartElement("tr");
        // The iterator advances in step with the columns, so a row must hold at least as many
        // values as there are columns. Cells of text pass no attribute name, and "numero" is then
        // ignored.
        for (auto value = row.begin(); const ExportColumn& column : table.columns)
            html.element("td", shown(column, *value++), isNumeric(column) ? "class" : nullptr, "numero");
        html.writeEndElement();
    }
    // The table, body and html elements are still open here; save() closes them.
    html.save(path);
}

void writeSpreadsheet(const ExportTable& table, const std::string& path)
{
    // Made elsewhere first, so that a failure leaves an older file whole.
    QTemporaryFile draft;
    // Rows go to a temporary file as they are written, which keeps memory low for long lists.
    lxw_workbook_options options{.constant_memory = LXW_TRUE};
    // The draft has a file name only once it is open. Both failures, of the draft and of the
    // workbook, come out as a null pointer.
    lxw_workbook* workbook =
        draft.open() ? workbook_new_opt(qPrintable(draft.fileName()), &options) : nullptr;
    if (!workbook)
        throw OutputError(path, draft.errorString().toStdString());

    const lxw_error filling = fillWorkbook(workbook, table);
    // Closing writes the file and frees the workbook with its sheets and formats, so it has to
    // happen after a failed filling as well. Nothing of the workbook may be used afterwards.
    const lxw_error closing = workbook_close(workbook);
    // The error of the filling came first and is the one reported when both steps fail.
    if (filling || closing)
        throw OutputError(path, lxw_strerror(filling ? filling : closing));
    // The library wrote through a handle of its own, so the draft's is still at the start and
    // reads the whole file. The draft is deleted when it goes out of scope.
    writeFile(path, draft.readAll().toStdString());
}

void writeRichText(const ExportTable& table, const std::string& path)
{
    // Lengths are in twentieths of a point, and sizes of type in halves.
    constexpr int tableWidth = 14400;
    // The table fills the sheet between its margins: 15840 - 2 * 720 = 14400.
    const std::vector<int> widths = columnWidths(table);
    const int shares = std::reduce(widths.begin(), widths.end());
    std::string cellEdges;
    // \cellx takes the right edge of a cell, not its width, hence the running sum. Widths of 10,
    // 20 and 30 give edges at 2400, 7200 and 14400; multiplying before dividing makes the last one
    // land exactly on the table's width. Without columns the loop does not run, so nothing is
    // divided by zero.
    for (int share = 0; const int width : widths)
        cellEdges += fmt::format(R"(\clbrdrb\brdrs\brdrw5\cellx{})", tableWidth * (share += width) / shares);

    // Doubled braces stand for single ones in the format string. The outermost group stays open
    // for the rows and is closed by the last brace that is written. At 6.5 points the size of type
    // becomes \fs13.
    std::string text = fmt::format(R"({{\rtf1\ansi\uc1\deff0{{\fonttbl{{\f0\fswiss Arial;}}}})"
                                   R"(\paperw15840\paperh12240\landscape\margl720\margr720\margt720\margb720)"
                                   R"({{\pard\sa120\b\fs28 {}\par}}\fs{})",
        richText(table.title), static_cast<int>(2 * pointsToFit(widths)));
    // Each row repeats its cell edges, since \trowd starts a new row definition. \trhdr makes the
    // title row appear again on each page, and the flag prints as \b1 or \b0.
    const auto addRow = [&](bool header, const auto& cellText) {
        text += fmt::format("\n\\trowd\\trgaph30{}{}", header ? "\\trhdr" : "", cellEdges);
        for (std::size_t at = 0; at < table.columns.size(); ++at) {
            text += fmt::format(R"(\pard\intbl\q{}\b{:d} {}\cell)", isNumeric(table.columns[at]) ? 'r' : 'l',
                header, richText(cellText(at)));
        }
        text += "\\row";
    };
    addRow(true, [&](std::size_t at) { return table.columns[at].title; });
    for (const auto& row : table.rows)
        addRow(false, [&](std::size_t at) { return shown(table.columns[at], row[at]); });
    writeFile(path, text + "\n\\pard\\par}\n");
}

void writeCsv(const ExportTable& table, const std::string& path)
{
    std::vector<std::string> cells;
    // The titles fill the same vector that the rows reuse below, so its size is the number of
    // columns from here on.
    for (const ExportColumn& column : table.columns)
        cells.push_back(csvText(column.title));
    std::string text = join(cells, ",") + "\r\n";
    for (const auto& row : table.rows) {
        for (std::size_t at = 0; at < cells.size(); ++at) {
            const std::string cell = plain(table.columns[at], row[at]);
            // Numbers are quoted directly, because csvText() would put an apostrophe before the
            // minus of -5.00 and turn it into text.
            cells[at] = isNumeric(table.columns[at]) ? '"' + cell + '"' : csvText(cell);
        }
        text += join(cells, ",") + "\r\n";
    }
    writeFile(path, text);
}

void writeXml(const ExportTable& table, const std::string& path)
{
    Markup xml;
    xml.writeStartDocument();
    xml.writeStartElement("tabla");
    xml.writeAttribute("titulo", QString::fromStdString(table.title));
    for (const auto& row : table.rows) {
        xml.writeStartElement("fila");
        // The title goes into an attribute, for it may hold blanks, which the name of an XML
        // element cannot.
        for (auto value = row.begin(); const ExportColumn& column : table.columns)
            xml.element("campo", plain(column, *value++), "nombre", column.title);
        xml.writeEndElement();
    }
    xml.save(path);
}

Document printedPages(const ExportTable& table, const std::string& company)
{
    const std::vector<int> widths = columnWidths(table);
    // The cells capture this pointer by reference, so pointing it at another row changes what all
    // of them print. It is null until the first row, and no cell may be evaluated before then.
    const std::vector<Value>* printing = nullptr;
    Band::Line cells;
    for (std::size_t at = 0; at < widths.size(); ++at) {
        const auto& [title, picture] = table.columns[at];
        cells.push_back(
            Cell([&printing, at] { return printing->at(at); }, picture).heading(title).width(widths[at]));
    }
    const Band detail(cells);

    Report report({.title = table.title,
        .letterhead = Band{Cell(company).large().width(80), Cell::pageNumber("Pagina :").right()}.line(
            {Cell(table.title).large()}),
        .headings = detail.headings(),
        .points = pointsToFit(widths),
        .landscape = true});
    for (const auto& row : table.rows) {
        // Has to be set before print(), which takes the cells' values through it.
        printing = &row;
        report.print(detail);
    }
    return report.finish();
}

} // namespace vorn
