// The inquiries that start from an account.
#include "dictionary/accounts.h"
#include "dictionary/context.h"
#include "inquiries/procedures.h"
#include "small_books.h"

namespace vorn {
namespace {

using namespace testing;

class AccountInquiries : public SmallBooks {
protected:
    Texts accounts() { return user.column("?BROWSE:1", "Nombre Cuenta"); }
    Texts months() { return user.column("?LIST", "Mes"); }
    std::string range()
    {
        return fmt::format("{}-{} {}-{}", user.text("?GLO:ANO"), user.text("?GLO:MES"),
            user.text("?GLO:ANO1"), user.text("?GLO:MES1"));
    }
};
VORN_ON_BOTH_ENGINES(AccountInquiries);

TEST_P(AccountInquiries, ListTheCompanysAccountsInTheOrderOfTheTab)
{
    const struct {
        const char* procedure;
        const char* tab;
        Texts listed;
    } cases[] = {
        {"SlcCUESAC", "Cuenta", {"Disponible", "Caja", "Clientes", "Anticipos"}},
        {"SlcCUESAC", "Nemónico", {"Clientes", "Anticipos", "Disponible", "Caja"}},
        {"SlcCUESaldos", "Por Cuenta", {"Disponible", "Caja", "Clientes", "Anticipos"}},
        {"SlcMCH", "Por Nombre", {"Anticipos", "Caja", "Clientes"}},
        {"SelectCUE", "NEMóNICO", {"Clientes", "Anticipos", "Disponible", "Caja", "Ajena"}},
    };
    for (const auto& [procedure, tab, listed] : cases) {
        open(procedure);
        user.choose("?CURRENTTAB", tab);
        EXPECT_EQ(accounts(), listed) << procedure << ", " << tab;
    }
}

TEST_P(AccountInquiries, ABalanceShowsItsLinesOfAllPeriodsOnceItsOwnHasOne)
{
    open("SlcCUESAC");
    user.type("?CUE:NOMCUENTA", "cli");

    EXPECT_THAT(user.column("?LIST", "Saldo Final"), ElementsAre("(1,500.20)", "0.00", "0.00"));
    EXPECT_EQ(user.text("?PRO:RAZONSOCIAL"), "Uno");
    // L4 has a project and L6 is of April; L5 has a cost centre and L8 is of another company.
    EXPECT_THAT(lines("?LIST:2"), ElementsAre("L4", "L1", "L6"));

    user.row("?LIST", 2);
    EXPECT_EQ(user.text("?PRO:RAZONSOCIAL"), "");
    EXPECT_THAT(lines("?LIST:2"), IsEmpty());
    user.row("?LIST", 1);
    user.row("?LIST", 3);
    EXPECT_THAT(lines("?LIST:2"), IsEmpty()) << "nothing moved in May";
}

TEST_P(AccountInquiries, ARangeOfPeriodsCountsMonth13AsTheNextJanuary)
{
    add("CPC", "COMPANIA,ANO,MES", {{"01", "2024", "13"}, {"01", "2025", "01"}, {"01", "2025", "02"}});
    const struct {
        Texts range;
        Texts listed;
    } cases[] = {
        {{"2024", "12", "2025", "01"}, {"12", "13", "01"}},
        {{"2024", "12", "2024", "12"}, {"12"}},
        {{"2025", "01", "2025", "02"}, {"13", "01", "02"}},
        {{"2024", "13", "2024", "13"}, {"13", "01"}},
        {{"2025", "02", "2024", "12"}, {}},
        {{"", "", "2024", "12"}, {"11", "12"}},
        {{"'%ñ", "", "1e99", ""}, {"11", "12", "13", "01", "02"}},
        {{"", "", "", ""}, {}},
    };
    const Texts entries{"?GLO:ANO", "?GLO:MES", "?GLO:ANO1", "?GLO:MES1"};
    open("winSlcCPC");
    for (const auto& [typed, listed] : cases) {
        for (std::size_t index = 0; index < entries.size(); ++index)
            user.type(entries[index], typed[index]);
        SCOPED_TRACE(range());
        user.press("?Button2");
        EXPECT_EQ(months(), listed);
        user.press("?Close");
    }

    user.press("?Close");
    user.run("SlcCUESAC");
    EXPECT_THAT(months(), SizeIs(5)) << "opened directly, it has no range";
}

TEST_P(AccountInquiries, TheEndOfTheRangeFollowsItsStart)
{
    open("winSlcCPC");
    pickMonth("03");
    EXPECT_EQ(range(), "2025-03 2025-03");
    pickMonth("12");
    EXPECT_EQ(range(), "2024-12 2025-03") << "a chosen start leaves an end alone";
    pick("?CallLookup:2", "Mes", "04");
    EXPECT_EQ(range(), "2024-12 2025-04");

    user.type("?GLO:ANO", "2025");
    user.type("?GLO:MES", "03");
    EXPECT_EQ(range(), "2025-03 2025-03");

    user.type("?GLO:MES1", "07");
    user.key("Escape");
    EXPECT_EQ(user.focus(), "?GLO:MES1");
}

TEST_P(AccountInquiries, TheListOfBalancesPicksAnAccount)
{
    std::string chosen;
    user.start(
        [&](Context& context) {
            const Response response = SlcCUESaldos(context);
            chosen = context.file<CUERecord>().CUENTA.text();
            return response;
        },
        Request::select);
    user.type("?CUE:CUENTA", "13");
    EXPECT_EQ(user.current("?LIST", "Saldo Inicial"), "(1,500.00)");
    EXPECT_EQ(user.current("?LIST", "Saldo"), "-1,500.20");

    user.press("?Select:2");
    EXPECT_EQ(user.response(), Response::completed);
    EXPECT_EQ(chosen, "1305");
}

TEST_P(AccountInquiries, AnAccountsLinesShowTheNumberOfTheirHeaderIfTheyHaveOne)
{
    open("SlcMCH");
    user.type("?CUE:CUENTA", "1305");

    EXPECT_THAT(lines("?LIST:2"), ElementsAre("L4", "L5", "L1", "L7", "L6"));
    EXPECT_THAT(user.column("?LIST:2", "Documento"), ElementsAre("120000", "120000", "000012", "", "000013"));
    user.row("?LIST:2", 4);
    EXPECT_EQ(user.text("?PRO:RAZONSOCIAL"), "Dos");
}

} // namespace
} // namespace vorn
