// The sibling libraries' lists of the ledger's own tables. Each is a `pick`.
#pragma once

#include "dictionary/context.h"

namespace vorn {

namespace PABU0 {
// Periods, the closed ones marked.
Response SLCCPCA(Context& context);
Response SLCCPCG(Context& context);
// The shared values of the index in GLO:INDICE, and the company's own.
Response BRWDTS(Context& context);
Response BRWDTX(Context& context);
Response BRWPRO(Context& context); // third parties
Response BRWRET(Context& context); // withholding concepts
} // namespace PABU0

namespace PABU1 {
Response SLCPRO(Context& context); // third parties
} // namespace PABU1

namespace PABU2 {
Response SLCBCO(Context& context);     // banks; the first account of the one chosen is left in the BCT buffer
Response BRWPDR(Context& context);     // distribution processes
Response SLCCNV(Context& context);     // agreements
Response SLCCPTVCNV(Context& context); // concepts of the agreement in the CPTV buffer
} // namespace PABU2

namespace PABUC {
// Voucher types.
Response SLCCBT(Context& context);
Response SLCCBTS(Context& context);
Response SLCCUEDET(Context& context); // detail accounts
} // namespace PABUC

namespace KV4 {
Response SLCCPT(Context& context); // payroll concepts
} // namespace KV4

namespace KUMI {
Response BRWPLT(Context& context); // templates of the kind in GLO:TIPOPLT
} // namespace KUMI

} // namespace vorn
