// The inquiries that list the vouchers of a period.
#include "dictionary/context.h"
#include "dictionary/vouchers.h"
#include "inquiries/procedures.h"
#include "small_books.h"

namespace vorn {
namespace {

using namespace testing;

class VoucherInquiries : public SmallBooks {
protected:
    // Leaves the text in its field, so the search still holds for whatever the test does next,
    // until it is cleared or replaced.
    Texts search(const std::string& document)
    {
        user.type("?LOC:DOCUMENTO", document);
        user.press("?Button4");
        return vouchers();
    }
};
VORN_ON_BOTH_ENGINES(VoucherInquiries);

TEST_P(VoucherInquiries, OpenEmptyAndListTheirVouchersOfTheChosenPeriod)
{
    // SlcMCPdesc lists V4, 7 against 5, and also V2, whose totals differ only in the last bits of
    // a double. With no reference typed, only V3 matches, as its own is empty. With no party
    // typed, V1 matches through L2, which names none.
    const struct {
        const char* procedure;
        const char* tab;
        Texts listed;
    } cases[] = {
        {"SlcMCP", "Por Comprobante", {"V2", "V1", "V4", "V3", "V6"}},
        {"SlcMCP", "Por Lote", {"V3", "V1", "V2", "V4", "V6"}},
        {"SlcMCP", "Por Fecha", {"V4", "V2", "V3", "V1", "V6"}},
        {"SlcMCPdesc", "Por Fecha", {"V4", "V2"}},
        {"SlcMCPreferencia", "Por Documento", {"V3"}},
        {"SlcMCPTercero", "Por Comprobante", {"V1"}},
    };
    for (const auto& [procedure, tab, listed] : cases) {
        SCOPED_TRACE(fmt::format("{}, {}", procedure, tab));
        user.logIn("ADMIN");
        // A year left over from elsewhere must not show: the field is expected blank, and the list
        // empty, until a period is picked.
        user.set("GLO:ANO", "2025");
        user.run(procedure);
        EXPECT_EQ(user.text("?GLO:ANO"), "");
        EXPECT_THAT(vouchers(), IsEmpty());

        pickMonth("03");
        user.choose("?CURRENTTAB", tab);
        EXPECT_EQ(vouchers(), listed);
        EXPECT_EQ(user.text("?GLO:FCIERRE"), "30.06.2025");
    }
}

TEST_P(VoucherInquiries, TheLinesFollowTheVoucherAndNameTheirAccount)
{
    open("SlcMCP");
    pickMonth("03");
    // F goes past CE to the first FV, which is V1. Its lines stand by account, 1105, 1305, 9999,
    // so L2 leads and Caja is the name shown.
    user.type("?MCP:COMPROBANTE", "F");
    EXPECT_THAT(lines(), ElementsAre("L2", "L1", "L3"));
    EXPECT_EQ(user.text("?LOC:NOMCUENTA"), "Caja");

    // Typing a line's number also changes the order from accounts to numbers, while L3 becomes the
    // current line.
    user.type("?MCH:NROASIENTO", "L3");
    EXPECT_THAT(lines(), ElementsAre("L1", "L2", "L3"));
    EXPECT_EQ(user.text("?LOC:NOMCUENTA"), "") << "its account is not in the chart";

    // No voucher has this date, so the next later one is taken, V3 of the 15th, which has no
    // lines.
    user.type("?MCP:FECHACTABLE", "11.03.2025");
    EXPECT_EQ(user.current("?BROWSE:1", "Consecutivo"), "V3");
    EXPECT_THAT(lines(), IsEmpty());
}

// Every column stands to the left, the line's amount too, but for the voucher's totals.
TEST_P(VoucherInquiries, AlignTheirColumnsAsEachIsDeclared)
{
    const struct {
        const char* list;
        const char* header;
        const char* side;
    } columns[] = {
        {"?BROWSE:1", "Comprobante", "left"},
        {"?BROWSE:1", "Total Debito", "right"},
        {"?BROWSE:1", "Total Credito", "right"},
        {"?BROWSE:1", "Nro Asientos", "left"},
        {"?LIST", "Valor", "left"},
        {"?LIST", "Nro Asiento", "left"},
    };
    open("SlcMCP");
    pickMonth("03");
    // V1 has three lines, so ?LIST has a first row whose cells can be looked at.
    user.type("?MCP:COMPROBANTE", "F");
    for (const auto& [list, header, side] : columns) {
        const CellSight cell = user.cell(list, 1, header);
        EXPECT_EQ(cell.alignment, side) << header;
        EXPECT_EQ(cell.headingAlignment, side) << header;
    }

    // The list of references puts its date to the right too.
    user.key("Escape");
    open("SlcMCPR");
    for (const auto& [header, side] :
        {std::pair("Referencia", "left"), {"Fecha Ctable", "right"}, {"Total Credito", "right"}}) {
        const CellSight cell = user.cell("?BROWSE:1", 1, header);
        EXPECT_EQ(cell.alignment, side) << header;
        EXPECT_EQ(cell.headingAlignment, side) << header;
    }
}

TEST_P(VoucherInquiries, ADocumentSearchTakesItsTextLiterallyAndOutlastsThePeriod)
{
    open("SlcMCP");
    pickMonth("03");
    // A document matches from its start: 12 finds 120000 but not 000012. For the same reason %
    // finds nothing, although V3 has one in the middle, while V3's whole text finds it.
    EXPECT_THAT(search("12"), ElementsAre("V4"));
    EXPECT_THAT(search("Ñ'1%_\\"), ElementsAre("V3"));
    EXPECT_THAT(search("%"), IsEmpty());
    EXPECT_THAT(search("00001"), ElementsAre("V2", "V1"));

    // The search for 00001 is still on, and April's 000013 fits it. Back in March it gives two
    // vouchers again, and ?Button5 lifts it, which brings back all five.
    user.type("?GLO:MES", "04");
    EXPECT_THAT(vouchers(), ElementsAre("V5"));
    user.type("?GLO:MES", "03");
    EXPECT_THAT(vouchers(), SizeIs(2));
    user.press("?Button5");
    EXPECT_THAT(vouchers(), SizeIs(5));
}

TEST_P(VoucherInquiries, WithoutAClosingDateTheUserIsToldAndTheYearsEndStandsIn)
{
    db.execute("DELETE FROM VCT");
    for (const auto& [procedure, caption] : {std::pair{"SlcMCP", ""}, {"SlcMCPTercero", "REVISE"}}) {
        open(procedure);
        // The one period with month 12 is of 2024, hence the 31.12.2024 expected below.
        pickMonth("12");
        EXPECT_EQ(user.messageBox().caption, caption);
        EXPECT_EQ(user.answer(), "Indique parametros");
        EXPECT_EQ(user.text("?GLO:FCIERRE"), "31.12.2024");
    }
}

TEST_P(VoucherInquiries, AReferenceIsTypedOrChosenWhole)
{
    open("SlcMCPreferencia");
    user.type("?LOC:REFERENCIA", "R1");
    pickMonth("03");
    user.row("?BROWSE:1", 2);
    // V5 has the same reference but is of April, and W1 is of the other company.
    EXPECT_THAT(vouchers(), ElementsAre("V1", "V4", "V6"));

    user.press("?Button6");
    EXPECT_THAT(user.rows("?BROWSE:1"), SizeIs(7)) << "of every company and period";
    // The list of references starts at its top, not at row 2, where the caller stood.
    EXPECT_EQ(user.list("?BROWSE:1").current, 1);
    user.press("?Close");
    // Closing without a choice keeps R1 in force: of its three vouchers, V4 drops out because
    // 120000 does not begin with 0.
    EXPECT_THAT(search("0"), ElementsAre("V1", "V6"));

    pick("?Button6", "Referencia", longReference);
    EXPECT_THAT(vouchers(), ElementsAre("V2"));
}

TEST_P(VoucherInquiries, OnlyTheButtonsSearchForAThirdParty)
{
    open("SlcMCPTercero");
    user.type("?LOC:TERCERO", "T1");
    pickMonth("03");
    // The party was typed before the month, so picking the period was enough to apply it.
    EXPECT_THAT(vouchers(), ElementsAre("V1", "V4"));

    // V2 has a line of this party, M1, so the list is empty only because typing alone does not
    // search. Choosing the same party through the button finds it.
    user.type("?LOC:TERCERO", longParty);
    EXPECT_THAT(vouchers(), IsEmpty());
    pick("?CallLookup:2", "Razón Social", "Largo");
    EXPECT_THAT(vouchers(), ElementsAre("V2"));

    user.type("?LOC:TERCERO", "nobody");
    user.key("Escape");
    EXPECT_EQ(user.focus(), "?LOC:TERCERO");
}

TEST_P(VoucherInquiries, TheLookupKeepsItsCallersPeriodUntilADocumentIsSought)
{
    std::string chosen;
    user.set("GLO:ANO", "2025");
    user.set("GLO:MES", "03");
    // The procedure is called from a function of the test's own so that, once it returns, the
    // chosen id can be read from the record of the same context. Its response is handed on for
    // user.response() to see.
    user.start(
        [&](Context& context) {
            const Response response = SlcMCPRec(context);
            chosen = context.file<MCPRecord>().MCPCNS.text();
            return response;
        },
        Request::select);
    EXPECT_THAT(vouchers(), ElementsAre("V2", "V1", "V4", "V3", "V6"));
    user.choose("?CURRENTTAB", "Por Lote");
    EXPECT_THAT(vouchers(), IsEmpty()) << "the caller left no period in the CPC buffer";

    // Typed alone, 12 is found anywhere in the number, so both 000012 and 120000 are listed. The
    // button narrows it to those that begin with it.
    user.type("?LOC:DOCUMENTO", "12");
    EXPECT_THAT(vouchers(), ElementsAre("V1", "V4"));
    user.press("?Button4");
    EXPECT_THAT(vouchers(), ElementsAre("V4"));

    pickMonth("04");
    // V4 is of March: while a document is sought, the period just picked does not count. Once
    // ?Button5 lifts the search, April holds only V5, which is then the one selected.
    EXPECT_THAT(vouchers(), ElementsAre("V4"));
    user.press("?Button5");
    user.choose("?CURRENTTAB", "Por Fecha");
    user.press("?Select");
    EXPECT_EQ(user.response(), Response::completed);
    EXPECT_EQ(chosen, "V5");
}

TEST_P(VoucherInquiries, AreClassifiedByWhatTheirLinesHoldOrWhereTheyComeFrom)
{
    // An account is matched whole, so 11 does not find 1105. V4 answers to the Comprobante kind
    // through L5, its line from CIG. Banco lists V3 although it has no lines, because its date,
    // the 15th, falls between V4 on the 5th and V1 on the 20th; V6 on the 25th comes after.
    const struct {
        const char* kind;
        const char* value;
        Texts listed;
    } cases[] = {
        // V2 lies between them and has an invoice's line, but another reference; V6 has no such line.
        {"Factura", "R1", {"V4", "V1"}},
        {"Cheque", "R1", {}},
        {"Cheque", longReference, {"V2"}},
        {"Comprobante Ingreso/Egreso", "R1", {"V4"}},
        {"Tercero", "T1", {"V4", "V1"}},
        {"Cuenta Contable", "1105", {"V2", "V1"}},
        {"Cuenta Contable", "11", {}},
        // From the first voucher with lines to the last.
        {"Banco", "", {"V4", "V2", "V3", "V1"}},
    };
    open("SlcMCPClaCOPIA");
    pickMonth("03");
    EXPECT_THAT(vouchers(), IsEmpty());
    for (const auto& [kind, value, listed] : cases) {
        user.choose("?LOC:CONSULTA", kind);
        user.type("?LOC:DATO", value);
        user.press("?Button4");
        EXPECT_EQ(vouchers(), listed) << kind << " " << value;
        EXPECT_EQ(user.text("?LOC:TOTAL"), std::to_string(listed.size())) << kind << " " << value;
    }
    user.row("?BROWSE:1", 1);
    EXPECT_THAT(lines(), ElementsAre("L4", "L5"));

    // December 2024 has no vouchers or lines, so there is no first or last to span, and the list
    // must come out empty.
    pickMonth("12");
    user.press("?Button4");
    EXPECT_THAT(vouchers(), IsEmpty());
}

TEST_P(VoucherInquiries, InThePlainListAKeyStepsToTheNextCompany)
{
    open("SelectMCP");
    user.choose("?CURRENTTAB", "POR FECHA");
    // The company sorts before the date: W1, of 1 March, is the earliest of all and still stands
    // last.
    EXPECT_THAT(vouchers(), ElementsAre("V4", "V2", "V3", "V1", "V6", "V5", "W1"));
    // Row 6 is V5, the last of company 01. Both companies begin with 0, so the key has to move on
    // from the current one to reach 02.
    user.row("?BROWSE:1", 6);
    user.key("0");
    EXPECT_EQ(user.current("?BROWSE:1", "Compañía"), "02");
}

} // namespace
} // namespace vorn
