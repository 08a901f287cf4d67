/*
 * Builds the main window and keeps it in step with the session. The constructor makes the banner,
 * the form and the menus; after that showSession redraws whatever depends on the globals, when a
 * company is chosen and when a procedure starts or ends. Rights are read from the books again each
 * time a subject's menu opens, over a fresh connection, and the same reading decides the notice
 * that explains why nothing can be opened. Closing the window ends the procedures that still run,
 * after asking.
 */
#include "host/main_window.h"

#include "host/menu.h"
#include "suite/security.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QMenuBar>
#include <QMessageBox>
#include <QStatusBar>

namespace vorn {
namespace {

// Shared by the banner, the form and the status text, so that they line up on the left.
constexpr int margin = 28;

QString qt(std::string_view text)
{
    // A string_view need not end in a null character, so the length goes along.
    return QString::fromUtf8(text.data(), std::ssize(text));
}

QLabel* plainLabel(const char* name, std::string_view text = {})
{
    auto* label = new QLabel(qt(text));
    label->setObjectName(name);
    // Otherwise Qt guesses the format, and a company name that looks like HTML would be shown as
    // markup.
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    return label;
}

bool isUserOfTheBooks(Connection& db, const GLORecord& GLO)
{
    return db.scalar("SELECT COUNT(*) FROM USR WHERE USUARIO = ?", {GLO.USUARIO.text()}).integer() > 0;
}

// As the notice under it tells the story: a user whom USR does not know has no group to lack.
std::string describeUser(const GLORecord& GLO, bool isUser)
{
    if (!isUser)
        return fmt::format("{} (no es usuario de estos libros)", GLO.USUARIO);
    return GLO.GRUPO.blank() ? fmt::format("{} (sin grupo de seguridad)", GLO.USUARIO)
                             : fmt::format("{} (grupo {})", GLO.USUARIO, GLO.GRUPO);
}

// Why no entry of the menu is at hand, and who can mend it; nothing when some entry may be.
std::string whatKeepsOut(Connection& db, const GLORecord& GLO, bool isUser)
{
    const std::string user = GLO.USUARIO.text();
    // Each statement must have exactly one placeholder, which takes the user.
    const auto count = [&](std::string_view statement) { return db.scalar(statement, {user}).integer(); };
    if (!isUser)
        return fmt::format(
            "{} no es usuario de estos libros: le falta una fila en la tabla USR, con su grupo de "
            "seguridad, y no puede abrir ninguna opción del menú. Quien administra los libros "
            "puede agregarla.",
            user);
    // The group is looked up in USR here, not taken from the globals. One row is enough for
    // silence, even if it opens no entry of these menus.
    if (count("SELECT COUNT(*) FROM PERMISO WHERE GRUPO IN (SELECT GRUPO FROM USR WHERE USUARIO = ?)") > 0)
        return "";
    if (GLO.GRUPO.blank())
        return fmt::format(
            "{} no tiene grupo de seguridad en la tabla USR, y no puede abrir ninguna opción del "
            "menú. Quien administra los libros puede dárselo, con las filas de PERMISO del grupo.",
            user);
    return fmt::format(
        "El grupo de seguridad {} no tiene permisos: le faltan filas en la tabla PERMISO, y {} "
        "no puede abrir ninguna opción del menú. Quien administra los libros puede agregarlas.",
        GLO.GRUPO, user);
}

} // namespace

MainWindow::MainWindow(Application& application) : application_(application), session_(application.session())
{
    setWindowTitle("Vorn - Contabilidad");
    setCentralWidget(new QWidget);
    auto* layout = new QVBoxLayout(centralWidget());
    layout->setContentsMargins({});
    layout->addWidget(makeBanner());
    layout->addWidget(makeChoices(), 1);
    // Made after makeChoices, which may already call showWhatKeepsTheUserOut; that method tests
    // this pointer for the purpose.
    openWindows_ = plainLabel("openWindows");
    openWindows_->setIndent(margin);
    statusBar()->addWidget(openWindows_, 1);
    addMenus();
    showSession();
    resize(800, 420);
}

void MainWindow::run(std::string_view procedure, Asking asking)
{
    // By the time the callback runs, the application has taken the procedure off its count and the
    // session has taken back the globals, so showSession shows both as they now stand.
    application_.run(
        procedure, Request::none, [this](Response) { showSession(); }, asking);
    // The procedure runs on its own thread and is already counted, so its window shows in the
    // status bar at once.
    showSession();
}

QWidget* MainWindow::makeBanner()
{
    auto* banner = new QWidget;
    banner->setStyleSheet("background: #1f3a5f; color: white");
    companyName_ = plainLabel("companyName");
    companyName_->setStyleSheet("font-size: 20pt; font-weight: bold");
    companyNIT_ = plainLabel("companyNIT");

    auto* layout = new QVBoxLayout(banner);
    layout->setContentsMargins(margin, margin, margin, margin);
    layout->addWidget(companyName_);
    layout->addWidget(companyNIT_);
    return banner;
}

QWidget* MainWindow::makeChoices()
{
    company_ = new QComboBox;
    // The items keep the order of companies(), because the combo box's index is used as an index
    // into that list here and in showWarehouses.
    for (const Company& company : session_.companies()) {
        company_->addItem(qt(fmt::format("{}  {}", company.code, company.name)));
        if (session_.globals().GLO.CIAUSR == company.code)
            company_->setCurrentIndex(company_->count() - 1);
    }
    company_->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
    company_->setToolTip("Las ventanas ya abiertas siguen en su compañía");
    // Connected only after the list is filled: QComboBox makes the first item current as soon as
    // it is added, and that would switch the session to the first company.
    connect(company_, &QComboBox::currentIndexChanged, this, [this](int index) {
        session_.chooseCompany(session_.companies()[index]);
        showSession();
    });

    warehouse_ = new QComboBox;
    warehouse_->setObjectName("warehouse");
    warehouse_->setToolTip("La bodega de los procesos de inventario");
    // Unlike currentIndexChanged, activated comes only from the user, so the clearing and
    // refilling in showWarehouses does not write to the global.
    connect(warehouse_, &QComboBox::activated, this,
        [this] { session_.setGlobal("GLO:BODEGA", warehouse_->currentData().toString().toStdString()); });

    auto* choices = new QWidget;
    auto* form = new QFormLayout(choices);
    form->setContentsMargins(margin, margin, margin, margin);
    form->setSpacing(14);
    form->addRow("C&ompañía :", company_);
    form->addRow("&Bodega :", warehouse_);
    // Taken for a user until the books have been asked; the text stays so if they cannot be
    // reached.
    user_ = plainLabel("user", describeUser(session_.globals().GLO, true));
    form->addRow("Usuario :", user_);
    form->addRow("Base de datos :", plainLabel("books", session_.description()));
    rightsNotice_ = plainLabel("rightsNotice");
    rightsNotice_->setStyleSheet("color: #9c2a00; font-weight: bold");
    form->addRow(rightsNotice_);
    try {
        showWhatKeepsTheUserOut(*session_.connect());
    } catch (const SqlError&) {
        rightsNotice_->hide(); // the menu reports what fails
    }
    return choices;
}

void MainWindow::addMenus()
{
    menuBar()->addMenu("&Archivo")->addAction("&Salir", Qt::CTRL | Qt::Key_Q, this, &QWidget::close);
    for (const Menu& subject : menus())
        addSubject(subject);
}

void MainWindow::addSubject(const Menu& subject)
{
    QMenu* menu = menuBar()->addMenu(qt(subject.title));
    // The action below keeps a reference to its entry, so the lists from menus() must live as long
    // as the window.
    for (const MenuEntry& entry : subject.entries) {
        // No procedure means a separator; a procedure without a text gets no item in the menu. The
        // object name set below is how enableByRights gets from an action back to its export.
        if (entry.procedure.empty())
            menu->addSeparator();
        else if (!entry.text.empty())
            menu->addAction(qt(entry.text), this, [this, &entry] { run(entry.procedure, Asking::always); })
                ->setObjectName(qt(entry.procedure));
    }
    connect(menu, &QMenu::aboutToShow, this, [this, menu] { enableByRights(*menu); });
}

void MainWindow::enableByRights(const QMenu& menu)
{
    try {
        const auto db = session_.connect();
        for (QAction* action : menu.actions()) {
            // A separator has no object name, so no export is found and it is passed over.
            if (const Export* procedure = findExport(action->objectName().toStdString())) {
                const auto rights = rightsOf(*db, session_.globals().WEX.USUARIO, procedure->identity());
                // An entry is enabled only when the user has rights to the procedure and those
                // rights allow the entry's own request. After a failed query the remaining actions
                // stay as they were.
                action->setEnabled(rights && mayChoose(*findMenuEntry(procedure->name), *rights));
            }
        }
        showWhatKeepsTheUserOut(*db);
    } catch (const SqlError&) {
        // Whichever entry is chosen checks the right again, and reports the failure.
    }
}

void MainWindow::showWhatKeepsTheUserOut(Connection& db)
{
    const GLORecord& GLO = session_.globals().GLO;
    const bool isUser = isUserOfTheBooks(db, GLO);
    user_->setText(qt(describeUser(GLO, isUser)));
    const std::string notice = whatKeepsOut(db, GLO, isUser);
    rightsNotice_->setText(qt(notice));
    // Must come before showSession, which looks at whether the notice is hidden to choose the
    // status text.
    rightsNotice_->setHidden(notice.empty());
    // Null while the constructor is still in makeChoices; it calls showSession itself once
    // everything is there.
    if (openWindows_)
        showSession();
}

void MainWindow::showSession()
{
    const GLORecord& GLO = session_.globals().GLO;
    const bool chosen = !GLO.CIAUSR.blank();
    companyName_->setText(chosen ? qt(GLO.EMPRESA) : "No hay compañías");
    companyNIT_->setText(chosen ? "NIT " + qt(GLO.NIT) : "Cárguelas con vorn --load");
    showWarehouses();

    const int open = application_.proceduresRunning();
    // Inviting the user to choose would contradict a notice that no entry can be opened. isHidden
    // is right even before the window is first shown, when isVisible would be false for every
    // label.
    const QString none = rightsNotice_->isHidden() ? "Elija una opción del menú" : "";
    openWindows_->setText(open == 0 ? none : QString("Ventanas abiertas: %1").arg(open));
}

void MainWindow::showWarehouses()
{
    warehouse_->clear();
    // The index is -1 when there are no companies, and the list then stays empty.
    if (company_->currentIndex() >= 0)
        for (const auto& [code, name] : session_.companies()[company_->currentIndex()].warehouses)
            warehouse_->addItem(qt(fmt::format("{}  {}", code, name)), qt(code));
    // findData answers -1 for a code that this company does not have, which leaves no warehouse
    // selected rather than a wrong one.
    warehouse_->setCurrentIndex(warehouse_->findData(qt(session_.globals().GLO.BODEGA)));
}

// Needs a QApplication but no main window, as it is called when the session could not be made. It
// returns once the user closes the box.
void tellBooksDidNotOpen(const std::exception& failure)
{
    // A connection that could not be made says itself what may be done about it.
    const QString text =
        "No se pudieron abrir los libros de la contabilidad.\n\n" + QString(failure.what()).simplified();
    QMessageBox box(QMessageBox::Critical, "Vorn", text, QMessageBox::Ok);
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

bool MainWindow::confirmQuit()
{
    // With nothing running the question is skipped. No is the default button, so pressing Enter by
    // mistake loses nothing.
    return application_.proceduresRunning() == 0 ||
        QMessageBox::question(this, "Salir",
            "Hay ventanas abiertas. Lo que no se haya guardado en ellas se perderá.\n\n¿Desea salir?",
            QMessageBox::Yes | QMessageBox::No, QMessageBox::No) == QMessageBox::Yes;
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    // A refused event keeps the window open. The Salir entry also closes the window, so it passes
    // through the same question.
    event->setAccepted(confirmQuit());
    if (event->isAccepted())
        application_.desktop().quit();
}

} // namespace vorn
