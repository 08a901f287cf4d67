/*
 * Lists the inquiry procedures for exports(), each under its function's own name. SelectCUE and
 * SelectMCP are the two whose identity carries no module prefix, so renaming them here changes
 * that too.
 */
#include "frame/exports.h"
#include "inquiries/procedures.h"

namespace vorn {

std::vector<Export> inquiryExports()
{
    return {
        VORN_EXPORT(SelectCUE),
        VORN_EXPORT(SelectMCP),
        VORN_EXPORT(SlcCUESAC),
        VORN_EXPORT(SlcCUESaldos),
        VORN_EXPORT(SlcFCT),
        VORN_EXPORT(SlcMCH),
        VORN_EXPORT(SlcMCP),
        VORN_EXPORT(SlcMCPCla),
        VORN_EXPORT(SlcMCPClaCOPIA),
        VORN_EXPORT(SlcMCPdesc),
        VORN_EXPORT(SlcMCPR),
        VORN_EXPORT(SlcMCPRec),
        VORN_EXPORT(SlcMCPreferencia),
        VORN_EXPORT(SlcMCPTercero),
        VORN_EXPORT(winSlcCPC),
    };
}

} // namespace vorn
