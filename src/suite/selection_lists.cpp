/*
 * Describes the lists from which the user picks a period, account, bank or other code, and leaves
 * their running to pick(). A description binds the columns to the context's own file records, and
 * SLCBCO counts on finding the chosen row there afterwards. Some lists depend on values set before
 * the call: the index and the template type in GLO, and the agreement in the CPTV record. Lists
 * offered under two names share a helper and differ only in the name passed to pick().
 */
#include "suite/selection_lists.h"

#include "dictionary/banks.h"
#include "dictionary/dimensions.h"
#include "dictionary/distribution_processes.h"
#include "dictionary/ledger_settings.h"
#include "dictionary/payroll.h"
#include "dictionary/third_parties.h"
#include "suite/pick_list.h"

namespace vorn {
namespace {

// Holds a column that is not in the table: the state in words, worked out as the rows are read.
// Its seven characters just fit "Cerrado" and "Abierto".
struct PeriodState : Record {
    VORN_RECORD(PeriodState, "LOC");
    VORN_TEXT(ESTADO, 7);
};

Response pickPeriod(Context& context, std::string name)
{
    auto& CPC = context.file<CPCRecord>();
    PeriodState LOC;
    // Looks at the row that is in CPC when it is called, as onRow does below. Only a CERRADO of 1
    // counts as closed; other values show as "Abierto" in the default colour. Both functions refer
    // to locals of this one and must not be kept after pick() returns.
    const auto redWhenClosed = [&] { return CPC.CERRADO == 1 ? CellStyle{.text = 0xB00020} : CellStyle{}; };
    // The searched text joins year and month without a gap, so May 2024 with the name MAYO is
    // looked for in "202405 MAYO".
    return pick(context, std::move(name),
        {.caption = "Períodos Contables",
            .file = CPC,
            .key = CPC.CPCLLAVE,
            .columns = {{"Año", CPC.ANO, "@s4"}, {"Mes", CPC.MES, "@s2"}, {"Nombre", CPC.NOMPERIODO, "@s15"},
                {"Desde", CPC.FECHAINI, "@d6."}, {"Hasta", CPC.FECHAFIN, "@d6."},
                {"Estado", LOC.ESTADO, "@s7", "", redWhenClosed}},
            .searched = "ANO || MES || ' ' || NOMPERIODO",
            .onRow = [&] { LOC.ESTADO = CPC.CERRADO == 1 ? "Cerrado" : "Abierto"; }});
}

// Serves tables that have INDICE, CODIGO and DESCRIPCION. The key is passed separately because its
// name differs from table to table. Only values of the index in GLO:INDICE are listed, which the
// caller must have set; the caption shows it too.
template <class Values>
Response pickIndexValue(Context& context, std::string name, File<Values>& values, const Key& key)
{
    return pick(context, std::move(name),
        {.caption = "Valores de " + context.GLO.INDICE,
            .file = values,
            .key = key,
            .columns = {{"Código", values.CODIGO, "@s20"}, {"Descripción", values.DESCRIPCION, "@s40"}},
            .searched = "DESCRIPCION",
            .ranges = {{values.INDICE, context.GLO.INDICE}}});
}

Response pickThirdParty(Context& context, std::string name)
{
    // The name and the tax number are searched as one text, with a space between them so that the
    // end of one does not run into the start of the other.
    auto& PRO = context.file<PRORecord>();
    return pick(context, std::move(name),
        {.caption = "Terceros",
            .file = PRO,
            .key = PRO.PROLLAVE,
            .columns = {{"Código", PRO.CODIGO, "@s20"}, {"Razón Social", PRO.RAZONSOCIAL, "@s60"},
                {"Nit", PRO.NIT, "@s20"}},
            .searched = "RAZONSOCIAL || ' ' || NIT"});
}

Response pickVoucherType(Context& context, std::string name)
{
    // Only the description is in the searched text; the voucher code is shown but not part of it.
    auto& CBT = context.file<CBTRecord>();
    return pick(context, std::move(name),
        {.caption = "Comprobantes",
            .file = CBT,
            .key = CBT.CBTLLAVE,
            .columns = {{"Comprobante", CBT.COMPROBANTE, "@s20"}, {"Descripción", CBT.DESCRIPCION, "@s45"}},
            .searched = "DESCRIPCION"});
}

} // namespace

// The same list as SLCCPCG, open and closed periods alike: a caller that needs an open one has to
// check CERRADO itself.
Response PABU0::SLCCPCA(Context& context)
{
    return pickPeriod(context, "PABU0:SLCCPCA");
}

Response PABU0::SLCCPCG(Context& context)
{
    return pickPeriod(context, "PABU0:SLCCPCG");
}

Response PABU0::BRWDTS(Context& context)
{
    // The values come from DTS, while BRWDTX offers those of DTX for the same GLO:INDICE.
    auto& DTS = context.file<DTSRecord>();
    return pickIndexValue(context, "PABU0:BRWDTS", DTS, DTS.DTSLLAVE);
}

Response PABU0::BRWDTX(Context& context)
{
    auto& DTX = context.file<DTXRecord>();
    return pickIndexValue(context, "PABU0:BRWDTX", DTX, DTX.DTXLLAVE);
}

Response PABU0::BRWPRO(Context& context)
{
    return pickThirdParty(context, "PABU0:BRWPRO");
}

Response PABU0::BRWRET(Context& context)
{
    // The rate and the minimum base are there to help the user choose; the searched text is the
    // name alone.
    auto& RET = context.file<RETRecord>();
    return pick(context, "PABU0:BRWRET",
        {.caption = "Conceptos de Retención",
            .file = RET,
            .key = RET.RETLLAVE,
            .columns = {{"Concepto", RET.CPTORETEN, "@s4"}, {"Nombre", RET.NOMCONCEPTO, "@s40"},
                {"Tasa", RET.PORCENTAJE, "@n6.2"}, {"Base Mínima", RET.MINIMO, "@n18.2"}},
            .searched = "NOMCONCEPTO"});
}

Response PABU1::SLCPRO(Context& context)
{
    return pickThirdParty(context, "PABU1:SLCPRO");
}

Response PABU2::SLCBCO(Context& context)
{
    auto& BCO = context.file<BCORecord>();
    auto& BCT = context.file<BCTRecord>();
    const Response response = pick(context, "PABU2:SLCBCO",
        {.caption = "Bancos",
            .file = BCO,
            .key = BCO.BCOLLAVE,
            .columns = {{"Banco", BCO.BANCO, "@s4"}, {"Descripción", BCO.DESCRIPCION, "@s30"}},
            .searched = "DESCRIPCION"});
    // Brings BCT to the bank just chosen, looked up by its code alone. After a cancel BCT is left
    // as it was. The response is that of the list and does not tell whether a BCT row was found.
    if (response == Response::completed)
        BCT.fetchByKey(BCT.BCTLLAVE, {BCO.BANCO});
    return response;
}

Response PABU2::BRWPDR(Context& context)
{
    // The index of the process is shown but does not narrow the list, unlike in the lists of index
    // values.
    auto& PDR = context.file<PDRRecord>();
    return pick(context, "PABU2:BRWPDR",
        {.caption = "Procesos de Distribución",
            .file = PDR,
            .key = PDR.PDRLLAVE,
            .columns = {{"Proceso", PDR.PROCESO, "@s20"}, {"Descripción", PDR.DESCRIPCION, "@s60"},
                {"Índice", PDR.INDICE, "@s20"}},
            .searched = "DESCRIPCION"});
}

Response PABU2::SLCCNV(Context& context)
{
    auto& CNV = context.file<CNVRecord>();
    return pick(context, "PABU2:SLCCNV",
        {.caption = "Convenios",
            .file = CNV,
            .key = CNV.CNVLLAVE,
            .columns = {{"Convenio", CNV.CONVENIO, "@s20"}, {"Descripción", CNV.DESCRIPCION, "@s60"}},
            .searched = "DESCRIPCION"});
}

Response PABU2::SLCCPTVCNV(Context& context)
{
    auto& CPTV = context.file<CPTVRecord>();
    // A copy, because the list reads its rows into CPTV and would overwrite the value that limits
    // it. The caller must have the agreement in CPTV:CONVENIO beforehand: with "A1" there, only
    // the concepts of "A1" are listed.
    const TextField agreement = CPTV.CONVENIO;
    return pick(context, "PABU2:SLCCPTVCNV",
        {.caption = "Conceptos del Convenio " + agreement,
            .file = CPTV,
            .key = CPTV.CPTVLLAVE,
            .columns = {{"Concepto", CPTV.CPTCONVENIO, "@s4"}, {"Convenio", CPTV.CONVENIO, "@s20"},
                {"Descripción", CPTV.DESCRIPCION, "@s60"}},
            .searched = "DESCRIPCION",
            .ranges = {{CPTV.CONVENIO, agreement}}});
}

Response PABUC::SLCCBT(Context& context)
{
    return pickVoucherType(context, "PABUC:SLCCBT");
}

Response PABUC::SLCCBTS(Context& context)
{
    return pickVoucherType(context, "PABUC:SLCCBTS");
}

Response PABUC::SLCCUEDET(Context& context)
{
    // The filter trims trailing spaces and ignores case, so a TIPO of "Detalle  " passes as well
    // as "DETALLE", and accounts of another type are left out. The mnemonic is searched along with
    // the name.
    auto& CUE = context.file<CUERecord>();
    return pick(context, "PABUC:SLCCUEDET",
        {.caption = "Cuentas de Detalle",
            .file = CUE,
            .key = CUE.CUELLAVE,
            .columns = {{"Cuenta", CUE.CUENTA, "@s16"}, {"Nombre", CUE.NOMCUENTA, "@s60"},
                {"Nemónico", CUE.NEMONICO, "@s20"}},
            .searched = "NOMCUENTA || ' ' || NEMONICO",
            .filter = "UPPER(RTRIM(TIPO)) = 'DETALLE'"});
}

Response KV4::SLCCPT(Context& context)
{
    auto& CPT = context.file<CPTRecord>();
    return pick(context, "KV4:SLCCPT",
        {.caption = "Conceptos de Nómina",
            .file = CPT,
            .key = CPT.CPTLLAVE,
            .columns = {{"Concepto", CPT.CONCEPTO, "@s4"}, {"Descripción", CPT.DESCRIPCION, "@s60"}},
            .searched = "DESCRIPCION"});
}

Response KUMI::BRWPLT(Context& context)
{
    // Only templates of the type in GLO:TIPOPLT are listed, so the caller has to set it before the
    // call.
    auto& PLT = context.file<PLTRecord>();
    return pick(context, "KUMI:BRWPLT",
        {.caption = "Plantillas",
            .file = PLT,
            .key = PLT.PLTLLAVE,
            .columns = {{"Plantilla", PLT.CODIGO, "@s8"}, {"Descripción", PLT.DESCRIPCION, "@s60"}},
            .searched = "DESCRIPCION",
            .ranges = {{PLT.TIPO, context.GLO.TIPOPLT}}});
}

} // namespace vorn
