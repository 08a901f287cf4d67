// The inquiry that filters one voucher's lines.
#include "small_books.h"

namespace vorn {
namespace {

using namespace testing;

class LineQuery : public SmallBooks {
protected:
    // The base has filled the tables by the time this runs, so each test starts with V2 chosen and
    // no filter applied.
    LineQuery()
    {
        open("SlcMCPCla");
        pick("?SelectMCP", "Consecutivo", "V2");
    }

    Texts listed() { return lines("?BROWSE:1"); }
    Texts filtered()
    {
        user.press("?Button6");
        return listed();
    }
    // Presses the same button as filtered(), but for input that must be turned down: it returns
    // the words of the message instead of the lines.
    std::string refusal()
    {
        user.press("?Button6");
        return user.answer();
    }
};
VORN_ON_BOTH_ENGINES(LineQuery);

TEST_P(LineQuery, ShowsTheWholeVoucherUntilItIsFiltered)
{
    EXPECT_THAT(listed(), ElementsAre("M1", "M2", "M3"));
    EXPECT_EQ(user.text("?LOC:TOTAL"), "3");
    EXPECT_EQ(user.cell("?BROWSE:1", 3, "Cuenta").background, 0xFF0000u) << "it has no year";
    // M2 holds N2, which is the NIT of T2 and not its code, so a search by code alone would leave
    // the name blank.
    user.row("?BROWSE:1", 2);
    EXPECT_EQ(user.text("?PRO:RAZONSOCIAL"), "Dos") << "found by its tax id";

    pickMonth("03");
    // M3 has neither year nor month, so a period leaves it out.
    EXPECT_THAT(filtered(), ElementsAre("M2", "M1"));
    pick("?SelectMCP", "Consecutivo", "V5");
    EXPECT_THAT(listed(), IsEmpty()) << "the filter stays, and this voucher is of April";
    EXPECT_EQ(user.text("?LOC:TOTAL"), "0");
}

TEST_P(LineQuery, EachKindFiltersByItsOwnColumn)
{
    // Ranges compare as text: 1105 comes before 12, so M2 is out, and the party 9000... comes
    // before A, so M1 is out. Valor with nothing typed looks for 0, which is M2's amount. The last
    // case lists everything although 1234.56 was typed just before it.
    const struct {
        const char* kind;
        std::vector<std::pair<const char*, const char*>> typed;
        Texts listed;
    } cases[] = {
        {"Banco", {}, {"M2", "M1", "M3"}},
        {"Cuenta Contable", {{"?LOC:DATO", "12"}, {"?LOC:DATO1", "2205"}}, {"M1", "M3"}},
        {"Tercero", {{"?LOC:DATO", "A"}, {"?LOC:DATO1", "Ñ'"}}, {"M2"}},
        {"Cheque", {{"?LOC:DATO", "4505"}}, {"M1", "M3"}},
        {"Factura", {{"?LOC:DATO", "45%"}}, {}},
        {"Valor", {}, {"M2"}},
        {"Valor", {{"?LOC:VALOR", "1234.56"}}, {"M1"}},
        {"General", {}, {"M2", "M1", "M3"}},
    };
    user.choose("?LOC:TIPO", "General");
    for (const auto& [kind, typed, expected] : cases) {
        user.choose("?LOC:CONSULTA", kind);
        for (const auto& [entry, text] : typed)
            user.type(entry, text);
        EXPECT_EQ(filtered(), expected) << kind;
        EXPECT_EQ(user.text("?LOC:TOTAL"), std::to_string(expected.size())) << kind;
    }
}

TEST_P(LineQuery, AChosenValueIsKeptWholeAndFillsBothEndsOfItsRange)
{
    user.choose("?LOC:TIPO", "General");
    user.choose("?LOC:CONSULTA", "Cuenta Contable");
    pick("?Button7", "Cuenta", longAccount);
    EXPECT_THAT(filtered(), ElementsAre("M1"));

    user.choose("?LOC:CONSULTA", "Tercero");
    // The line found holds N2, so it is the NIT of the chosen row that goes into the range, not
    // its code T2.
    pick("?Button7", "Razón Social", "Dos");
    EXPECT_THAT(filtered(), ElementsAre("M2"));
}

TEST_P(LineQuery, DocumentsAreRangedAsNumbersAndBadRangesRefused)
{
    // No period has been picked yet, and the kind is not General, so there is nothing to filter
    // by.
    EXPECT_EQ(refusal(), "Diligencie los Campos en Pantalla");
    EXPECT_EQ(user.focus(), "?LOC:CONSULTA");
    pickMonth("03");
    user.choose("?LOC:CONSULTA", "Comprobante");
    EXPECT_EQ(refusal(), "Diligencie los Campos en Pantalla");
    pick("?Button7", "Comprobante", "CE");
    EXPECT_FALSE(user.enabled("?LOC:DATO1"));
    user.press("?LOC:SLCDOCTO");
    EXPECT_EQ(refusal(), "Diligencie los Campos en Pantalla");

    pick("?CallLookup:2", "Consecutivo", "9");
    EXPECT_THAT(filtered(), IsEmpty());
    // From 9 to 10 takes in 000010 only when compared as numbers; as text, 9 comes after both 10
    // and 000010.
    user.type("?LOC:DOCTO2", "10");
    EXPECT_THAT(filtered(), ElementsAre("M2", "M1"));

    user.type("?LOC:DOCTO1", "11");
    EXPECT_EQ(refusal(), "Documento Inicial Mayor al Documento Final");
    // A refused range leaves the last good result on the screen.
    EXPECT_THAT(listed(), SizeIs(2));

    // Twenty nines are more than a 64-bit integer holds. The entry leads to the list of numbers,
    // not to an error.
    user.type("?LOC:DOCTO1", "99999999999999999999");
    EXPECT_EQ(user.procedure(), "SlcCBTN");
    EXPECT_EQ(user.message(), "");
}

} // namespace
} // namespace vorn
