#include "host/application.h"

#include "host/menu.h"
#include "suite/security.h"

#include <malloc.h>

namespace vorn {
namespace {

// What a procedure's thread leaves for the GUI thread.
struct Outcome {
    Globals globals;
    Response response = Response::cancelled;
};

// A rebuild frees a month's balances only to read the next month's. Left to itself the allocator hands that
// memory back to the system each time, and getting it again takes a tenth of the run.
void keepFreedMemoryAtHand()
{
    constexpr int bytes = 32 << 20;
    mallopt(M_MMAP_THRESHOLD, bytes);
    mallopt(M_TRIM_THRESHOLD, 2 * bytes);
}

Response runAsMenuDoes(Context& context, const Export& procedure, Asking asking)
{
    // As the procedure itself would: it never ran, so it neither completed nor was cancelled.
    if (!O_VERIFI(context, context.WEX.USUARIO, context.WEX.APLICACION, procedure.identity()))
        return Response::none;
    const Request request = context.GlobalRequest;
    const MenuEntry* entry = findMenuEntry(procedure.name);
    if (entry && request == Request::none && !mayChoose(*entry, heldIn(context.WEX)))
        return Response::cancelled;
    if (entry && entry->ask && !entry->ask(context, asking))
        return Response::cancelled;
    context.GlobalRequest = entry && request == Request::none ? entry->request : request;
    return procedure.run(context);
}

} // namespace

const Export& exportNamed(std::string_view procedure)
{
    const Export* found = findExport(procedure);
    if (!found)
        throw UsageError(fmt::format("No existe el procedimiento {}", procedure));
    return *found;
}

Application::Application(Session session, const Replacements& replacements)
    : session_(std::move(session)), clock_(replacements.clock ? *replacements.clock : systemClock_),
      shell_(replacements.shell ? *replacements.shell : systemShell_)
{
    keepFreedMemoryAtHand();
    library_.INIT(nullptr, replacements.settings);
}

Application::~Application()
{
    desktop_.quit();
    library_.KILL();
}

std::shared_ptr<WindowStack> Application::run(
    std::string_view procedure, Request request, OnFinished onFinished, Asking asking)
{
    const Export& found = exportNamed(procedure);
    return start([&found, asking](Context& context) { return runAsMenuDoes(context, found, asking); },
        request, std::move(onFinished));
}

std::shared_ptr<WindowStack> Application::start(Body body, Request request, OnFinished onFinished)
{
    const auto outcome = std::make_shared<Outcome>(Outcome{session_.globals()});
    const auto onItsThread = [this, outcome, body = std::move(body), request](Screen& screen) {
        std::unique_ptr<Connection> db;
        try {
            db = session_.connect();
            Context context(library_.environment(*db, screen, shell_, clock_), outcome->globals);
            context.GlobalRequest = request;
            outcome->response = body(context);
            outcome->globals = context;
        } catch (const SqlError& error) {
            // Without a connection nothing can have changed.
            const ErrorMessage message = !db                     ? ErrorMessage::noConnection
                : error.kind() == SqlError::Kind::connectionLost ? lostConnectionMessage(error)
                                                                 : ErrorMessage::readFailed;
            library_.errorsInUse().throwMessage(screen, "Vorn", message, error.what());
        }
    };
    const auto afterwards = [this, outcome, before = session_.globals(), onFinished = std::move(onFinished)] {
        --proceduresRunning_;
        session_.takeBack(before, outcome->globals);
        if (onFinished)
            onFinished(outcome->response);
    };
    ++proceduresRunning_;
    return desktop_.start(onItsThread, afterwards);
}

} // namespace vorn
