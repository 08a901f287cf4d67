/*
 * Audits the sample books that other tests rely on, so that a change to the sample data shows up
 * here.
 */
#include "dictionary/dimensions.h"
#include "support/auditor.h"
#include "support/books.h"

#include <gmock/gmock.h>

namespace vorn {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Sample : public Books {};
VORN_ON_BOTH_ENGINES(Sample);

TEST_P(Sample, IsSoundButForOneUnbalancedVoucher)
{
    loadSample();

    EXPECT_THAT(audit(db), IsEmpty());
    EXPECT_THAT(rows("SELECT COMPANIA, FECHACTABLE FROM MCP WHERE TOTALDEBITO <> TOTALCREDITO"),
        ElementsAre("01|20250331"));
    // One-digit accounts are the top level, so their opening balances must cancel out within each
    // company.
    EXPECT_THAT(rows("SELECT COMPANIA, SUM(SALDOINICIAL) FROM SAC WHERE MES = '01' AND LENGTH(CUENTA) = 1 "
                     "GROUP BY COMPANIA ORDER BY COMPANIA"),
        ElementsAre("01|0", "02|0"));
}

TEST_P(Sample, HasLinesOfEveryDimensionAndAllTheirValuesAreListed)
{
    loadSample();

    for (const Dimension& dimension : dimensions) {
        const std::string column = (MCHRecord().*dimension.line).sqlName();
        // Third parties are listed in PRO. Values of other dimensions are in DTS, or in DTX for
        // one company, which is compared with that of the line in the outer query.
        const std::string listed = dimension.index == "Tercero"
            ? "SELECT NIT FROM PRO"
            : fmt::format("SELECT CODIGO FROM DTS WHERE INDICE = '{0}' UNION "
                          "SELECT CODIGO FROM DTX WHERE INDICE = '{0}' AND COMPANIA = MCH.COMPANIA",
                  dimension.index);
        // A value that isn't listed appears as itself in the failure. A dimension without lines
        // gives no row at all and fails too.
        EXPECT_THAT(rows(fmt::format("SELECT DISTINCT CASE WHEN {0} IN ({1}) THEN 'listed' ELSE {0} END "
                                     "FROM MCH WHERE {0} <> ''",
                        column, listed)),
            ElementsAre("listed"))
            << dimension.index;
    }
}

} // namespace
} // namespace vorn
