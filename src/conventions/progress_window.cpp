/*
 * Runs a caller's work inside a window that reports on it. runWork opens the window, ask draws it
 * and calls the work, and the watcher handed to the work turns each step and row into a text and a
 * percentage. A failure is held until the window has finished, then thrown again from runWork.
 */
#include "conventions/progress_window.h"

#include <fmt/format.h>

namespace vorn {

// Each step of the balances' work names its period, and counts its rows.
class ProgressWindow::Shown : public BalanceWatcher {
public:
    explicit Shown(ProgressWindow& window) : window_(window) {}

    void begin(BalanceStep, const LedgerPeriod& period, std::size_t rows) override
    {
        text_ = fmt::format("Abriendo los saldos del periodo {} {}", period.year, period.month);
        rows_ = rows;
        done_ = 0;
        window_.show(text_, done_, rows_);
    }

    void row(std::string_view subject) override
    {
        // Counts the row before showing it, so the first of 4 rows already stands at 25 %.
        window_.show(fmt::format("{}: {}", text_, subject), ++done_, rows_);
    }

private:
    ProgressWindow& window_;
    std::string text_;
    std::size_t rows_ = 0;
    std::size_t done_ = 0;
};

void ProgressWindow::runWork(RuntimeContext& context, std::string caption, const Work& work)
{
    // The window keeps only a reference to the work, which is enough because run ends before this
    // call returns.
    ProgressWindow window(context, std::move(caption), work);
    window.run();
    if (window.failure_)
        std::rethrow_exception(window.failure_);
}

ProgressWindow::ProgressWindow(RuntimeContext& context, std::string caption, const Work& work)
    : WindowManager(context, "Vorn1:Progreso"), caption_(std::move(caption)), work_(work)
{
}

Control ProgressWindow::layout()
{
    return window(caption_, display(progress_.USERSTRING, {}, "@s60"), progress(progress_.THERMOMETER),
        display(progress_.PCTTEXT));
}

void ProgressWindow::ask()
{
    redraw();
    try {
        Shown shown(*this);
        work_(shown);
        setResponse(Response::completed);
    } catch (...) {
        // Held instead of let through, so that the window ends by its usual path, with a cancelled
        // response.
        failure_ = std::current_exception();
        setResponse(Response::cancelled);
    }
}

void ProgressWindow::show(std::string text, std::size_t done, std::size_t rows)
{
    progress_.show(text, static_cast<std::int64_t>(done), static_cast<std::int64_t>(rows));
    redrawProgress();
}

} // namespace vorn
