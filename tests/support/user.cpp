/*
 * Gives a test a user who works real windows in the test's own process. Most calls go through
 * acting() or looking(), which reach the driver of a Workstation that workstation() builds on
 * first use and quit() destroys. Between the two, globals and windows last from one call to the
 * next; a new login starts over. The settings file and the temporary folder belong to the User and
 * outlive each Workstation. Every connection made here reports to the User's watch and onRefusal
 * hooks.
 */
#include "support/user.h"

#include "desktop/look.h"
#include "drive/protocol.h"
#include "drive/workstation.h"
#include "platform/classes/ini_class.h"
#include "platform/runtime/text.h"
#include "support/watched_connection.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QTemporaryDir>

namespace vorn {
namespace {

// Has no role, so that a test can be any user on either engine.
class AnonymousConnection : public WatchedConnection {
public:
    // The base is initialised before owned_, so it binds to the connection while real still holds
    // it. Moving the pointer afterwards leaves the object where it is, and the reference stays
    // good.
    explicit AnonymousConnection(std::unique_ptr<Connection> real)
        : WatchedConnection(*real), owned_(std::move(real))
    {
    }

    std::string role() const override { return {}; }

private:
    std::unique_ptr<Connection> owned_;
};

class TemporaryFiles {
public:
    TemporaryFiles() { qputenv("TMPDIR", folder_.path().toUtf8()); }
    // Runs before folder_ deletes itself, so TMPDIR never names a folder that is gone. A variable
    // that was unset or empty before is unset again.
    ~TemporaryFiles() { before_.isEmpty() ? qunsetenv("TMPDIR") : qputenv("TMPDIR", before_); }

    std::string path(const std::string& file) const { return folder_.path().toStdString() + '/' + file; }

private:
    // Read before the constructor's body overwrites the variable.
    QByteArray before_ = qgetenv("TMPDIR");
    QTemporaryDir folder_;
};

} // namespace

// The order of the members matters: settings needs the folder of files, and workstation comes last
// so that it is destroyed first, while the settings it points to still exist.
struct User::Desk {
    const TestDatabase& database;
    Options options{.db = database.location()};
    TemporaryFiles files;
    IniClass settings{files.path("vorn1.INI")};
    std::optional<Workstation> workstation;
};

User::User(const TestDatabase& database) : desk_(new Desk{database}) {}

User::~User()
{
    // Done here rather than left to the members, so that desk_ and the hooks are whole while the
    // procedures end.
    quit();
}

void User::logIn(const std::string& name, const std::string& company)
{
    // The options are read when a Session is built, so the old one has to go before they change.
    quit();
    desk_->options.user = name;
    desk_->options.company = company;
}

void User::set(const std::string& global, const std::string& text)
{
    workstation().session().setGlobal(global, text);
}

std::string User::global(const std::string& name)
{
    Globals globals = workstation().session().globals();
    const Field* field = globals.find(name);
    if (!field)
        throw DriveError("there is no global " + name);
    return field->value().text();
}

void User::run(const std::string& procedure, Request request)
{
    workstation().run(procedure, request);
}

void User::start(std::function<Response(Context&)> body, Request request)
{
    workstation().start(std::move(body), request);
}

void User::quit()
{
    desk_->workstation.reset();
}

std::string User::obey(const std::string& command)
{
    return vorn::obey(workstation(), command);
}

std::string User::answer(const std::string& button)
{
    // Copied before the press, which may take the message down.
    const auto box = acting().message();
    if (!box)
        throw DriveError(fmt::format("no message is up over \"{}\"", caption()));
    press(button);
    return box->text;
}

Texts User::controlsTakingInput()
{
    Texts taking;
    for (const std::string& name : controls()) {
        const ControlSight sight = control(name);
        // Tests whether the control has a check mark at all, not whether it is set: an unchecked
        // box counts too.
        if ((sight.use == Use::type || sight.checked) && sight.enabled && sight.visible)
            taking.push_back(name);
    }
    return taking;
}

bool User::has(const std::string& control)
{
    return std::ranges::count(controls(), upper(control)) > 0;
}

Texts User::column(const std::string& list, const std::string& header)
{
    const int position = columnOf(list, header);
    Texts cells;
    for (const Texts& row : rows(list))
        cells.push_back(row[position]);
    return cells;
}

CellSight User::cell(const std::string& list, int row, const std::string& header)
{
    return looking().cell(list, row, columnOf(list, header));
}

std::string User::current(const std::string& list, const std::string& header)
{
    // The inner call asks for no rows, only for the number of the current one. With row 7 current,
    // the outer call asks for 7 rows and the last of them is the one wanted.
    const ListSight sight = looking().list(list, looking().list(list, 0).current);
    return sight.rows.empty() ? "" : sight.rows.back()[columnOf(list, header)];
}

Texts User::opened()
{
    return workstation().takeOpenedFiles();
}

std::string User::clipboard()
{
    return QGuiApplication::clipboard()->text().toStdString();
}

std::optional<Response> User::response()
{
    return workstation().response();
}

std::string User::path(const std::string& file) const
{
    return desk_->files.path(file);
}

IniClass& User::settings()
{
    return desk_->settings;
}

Workstation& User::workstation()
{
    // The name passed in is ignored: the test's database decides. The hooks are looked up at each
    // statement, so a test may set or replace them after signing in.
    const auto connect = [this](const std::string&) {
        auto connection = std::make_unique<AnonymousConnection>(desk_->database.connect());
        connection->watch = [this](std::string_view statement, const Parameters&) {
            if (watch)
                watch(statement);
        };
        connection->onRefusal = [this](const SqlError& error) { onRefusal(error); };
        return connection;
    };
    if (!desk_->workstation) {
        // Must come first, because Qt's widgets cannot be made without an application.
        needQtApplication();
        desk_->workstation.emplace(
            Session(desk_->options, connect), Replacements{.clock = &clock, .settings = &desk_->settings});
    }
    return *desk_->workstation;
}

Driver& User::acting()
{
    // Input goes through here, so that whatever has ended is left before the next action. Calls
    // that only read use looking() and skip this step.
    workstation().leaveEnded();
    return looking();
}

Driver& User::looking()
{
    Driver& driver = workstation().driver();
    const WindowSight window = driver.window();
    // These checks run at each look or action, so every window a test meets is measured. They
    // record a failure without stopping the test.
    EXPECT_TRUE(window.width <= largestWindow.width() && window.height <= largestWindow.height())
        << fmt::format(
               "{} takes {}x{}, too much for a small screen", window.procedure, window.width, window.height);
    EXPECT_THAT(window.cut, testing::IsEmpty()) << window.procedure << " shows these only in part";
    return driver;
}

int User::columnOf(const std::string& list, const std::string& header)
{
    const Texts headers = looking().list(list, 0).columns;
    const auto found = std::ranges::find(headers, header);
    if (found == headers.end())
        throw DriveError(fmt::format("{} has no column \"{}\" among {}", list, header, join(headers, ", ")));
    // Counts from 0, unlike rows, which count from 1.
    return int(found - headers.begin());
}

} // namespace vorn
