// The system library's services for a report's output: its destination, page numbers and mail.
#pragma once

#include <string>
#include <string_view>

namespace vorn {

class Context;
class Page;

// The values of WEX:DESTINO.
namespace destination {
constexpr const char* printer = "Impresora";
constexpr const char* pdf = "Disco";
constexpr const char* text = "Archivo";
constexpr const char* metafiles = "MetaFile";
constexpr const char* mail = "Email";
} // namespace destination

// WEX:FONTSTYLE is a sum of these.
constexpr int boldStyle = 1;
constexpr int italicStyle = 2;

// The destination dialog. Fills WEX:DESTINO and the output settings, or leaves WEX:PROCESO blank when the
// user cancels.
void O_GETDEV(Context& context);

// What a page's header says until CONTEOPAGINAS puts the figures in.
constexpr const char* pageCountText = "Pagina xxxxx de xxxxx";
void CONTEOPAGINAS(Page& page, int count, int number);

// Writes a message beside the bundle, with the bundle and the pages that it lists attached, and opens it in
// the user's mail program. Throws OutputError when it cannot be written.
void O_ENVIARMAIL(
    Context& context, std::string_view company, const std::string& bundle, std::string_view procedure);

} // namespace vorn
