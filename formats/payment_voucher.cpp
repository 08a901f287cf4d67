// ZUP42, the payment voucher: prints the vouchers of GLO:QTX, each from a new page, for the third party in
// GLO:STRING.
#include "dictionary/accounts.h"
#include "dictionary/context.h"
#include "dictionary/ledger_settings.h"
#include "dictionary/third_parties.h"
#include "dictionary/vouchers.h"
#include "platform/classes/print_preview_class.h"
#include "platform/runtime/report.h"

namespace vorn {
namespace {

// Prints from shared record buffers: the bands are bound to fields of MCP, MCH, CBT, CUE and PRO,
// so whatever row a buffer holds when a band is printed is what appears. Each fetch therefore has
// to come before the print that shows it.
class PaymentVoucher {
public:
    // The lines name a third party by its NIT, which need not be its code.
    explicit PaymentVoucher(Context& context) : context_(context), GLO(context.GLO)
    {
        // Several third parties may share a NIT; the one with the lowest CODIGO is taken.
        PRO.select("WHERE NIT = ? ORDER BY CODIGO", {GLO.STRING});
        // With no match the vouchers still print, showing the NIT as it was given.
        if (!PRO.nextRow())
            PRO.NIT = GLO.STRING;
    }

    Document pages()
    {
        // The letterhead is built once, before any voucher is read. It serves them all because its
        // cells point to the buffers and its number is a lambda.
        Report report({.title = "Comprobante de Egreso",
            .letterhead = letterhead(),
            .headings = detail().headings(),
            .logo = context_.WEX.LOGO});
        for (const std::string& id : context_.QTX) {
            // An id that the company in GLO.CIAUSR does not have is passed over without a page.
            if (MCP.fetchByKey(MCP.MCPLLAVE, {GLO.CIAUSR, id}))
                printVoucher(report);
        }
        return report.finish();
    }

private:
    void printVoucher(Report& report)
    {
        CBT.fetchByKey(CBT.CBTLLAVE, {MCP.COMPANIA, MCP.COMPROBANTE});
        // The totals belong to one voucher; without this the second would carry on from the first.
        debits_ = credits_ = {};
        const Band line = detail();
        MCH.select("WHERE COMPANIA = ? AND MCPCNS = ? ORDER BY NROASIENTO", {MCP.COMPANIA, MCP.MCPCNS});
        while (MCH.nextRow()) {
            // Must come before the print, since the line's name column reads CUE.
            CUE.fetchByKey(CUE.CUELLAVE, {MCH.COMPANIA, MCH.CUENTA});
            // One of the two sums gets zero on each line: a "DB" line of 500 adds 500 to the
            // debits and nothing to the credits.
            debits_ += amountOn(true);
            credits_ += amountOn(false);
            report.print(line);
        }
        report.print(totals());
        report.print(signatures());
        report.endPage();
    }

    Amount amountOn(bool debitSide) const
    {
        // True on both sides or false on both sides selects the value, so a TIPO other than "DB"
        // counts as a credit.
        return (MCH.TIPO == "DB") == debitSide ? MCH.VALOR.amount() : Amount();
    }

    Band letterhead() const
    {
        // A type numbered with its prefix has it in the number already.
        const auto number = [this] {
            const std::string& prefix = CBT.PREFIJO.blank() ? MCP.COMPROBANTE.text() : CBT.PREFIJO.text();
            const std::string document = MCP.DOCUMENTO;
            // With type "CE" and no prefix, document "CE00012" prints as it is and "00012" prints
            // as "CE 00012". The prefix serves only for the test; what is put in front is the
            // type.
            return document.starts_with(prefix) ? document : MCP.COMPROBANTE + " " + document;
        };
        const auto labelled = [](const char* label, const Field& value, Cell aside) {
            return Band::Line{
                Cell(label).bold().width(13), Cell(value, "@s57"), std::move(aside).width(30).right()};
        };
        return Band{
            Cell(GLO.EMPRESA, "@s60").large(), Cell("Comprobante de Egreso").large().width(40).right()}
            .line({Cell(GLO.NIT, "@s54").prompt("NIT :"), Cell(number, "@s36").prompt("No.").large().right()})
            .line(labelled("Pagado a :", PRO.RAZONSOCIAL, Cell(MCP.FECHACTABLE, "@d6.").prompt("Fecha :")))
            .line(labelled("Tercero :", PRO.CODIGO, Cell(PRO.NIT, "@s20").prompt("NIT :")))
            .line(labelled("Concepto :", MCP.DETALLE, Cell(CBT.DESCRIPCION, "@s45")));
    }

    Band detail() const
    {
        return {Cell(MCH.CUENTA, "@s12").heading("Cuenta"), Cell(CUE.NOMCUENTA, "@s26").heading("Nombre"),
            Cell(MCH.DETALLE, "@s26").heading("Detalle"), Cell(MCH.IDTERCERO, "@s13").heading("Tercero"),
            Cell(MCH.N_CHEQUE, "@s9").heading("Cheque"),
            Cell([this] { return amountOn(true); }, "@n17.2b").heading("Débito"),
            Cell([this] { return amountOn(false); }, "@n17.2b").heading("Crédito")};
    }

    Band totals() const
    {
        // 86 is the width of the five columns before the debits, 12 + 26 + 26 + 13 + 9, so the
        // sums fall under their amounts.
        return Band{Cell("Totales :").width(86).right(), Cell([this] { return debits_; }, "@n17.2"),
            Cell([this] { return credits_; }, "@n17.2")}
            .asTotals();
    }

    static Band signatures()
    {
        Band::Line rules, names;
        for (const char* name : {"Elaboró", "Revisó", "Aprobó", "Recibí conforme"}) {
            rules.push_back(Cell(std::string(22, '_')).width(1).centred());
            names.push_back(Cell(name).width(1).centred());
        }
        return Band(rules).line(names).after(4);
    }

    // Declared ahead of the tables, whose initialisers use context_.db.
    Context& context_;
    const GLORecord& GLO;
    // Buffers of its own, so that the journal's stay on the rows that it shows.
    File<MCPRecord> MCP{context_.db};
    File<MCHRecord> MCH{context_.db};
    File<CBTRecord> CBT{context_.db};
    File<CUERecord> CUE{context_.db};
    File<PRORecord> PRO{context_.db};
    Amount debits_;
    Amount credits_;
};

} // namespace

extern "C" void ZUP42(Context& context)
{
    PrintPreviewClass(context, PaymentVoucher(context).pages()).run();
}

} // namespace vorn
