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
    QAction& entry(const char* procedure)
    {
        auto* action = window->findChild<QAction*>(procedure);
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

} // namespace
} // namespace vorn
