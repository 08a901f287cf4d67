/*
 * Checks how procedures that started from the same globals merge their changes into the shared
 * ones, and how a global is found by name.
 */
#include "dictionary/globals.h"

#include <gmock/gmock.h>

namespace vorn {
namespace {

TEST(Globals, TwoProceduresHandBackOnlyWhatEachChanged)
{
    Globals shared;
    shared.GLO.ANO = "2025";
    shared.QTX = {"old"};
    const Globals atStart = shared;

    Globals first = atStart;
    first.GLO.MES = "03";
    first.QCUEFALTA = {{"9999", "CE", "000001"}};
    Globals second = atStart;
    // Emptying counts as a change, so the year goes, while the month that second left untouched
    // doesn't undo the 03 from first.
    second.GLO.ANO = "";
    second.WEX.NCOPIAS = 2;
    second.QTX.clear();
    shared.takeChanges(atStart, first);
    shared.takeChanges(atStart, second);

    EXPECT_EQ(shared.GLO.ANO + shared.GLO.MES, "03");
    EXPECT_EQ(shared.WEX.NCOPIAS, 2);
    EXPECT_EQ(shared.QCUEFALTA, first.QCUEFALTA);
    EXPECT_THAT(shared.QTX, testing::IsEmpty());
}

TEST(Globals, AreFoundByTheirWholeNameInAnyCase)
{
    Globals globals;
    EXPECT_EQ(globals.find("glo:Grupo"), &globals.GLO.GRUPO);
    EXPECT_EQ(globals.find("WEX:GRUPO"), &globals.WEX.GRUPO);
    EXPECT_EQ(globals.find("GRUPO"), nullptr);
}

} // namespace
} // namespace vorn
