/*
 * Drives the window WinAJiInv as a user would, and checks its messages, its report and what it
 * does to the books. A run that finds no earlier voucher of its own batch must leave the tables
 * alone, and a run over one must take it out together with its effect on the balances. The fixture
 * only fills the fields in, so a test presses OK itself and sees the report through before it
 * compares tables.
 */
#include "autovouchers/inventory_desk.h"

namespace vorn {
namespace {

using namespace testing;

class Inflation : public AtTheInventoryDesk {
protected:
    void fillIn(const std::string& type, const std::string& number)
    {
        user.run("WinAJiInv");
        user.type("?GLO:ANO1", "2025");
        user.type("?GLO:MES1", "03");
        user.type("?GLO:ANO_I", "2025");
        user.type("?GLO:MES_I", "03");
        user.type("?GLO:COMPROBANTE", type);
        user.type("?GLO:NRODOCTO", number);
    }
};
VORN_ON_BOTH_ENGINES(Inflation);

TEST_P(Inflation, ChecksItsParametersAndListsTheArticles)
{
    const Texts before = everything();
    user.run("WinAJiInv");
    user.type("?GLO:ANO_I", "2025");
    user.press("?OkButton");
    user.answer();
    user.type("?GLO:MES_I", "03");
    ASSERT_EQ(user.procedure(), "WinAJiInv") << "the year typed outlives the refusal";
    user.press("?Close");

    fillIn("AJ", "000003");
    EXPECT_EQ(user.text("?LOC:DSCCOMPROBANTE"), "Ajustes");
    EXPECT_EQ(user.text("?GLO:PAAG"), "0.520");
    for (const auto& [field, wrong] : {std::pair{"?GLO:PAAG", "0"}, {"?GLO:F_I", "01.04.2025"},
             {"?GLO:CUENTA1", ""}, {"?GLO:ANO_I", "2026"}}) {
        // The right value is read first and typed in again after the refusal, so each round has
        // one wrong field and its message can only come from that one.
        const std::string right = user.text(field);
        user.type(field, wrong);
        user.press("?OkButton");
        EXPECT_EQ(user.answer(), "Diligencie Campos solicitados ") << field;
        user.type(field, right);
    }

    // The voucher of that number is of another batch.
    user.press("?OkButton");
    sendReportTo(user, "Archivo");
    user.press("?CLOSE");
    EXPECT_EQ(user.response(), Response::completed);
    // MatchesRegex has to match the whole file: three lines, in this order, and nothing after
    // them.
    EXPECT_THAT(contentsOf(user.path("informe.kzt")),
        MatchesRegex("ARROZ,[^\n]*\nCAFE,[^\n]*\nPANELA,[^\n]*,LB,000000000000.00,\r?\n"));
    EXPECT_EQ(everything(), before);
}

TEST_P(Inflation, MakingTheSamplesAdjustmentAgainRemovesIt)
{
    const std::string april = "COMPANIA = '01' AND ANO = '2025' AND MES = '04' AND CUENTA = '143505'";
    EXPECT_THAT(rows("SELECT DEBITOS FROM SAC WHERE " + april), ElementsAre("20485758.14"));
    user.run("WinAJiInv");
    for (const char* field : {"?GLO:ANO1", "?GLO:ANO_I"})
        user.type(field, "2025");
    for (const char* field : {"?GLO:MES1", "?GLO:MES_I"})
        user.type(field, "04");
    user.type("?GLO:NRODOCTO", "000004");
    user.press("?OkButton");
    EXPECT_EQ(user.answer(), "Contabilizacion YA Realizada - Continuar ?");
    takeReport();
    EXPECT_EQ(user.response(), Response::completed);
    EXPECT_THAT(
        rows("SELECT COUNT(*) FROM MCH WHERE COMPROBANTE = 'AJ' AND DOCUMENTO = '000004'"), ElementsAre("0"));
    // The same row as above: 20,485,758.14 less 20,300,000 is 185,758.14, the debit that the
    // removed voucher had put on the account.
    EXPECT_THAT(rows("SELECT DEBITOS FROM SAC WHERE " + april), ElementsAre("20300000"));
    EXPECT_THAT(audit(db), IsEmpty());
}

TEST_P(Inflation, RemovesAnEarlierAdjustmentAndKeepsTheOtherBalances)
{
    const Texts before = balances();
    db.execute("UPDATE CBT SET INDPREFIJO = '1', PREFIJO = 'A' WHERE COMPROBANTE = 'IN'");
    post(3);
    // The window is still open after the first posting, so another period and month are enough to
    // post April.
    choosePeriod(user, 4);
    user.type("?GLO:MES1", "04");
    user.press("?OkButton");
    takeReport();
    user.press("?Close");
    // Two vouchers of one number, the second with lines of another period.
    db.execute(
        "UPDATE MCP SET LOTE = 'Inflacion', DOCUMENTO = 'A000001', MES = '03' WHERE LOTE = 'INVENTARIOS'");
    const Texts adjusted = everything();

    // The number is typed in lower case and must still find A000001.
    fillIn("IN", "a000001");
    user.press("?OkButton");
    EXPECT_EQ(user.answer("No"), "Contabilizacion YA Realizada - Continuar ?");
    EXPECT_EQ(user.answer(), "Contabilizacion no Realizada ");
    EXPECT_EQ(user.response(), Response::cancelled);
    EXPECT_EQ(everything(), adjusted);

    fillIn("IN", "a000001");
    user.press("?OkButton");
    user.answer();
    takeReport();
    EXPECT_THAT(pages, AllOf(HasSubstr("Bodega : 01"), HasSubstr("No hay inconsistencias 0.00")));
    EXPECT_THAT(rows("SELECT MCPCNS FROM MCP WHERE COMPROBANTE = 'IN' UNION SELECT MCPCNS FROM MCH WHERE "
                     "COMPROBANTE = 'IN'"),
        IsEmpty());
    // The two vouchers share the number typed, so both postings are undone, March's and April's.
    // The snapshot is from before either.
    EXPECT_EQ(balances(), before);
    EXPECT_THAT(audit(db), IsEmpty());
}

} // namespace
} // namespace vorn
