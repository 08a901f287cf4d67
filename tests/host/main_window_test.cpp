#include "host/main_window.h"

#include "drive/driver.h"
#include "support/user.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

namespace vorn {
namespace {

using namespace testing;

class TheMainWindow : public Test {
protected:
    TheMainWindow()
    {
        needQtApplication();
        createTestBooks(*db);
        insertRows(*db, "CIA", "COMPANIA,EMPRESA", {{"01", "Primera"}, {"02", "<b>Segunda</b>"}});
        insertRows(*db, "BDG", "COMPANIA,BODEGA", {{"01", "B2"}, {"01", "B1"}});
        insertRows(*db, "USR", "USUARIO,GRUPO", {{"ANA", "CONT"}});
        insertRows(*db, "PERMISO", "GRUPO,PROCEDIMIENTO", {{"CONT", "Vorn1:SlcCPCg"}});
        application.emplace(Session({.db = database.location(), .user = "ANA"}));
        window.emplace(*application).show();
    }

    // As the user finds it on opening its menu.
    QAction& entry(const char* procedure) { return entryOf(*window, procedure); }
    static QAction& entryOf(MainWindow& window, const char* procedure)
    {
        auto* action = window.findChild<QAction*>(procedure);
        auto* menu = qobject_cast<QMenu*>(action->parent());
        menu->popup({});
        menu->close();
        return *action;
    }

    bool closeAnswering(QMessageBox::StandardButton answer)
    {
        QTimer::singleShot(0, [&] { window->findChild<QMessageBox*>()->button(answer)->click(); });
        return window->close();
    }

    TestDatabase database{Engine::sqlite};
    std::unique_ptr<Connection> db = database.connect();
    std::optional<Application> application;
    std::optional<MainWindow> window;
};

TEST_F(TheMainWindow, EnablesTheEntriesThatTheUserMayRunNow)
{
    EXPECT_TRUE(entry("SlcCPCg").isEnabled());
    EXPECT_FALSE(entry("BrwVCT").isEnabled());
    db->execute("UPDATE PERMISO SET PROCEDIMIENTO = '*'");
    EXPECT_TRUE(entry("BrwVCT").isEnabled());
    // The menu opens it to insert.
    EXPECT_FALSE(entry("FrmMCH_Copy").isEnabled());
    db->execute("UPDATE PERMISO SET A_ADI = 1");
    EXPECT_TRUE(entry("FrmMCH_Copy").isEnabled());
}

TEST_F(TheMainWindow, SaysWhyNoEntryIsAtHandAndWhoCanMendIt)
{
    insertRows(*db, "USR", "USUARIO,GRUPO", {{"LUIS", ""}, {"EVA", "AUDI"}});
    const struct {
        std::string user;
        std::vector<std::string> words; // none when some entry is at hand
        std::string shown;              // beside "Usuario :"
    } cases[] = {
        {"ANA", {}, "ANA (grupo CONT)"},
        {"NADIE", {"NADIE", "USR"}, "NADIE (no es usuario de estos libros)"},
        {"LUIS", {"LUIS", "grupo de seguridad", "USR"}, "LUIS (sin grupo de seguridad)"},
        {"EVA", {"AUDI", "PERMISO"}, "EVA (grupo AUDI)"},
    };
    for (const auto& [user, words, shown] : cases) {
        Application other(Session({.db = database.location(), .user = user}));
        MainWindow window(other);
        EXPECT_EQ(window.findChild<QLabel*>("user")->text().toStdString(), shown);
        const auto* notice = window.findChild<QLabel*>("rightsNotice");
        ASSERT_NE(notice, nullptr);
        EXPECT_EQ(notice->isHidden(), words.empty()) << user;
        for (const std::string& word : words)
            EXPECT_THAT(notice->text().toStdString(), AllOf(HasSubstr(word), HasSubstr("administra")))
                << user;
        EXPECT_EQ(window.findChild<QLabel*>("openWindows")->text().isEmpty(), !words.empty()) << user;
    }

    // Once the rows are there, the menu tells.
    Application other(Session({.db = database.location(), .user = "EVA"}));
    MainWindow window(other);
    insertRows(*db, "PERMISO", "GRUPO,PROCEDIMIENTO", {{"AUDI", "*"}});
    EXPECT_TRUE(entryOf(window, "SlcCPCg").isEnabled());
    EXPECT_TRUE(window.findChild<QLabel*>("rightsNotice")->isHidden());
}

TEST_F(TheMainWindow, ChoosesTheCompanyAndTheWarehouse)
{
    const auto& GLO = application->session().globals().GLO;
    auto* warehouse = window->findChild<QComboBox*>("warehouse");
    EXPECT_EQ(GLO.BODEGA, "B1");
    QTest::keyClick(warehouse, Qt::Key_Down);
    EXPECT_EQ(GLO.BODEGA, "B2");

    QTest::keyClick(window->findChild<QComboBox*>(), Qt::Key_Down);
    EXPECT_EQ(GLO.CIAUSR, "02");
    EXPECT_EQ(window->findChild<QLabel*>("companyName")->text(), "<b>Segunda</b>");
    EXPECT_EQ(GLO.BODEGA, "");
    EXPECT_EQ(warehouse->count(), 0);
}

TEST_F(TheMainWindow, QuittingWithWindowsOpenAsksFirstAndRollsBack)
{
    Driver writer(application->start([](Context& context) {
        Transaction transaction(context.db, "01", {});
        context.db.execute("DELETE FROM CIA");
        context.screen.message({"a medio camino"});
        transaction.commit();
        return Response::completed;
    }));
    EXPECT_FALSE(closeAnswering(QMessageBox::No));
    EXPECT_FALSE(writer.finished());
    EXPECT_TRUE(closeAnswering(QMessageBox::Yes));
    EXPECT_TRUE(writer.finished());
    EXPECT_EQ(db->execute("DELETE FROM CIA"), 2);
}

// The box is all that a program started from a launcher shows.
TEST(BooksThatDoNotOpen, AreToldWithTheServersReasonAsItCame)
{
    needQtApplication();
    const auto shown = [](const std::exception& failure) {
        QString title, text;
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            title = box->windowTitle();
            text = box->text();
            box->button(QMessageBox::Ok)->click();
        });
        tellBooksDidNotOpen(failure);
        EXPECT_EQ(title, "Vorn");
        return text.toStdString();
    };
    const std::string headline = "No se pudieron abrir los libros de la contabilidad.\n\n";
    const std::string reason = "No se puede conectar con postgresql://ana@servidor/libros: FATAL: <b>no</b>";
    EXPECT_EQ(shown(SqlError(SqlError::Kind::connectionLost, "", reason, "")), headline + reason);
    EXPECT_EQ(shown(std::runtime_error("La base de datos no tiene las tablas de Vorn")),
        headline + "La base de datos no tiene las tablas de Vorn");
}

} // namespace
} // namespace vorn
