/*
 * Prints a voucher by handing its key and third party to an external format library through the
 * context. Everything is checked before the call, and each refusal ends in a message on the
 * calling window.
 */
#include "journal/voucher_print.h"

#include "conventions/carriers.h"
#include "dictionary/vouchers.h"
#include "platform/runtime/library.h"
#include "platform/runtime/text.h"

#include <filesystem>

namespace vorn {

void printVoucher(Procedure& window, const std::string& format)
{
    Context& context = window.context;
    const MCPRecord& MCP = context.file<MCPRecord>();
    const auto refuse = [&](std::string why) {
        window.message(std::move(why), "No existe Atencion", MessageIcon::question);
    };

    context.QTX = {MCP.MCPCNS};
    // When the lines name several third parties, the lowest IDTERCERO is taken. A voucher whose
    // lines name none is refused below.
    context.GLO.STRING.set(WDUM(context).scalar(
        sql("SELECT MIN(IDTERCERO) FROM MCH WHERE COMPANIA = {} AND MCPCNS = {} AND IDTERCERO <> ''",
            MCP.COMPANIA, MCP.MCPCNS)));
    if (context.GLO.STRING.blank())
        return refuse("No se puede imprimir el egreso porque no se encuentra tercero ");

    // The name comes from the database, and must not lead to code outside the formats' folder.
    if (format.find_first_of("/\\") != format.npos)
        return refuse(fmt::format("EL FORMATO : {} no es un nombre de archivo válido", format));
    // PATHDLL is joined without a separator, so it must end in one. The error_code overload does
    // not throw, so a folder that cannot be reached is refused like a missing file.
    const std::string library = context.GLO.PATHDLL + format + ".Dll";
    if (std::error_code unreachable; !std::filesystem::exists(library, unreachable))
        return refuse("EL FORMATO : " + library + upper(format));

    try {
        // A format "egreso1" is loaded from egreso1.Dll and entered at EGRESO1@F.
        CALL(context, library, upper(format) + "@F");
    } catch (const LibraryError& error) {
        refuse(error.what());
    }
    // Reached after a LibraryError too, so the key does not linger once the call has been tried.
    context.QTX.clear();
}

} // namespace vorn
