#include "host/application.h"

#include "host/menu.h"
#include "journal/procedures.h"
#include "support/user.h"

#include <unistd.h>

namespace vorn {
namespace {

using namespace testing;

class Host : public AtTheDesk {
protected:
    Host() { loadSample(); }
};
VORN_ON_BOTH_ENGINES(Host);

TEST(Menu, NamesOnlyExports)
{
    for (const Menu& menu : menus())
        for (const MenuEntry& entry : menu.entries)
            if (!entry.procedure.empty()) {
                EXPECT_EQ(exportNamed(entry.procedure).name, entry.procedure);
            }
}

TEST_P(Host, TheSessionKnowsWhoWorksWhere)
{
    const bool onFile = db.role().empty();
    Session session(
        {.db = database.location(), .company = "02", .user = onFile ? "CONTADOR" : "", .warehouse = "B1"});
    const auto& GLO = session.globals().GLO;
    EXPECT_EQ(GLO.USUARIO, onFile ? "CONTADOR" : db.role());
    EXPECT_EQ(GLO.GRUPO, onFile ? "CONT" : "SIST");
    EXPECT_THAT((Texts{GLO.CIAUSR, GLO.EMPRESA, GLO.NIT, GLO.IDSEDE, GLO.BODEGA}),
        ElementsAre("02", "Transportes La Cañada Ltda.", "900615842", "01", "B1"));

    session.setGlobal("glo:fcierre", "2025-12-31");
    EXPECT_EQ(GLO.FCIERRE.date(), Date(2025, 12, 31));
    for (const auto& [name, text] :
        {std::pair{"GLO:NADA", "1"}, {"GLO:MES", "123"}, {"GLO:FCIERRE", "2025-02-30"}, {"GLO:PAAG", "x"}})
        EXPECT_THROW(session.setGlobal(name, text), UsageError) << name;
}

TEST_P(Host, WhatAWindowLeavesDoesNotReachAnotherCompany)
{
    Session session({.db = database.location(), .warehouse = "01"});
    const Globals before = session.globals();
    Globals after = before;
    after.GLO.ANO = "2024";

    session.chooseCompany(session.companies().at(1));
    session.takeBack(before, after);
    const auto& GLO = session.globals().GLO;
    EXPECT_THAT((Texts{GLO.CIAUSR, GLO.ANO, GLO.BODEGA}), ElementsAre("02", "", ""));
}

TEST_P(Host, AProcedureWorksOnItsOwnCopyAndHandsBackWhatItChanged)
{
    user.set("GLO:MES", "01");
    user.start([](Context& context) {
        context.GLO.ANO = "2024";
        context.screen.message({"a"});
        context.screen.message({context.GLO.MES});
        return Response::completed;
    });
    user.set("GLO:MES", "07");
    EXPECT_EQ(user.global("GLO:ANO"), "");
    user.answer();
    EXPECT_EQ(user.answer(), "01");
    EXPECT_EQ(user.response(), Response::completed);
    EXPECT_EQ(user.global("GLO:ANO") + user.global("GLO:MES"), "202407");
}

TEST_P(Host, AsksOnlyForWhatIsMissing)
{
    user.run("SlcCBTN");
    user.key("Escape");
    EXPECT_EQ(user.response(), Response::cancelled);

    user.run("vorn1:slccbtn", Request::select);
    user.type("?LOCATOR", "CE");
    user.press("?SELECT");
    user.press("?SELECT");
    EXPECT_EQ(user.procedure(), "SlcCBTN");
    EXPECT_TRUE(user.visible("?Select:2"));
    user.key("Escape");
    EXPECT_EQ(user.global("GLO:COMPROBANTE"), "CE");
    EXPECT_NE(user.global("GLO:MES"), "");

    user.set("GLO:ANO", "2025");
    user.run("SlcCBTN");
    EXPECT_EQ(user.procedure(), "SlcCBTN");
    EXPECT_THAT(user.rows("?BROWSE:1"), Not(IsEmpty()));

    user.logIn("INVITADO");
    user.run("SlcCBTN");
    EXPECT_EQ(user.response(), Response::none) << "refused, neither completed nor cancelled";
}

TEST_P(Host, AFailureThatEscapesAProcedureIsShown)
{
    const std::pair<Application::Body, std::string> cases[] = {
        {[](Context&) -> Response { throw std::out_of_range("fuera de rango"); }, "fuera de rango"},
        {[](Context& context) { return context.db.execute("DELETE FROM nada"), Response::completed; },
            "nada"},
    };
    for (const auto& [body, words] : cases) {
        user.start(body);
        EXPECT_THAT(user.answer(user.messageBox().buttons.front()), HasSubstr(words));
        EXPECT_EQ(user.response(), Response::cancelled);
    }
}

class HostOnAServer : public Test {
protected:
    TestDatabase database{Engine::postgresql};
    std::unique_ptr<Connection> db = database.connect();
    User user{database};
};

TEST_F(HostOnAServer, ARoleWithoutGrantsIsToldWhatItLacksAndWhoGivesIt)
{
    createTestBooks(*db);
    // Roles belong to the whole server, and tests run beside one another.
    const std::string role = fmt::format("sin_permisos_{}", getpid());
    db->execute(fmt::format("CREATE ROLE {} LOGIN", role));
    const auto dropRole = std::shared_ptr<void>(nullptr, [&](void*) {
        db->execute("DROP OWNED BY " + role);
        db->execute("DROP ROLE " + role);
    });
    // As on the public schema of a server's database.
    db->execute(
        fmt::format("GRANT USAGE ON SCHEMA {} TO {}", db->scalar("SELECT CURRENT_SCHEMA()").text(), role));

    std::string location = database.location();
    location.insert(location.find("//") + 2, role + "@");
    EXPECT_THAT([&] { Session({.db = location}); },
        ThrowsMessage<std::runtime_error>(AllOf(HasSubstr(role), HasSubstr("permission denied"),
            HasSubstr("no puede leer los libros"), HasSubstr("GRANT"))));
}

// Whoever ended it, the server's side of the connection is gone; the save makes a new one.
TEST_F(HostOnAServer, AConnectionThatTheServerEndedIsMadeAgainAtTheNextSave)
{
    createTestBooks(*db);
    insertRows(*db, "CIA", "COMPANIA", {{"01"}});
    std::int64_t backend = 0;
    user.start([&](Context& context) {
        backend = context.db.scalar("SELECT PG_BACKEND_PID()").integer();
        return BrwVCT(context);
    });
    user.press("?Insert:2");
    user.type("?VCT:CBTEPRECIERRE", "PC");
    db->query(fmt::format("SELECT PG_TERMINATE_BACKEND({}, 10000)", backend));

    user.press("?OK");
    EXPECT_EQ(user.message(), "");
    EXPECT_THAT(rowTexts(*db, "SELECT COMPANIA, CBTEPRECIERRE FROM VCT"), ElementsAre("01|PC"));

    user.run("BrwVCT");
    EXPECT_EQ(user.procedure(), "BrwVCT");
}

} // namespace
} // namespace vorn
