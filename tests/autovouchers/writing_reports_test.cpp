// A report whose run writes a voucher writes it only for a user who may change the books, however it is
// started.
#include "autovouchers/distribution_parameters.h"
#include "autovouchers/procedures.h"
#include "dictionary/dictionary.h"
#include "support/user.h"

namespace vorn {
namespace {

using namespace testing;

struct WritingRun {
    std::string report;
    std::function<void(User&)> start; // up to the destination dialog
};

DTORecord distributionByProcess()
{
    DTORecord DTO;
    DTO.setValues({"2025", "03", "512010", "NC", "300", "811027654", "ARRIENDO", "G", 0, ""});
    return DTO;
}

const std::vector<WritingRun> writingRuns{
    {"RptContable",
        [](User& user) {
            // The window as it is left for a posting, whose button only a user who may change can press.
            user.run("WinContInv");
            user.type("?GLO:ANO1", "2025");
            user.type("?GLO:MES1", "03");
            user.press("?CallLookup:2");
            user.doubleClick("?BROWSE:1", 3);
            user.press("?Close");
            user.set("GLO:TP_CONT", "C");
            user.run("RptContable");
        }},
    {"RptMCHPDR",
        [](User& user) {
            user.start([](Context& context) { return RptMCHPDR(context, distributionByProcess()); });
        }},
};

class WritingReports : public AtTheDesk {
protected:
    Texts everyRow()
    {
        Texts all;
        for (const Layout* table : allTables()) {
            for (const std::string& row : rows(fmt::format("SELECT * FROM {}", table->name)))
                all.push_back(fmt::format("{} {}", table->name, row));
        }
        std::ranges::sort(all);
        return all;
    }

    // Answers whether the books changed.
    bool runAs(const std::string& name, const WritingRun& run)
    {
        const Texts before = everyRow();
        user.logIn(name);
        user.set("GLO:BODEGA", "01");
        run.start(user);
        EXPECT_EQ(user.procedure(), "O_GETDEV") << run.report;
        user.press("?OK");
        while (!user.message().empty())
            user.answer();
        return everyRow() != before;
    }
};
VORN_ON_BOTH_ENGINES(WritingReports);

TEST_P(WritingReports, WriteOnlyForAUserWhoMayChangeTheBooks)
{
    loadSample();
    for (const WritingRun& run : writingRuns) {
        EXPECT_FALSE(runAs("CONSULTA", run)) << run.report;
        EXPECT_EQ(user.procedure(), "") << run.report << " does not run";
        EXPECT_TRUE(runAs("CONTADOR", run)) << run.report;
        EXPECT_EQ(user.procedure(), "PrintPreviewClass") << run.report;
    }
}

} // namespace
} // namespace vorn
