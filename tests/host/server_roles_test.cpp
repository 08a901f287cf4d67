// A user who is a role of the server, granted and given rights as the README says, works as herself.
#include "dictionary/books.h"
#include "drive/workstation.h"
#include "platform/classes/ini_class.h"
#include "support/auditor.h"
#include "support/books.h"

#include <QTemporaryDir>
#include <gmock/gmock.h>

#include <unistd.h>

namespace vorn {
namespace {

using namespace testing;

TEST(AServersRole, AsTheReadmesClerkEntersAndNumbersAVoucher)
{
    TestDatabase database{Engine::postgresql};
    const auto db = database.connect();
    createTestBooks(*db);
    loadBooks(*db, sampleFolder());
    insertRows(*db, "VSV", "IDVARIABLE,DATO", {{"MCH:Rpt_RRU", "0"}});

    // Roles belong to the whole server, and tests run beside one another.
    const std::string role = fmt::format("maria_{}", getpid());
    db->execute(fmt::format("CREATE ROLE {} LOGIN", role));
    const auto dropRole = std::shared_ptr<void>(nullptr, [&](void*) {
        db->execute("DROP OWNED BY " + role);
        db->execute("DROP ROLE " + role);
    });
    const std::string schema = db->scalar("SELECT CURRENT_SCHEMA()").text();
    db->execute(fmt::format("GRANT USAGE ON SCHEMA {} TO {}", schema, role));
    db->execute(
        fmt::format("GRANT SELECT, INSERT, UPDATE, DELETE ON ALL TABLES IN SCHEMA {} TO {}", schema, role));
    insertRows(*db, "USR", "USUARIO,GRUPO,IDSEDE", {{role, "CAJA", "01"}});
    insertRows(*db, "PERMISO", "GRUPO,PROCEDIMIENTO,A_ADI,A_MOD,A_BOR,A_VERONLY",
        {{"CAJA", "Vorn1:BrwMCP", 1, 1, 0, 1}, {"CAJA", "Vorn1:FrmMCP", 1, 1, 0, 1},
            {"CAJA", "Vorn1:FrmMCH", 1, 1, 0, 1}, {"CAJA", "*", 0, 0, 0, 1}});

    std::string location = database.location();
    location.insert(location.find("//") + 2, role + "@");
    needQtApplication();
    const QTemporaryDir folder;
    IniClass settings(folder.filePath("vorn1.INI").toStdString());
    Workstation desk(Session({.db = location}), {.settings = &settings});
    desk.run("BrwMCP", Request::none);
    Driver& clerk = desk.driver();
    clerk.key("F2");
    clerk.clickRow("?BROWSE:1", 3);
    clerk.key("Enter");
    clerk.press("?Insert:2");
    clerk.type("?MCP:COMPROBANTE", "CE");
    clerk.press("?OK");
    clerk.press("?Insert");
    for (const auto& [account, side] : {std::pair{"110505", "DB"}, {"413505", "CR"}}) {
        clerk.type("?MCH:CUENTA", account);
        clerk.type("?MCH:VALOR", "10");
        clerk.choose("?MCH:TIPO", side);
        clerk.press("?OK");
    }
    clerk.key("Escape");
    clerk.key("F5");
    EXPECT_EQ(clerk.message(), std::nullopt);
    clerk.key("Escape");
    EXPECT_TRUE(clerk.finished());

    EXPECT_THAT(
        rowTexts(*db, "SELECT USUARIO, GRUPOUS, DOCUMENTO <> '' FROM MCP WHERE USUARIO <> 'CONTADOR'"),
        ElementsAre(role + "|CAJA|1"));
    EXPECT_THAT(rowTexts(*db, "SELECT USUARIO, DOCUMENTO <> '' FROM MCH WHERE USUARIO <> 'CONTADOR'"),
        ElementsAre(role + "|1", role + "|1"));
    EXPECT_THAT(audit(*db), IsEmpty());
}

} // namespace
} // namespace vorn
