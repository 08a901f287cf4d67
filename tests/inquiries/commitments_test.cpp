// The list of payables and receivables.
#include "small_books.h"

namespace vorn {
namespace {

using namespace testing;

class Commitments : public SmallBooks {
protected:
    Texts offered() { return user.column("?BROWSE:1", "Consecutivo"); }
};
VORN_ON_BOTH_ENGINES(Commitments);

TEST_P(Commitments, OnlyOpenOnesWithAllInstalmentsMarkedAreOffered)
{
    // Settled is left out by its state C, unmarked by its second instalment without a mark, bare
    // by having no instalments, and receivable by its class. Foreign belongs to company 02 and is
    // listed here, but not on the next tab.
    open("SlcFCT", Request::select);
    EXPECT_EQ(user.caption(), "Cuentas Por Pagar");
    EXPECT_THAT(offered(), ElementsAre("due", "foreign", "overdue"));
    user.choose("?CURRENTTAB", "Por Factura");
    EXPECT_THAT(offered(), ElementsAre("due", "overdue"));

    // The text is found inside the number: A-10 holds -1, B-21 does not. C-10 holds it too, but is
    // of company 02.
    user.type("?LOC:FACTURA", "-1");
    user.press("?Button4");
    EXPECT_THAT(offered(), ElementsAre("due"));
    user.choose("?LOC:CLASE", "Cobrar");
    EXPECT_EQ(user.caption(), "Cuentas Por Cobrar");
    EXPECT_THAT(offered(), ElementsAre("receivable"));

    user.choose("?LOC:CLASE", "Pagar");
    user.press("?Button5");
    user.type("?FCT:IDTERCERO", "T2");
    EXPECT_EQ(user.text("?PRO:RAZONSOCIAL"), "Dos");
    user.press("?Select");
    EXPECT_EQ(user.response(), Response::completed);
}

TEST_P(Commitments, ShowWhatIsUnpaidAndTheDaysToOrPastTheDueDate)
{
    open("SlcFCT");
    // Unpaid is total less paid, 1000 - 250.50 = 749.50. The days count from 15 March 2025: the
    // 25th is 10 ahead, the 12th is 3 past, and foreign, with no due date, shows 0 both ways.
    EXPECT_THAT(user.column("?BROWSE:1", "Saldo"), ElementsAre("749.50", "10.00", "10.00"));
    EXPECT_THAT(user.column("?BROWSE:1", "-"), ElementsAre("10", "0", "0"));
    EXPECT_THAT(user.column("?BROWSE:1", "+"), ElementsAre("0", "0", "3"));
    EXPECT_EQ(user.cell("?BROWSE:1", 1, "-").background, 0xFFFF00u);
    EXPECT_EQ(user.cell("?BROWSE:1", 3, "-").background, std::nullopt);

    EXPECT_THAT(user.column("?LIST", "Saldo"), ElementsAre("249.50", "500.00"));
    EXPECT_THAT(user.column("?LIST", "Antes"), ElementsAre("0", "10"));
    EXPECT_THAT(user.column("?LIST", "Despues"), ElementsAre("5", "0"));
}

} // namespace
} // namespace vorn
