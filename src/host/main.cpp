// vorn: the general ledger as a desktop program.
#include "desktop/look.h"
#include "host/books.h"
#include "host/main_window.h"

#include <QApplication>

#include <xcb/xcb.h>

namespace vorn {
namespace {

constexpr int failure = 1;
constexpr int misuse = 2;

void printHelp()
{
    fmt::print(
        R"(Uso: vorn [--db LIBROS] [--company CÓDIGO] [--user NOMBRE] [--warehouse CÓDIGO] [PROCEDIMIENTO]
     vorn --db LIBROS --create
     vorn --db LIBROS --load CARPETA

Abre la contabilidad, y con ella el PROCEDIMIENTO que se nombre (por ejemplo BrwMCP).

{}  --create            Crea unos libros vacíos, con un usuario que tiene todos los permisos.
  --load CARPETA      Agrega las filas de cada CARPETA/TABLA.csv: todas o ninguna.
  --help              Muestra esta ayuda.
)",
        sessionOptionsHelp);
}

bool namesDisplay()
{
    for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        if (!qEnvironmentVariableIsEmpty(variable))
            return true;
    return false;
}

// Whether Qt will find an X server where it looks for one: without a platform or Wayland of its own, it
// takes DISPLAY's.
bool xServerAnswers()
{
    if (!qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        return true;
    xcb_connection_t* server = xcb_connect(nullptr, nullptr);
    const bool answers = xcb_connection_has_error(server) == 0;
    xcb_disconnect(server);
    return answers;
}

bool hasDisplay()
{
    return namesDisplay() && xServerAnswers();
}

// Qt aborts where it finds no screen, in English.
void requireDisplay()
{
    if (!namesDisplay())
        throw std::runtime_error("No hay una pantalla en que abrir ventanas: falta DISPLAY");
    if (!xServerAnswers())
        throw std::runtime_error(
            fmt::format("No hay una pantalla en que abrir ventanas: ningún servidor X atiende DISPLAY={}",
                qEnvironmentVariable("DISPLAY").toStdString()));
}

// One line on the standard error; answers the program's status.
int printFailure(const std::exception& error)
{
    if (dynamic_cast<const UsageError*>(&error)) {
        fmt::print(stderr, "vorn: {} (vea vorn --help)\n", error.what());
        return misuse;
    }
    fmt::print(stderr, "vorn: {}\n", QString(error.what()).simplified().toStdString());
    return failure;
}

// Started from a launcher, the program's standard error reaches nobody.
int failToOpen(const std::exception& error, char** argv)
{
    const int status = printFailure(error);
    if (hasDisplay()) {
        int programNameOnly = 1;
        QApplication qt(programNameOnly, argv);
        // In Spanish, and with the look of the program's own messages.
        adoptLook();
        if (QGuiApplication::platformName() != "offscreen" && QGuiApplication::platformName() != "minimal")
            tellBooksDidNotOpen(error);
    }
    return status;
}

int runWindows(const Options& options, char** argv)
{
    if (!options.procedure.empty())
        exportNamed(options.procedure);
    std::optional<Session> session;
    try {
        session.emplace(options);
    } catch (const std::exception& error) {
        return failToOpen(error, argv);
    }
    requireDisplay();

    int programNameOnly = 1;
    QApplication qt(programNameOnly, argv);
    Application application(std::move(*session));
    application.desktop().onProgramEnded = [] { QApplication::exit(); };
    MainWindow window(application);
    window.show();
    if (!options.procedure.empty())
        window.run(options.procedure, Asking::whenMissing);
    return QApplication::exec();
}

} // namespace
} // namespace vorn

int main(int argc, char** argv)
{
    using namespace vorn;
    try {
        const Options options = parseOptions({argv + 1, argv + argc});
        if (options.help)
            printHelp();
        else if (options.create || !options.load.empty())
            createAndLoad(options);
        else
            return runWindows(options, argv);
        return 0;
    } catch (const std::exception& error) {
        return printFailure(error);
    }
}
