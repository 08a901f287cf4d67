// The program's own window: the company, the user, the books, and the menu.
#pragma once

#include "host/application.h"

#include <QMainWindow>

class QComboBox;
class QLabel;

namespace vorn {

struct Menu;

class MainWindow : public QMainWindow {
public:
    explicit MainWindow(Application& application);

    void run(std::string_view procedure, Asking asking);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    QWidget* makeBanner();
    QWidget* makeChoices();
    void addMenus();
    void addSubject(const Menu& subject);
    void enableByRights(const QMenu& menu);
    void showWhatKeepsTheUserOut(Connection& db);
    void showSession();
    void showWarehouses();
    bool confirmQuit();

    Application& application_;
    Session& session_;
    QLabel* companyName_ = nullptr;
    QLabel* companyNIT_ = nullptr;
    QLabel* openWindows_ = nullptr;
    QLabel* user_ = nullptr;
    QLabel* rightsNotice_ = nullptr;
    QComboBox* company_ = nullptr;
    QComboBox* warehouse_ = nullptr;
};

// Says why the books did not open, for a program started from a launcher, whose standard error nobody reads.
// Needs a QApplication.
void tellBooksDidNotOpen(const std::exception& failure);

} // namespace vorn
