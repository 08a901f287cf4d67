// A list's rows in the formats of the export window.
#pragma once

#include "platform/runtime/picture.h"

#include <vector>

namespace vorn {

struct Document;

struct ExportColumn {
    std::string title;
    // Says too whether the column holds texts, numbers or dates. No value is cut to its width.
    Picture picture;
};

struct ExportTable {
    std::string title;
    std::vector<ExportColumn> columns;
    std::vector<std::vector<Value>> rows; // a value for each column
};

// Each writes a file, or throws OutputError.
void writeHtml(const ExportTable& table, const std::string& path);
void writeSpreadsheet(const ExportTable& table, const std::string& path);
void writeRichText(const ExportTable& table, const std::string& path);
void writeCsv(const ExportTable& table, const std::string& path);
void writeXml(const ExportTable& table, const std::string& path);

Document printedPages(const ExportTable& table, const std::string& company);

} // namespace vorn
