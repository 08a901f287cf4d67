/*
 * Lists the journal's procedures for exports(), which puts them first in its table; adding a line
 * here is enough for findExport to find a procedure.
 */
#include "frame/exports.h"
#include "journal/procedures.h"

namespace vorn {

std::vector<Export> journalExports()
{
    return {
        VORN_EXPORT(BrwMCP),
        VORN_EXPORT(BrwMCPdesc),
        VORN_EXPORT(BrwMCPxxxx),
        VORN_EXPORT(FrmMCP),
        VORN_EXPORT(FrmMCH),
        VORN_EXPORT(FrmMCH_Copy),
        VORN_EXPORT(WinActPRO),
        VORN_EXPORT(BrwVCT),
        VORN_EXPORT(FrmVCT),
        VORN_EXPORT(SlcCBTN),
        VORN_EXPORT(SlcCPCg),
    };
}

} // namespace vorn
