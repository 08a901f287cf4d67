/*
 * Fills the run log and brings it before the user. The log functions append lines; showRunLog
 * flushes them and opens the file, with a message as the fallback when the file could not be
 * written or the shell cannot open it. tellRunFailure speaks on the screen alone and leaves the
 * log untouched.
 */
#include "conventions/run_log.h"

#include "conventions/run_file.h"
#include "dictionary/context.h"
#include "platform/classes/error_class.h"
#include "platform/runtime/output_file.h"
#include "platform/runtime/text.h"

#include <algorithm>
#include <deque>
#include <filesystem>
#include <fstream>

namespace vorn {
namespace {

void showLastLines(Context& context)
{
    constexpr std::size_t widthShown = 300;

    std::string text = fmt::format("No se pudo escribir el registro del proceso ({}). Sus últimas líneas:\n",
        reasonOf(context.RRU.failure()));
    // Taken from the log object, since its file is what failed.
    for (const std::string& line : context.RRU.lastLines())
        (text += '\n') += left(line, widthShown);
    context.screen.message({.text = text, .icon = MessageIcon::exclamation});
}

// What a message can hold of the log: its beginning and its end, each line as far as a message shows it.
std::string linesOfTheLog(const std::string& path)
{
    constexpr std::size_t widthShown = 300;
    constexpr std::size_t linesAtEachEnd = 10;

    // `first` fills up once and `last` slides along behind the reading, so at most 20 lines are
    // held however long the log is.
    std::vector<std::string> first;
    std::deque<std::string> last;
    std::size_t count = 0;
    std::ifstream file(path);
    for (std::string line; std::getline(file, line); ++count) {
        std::string shown(left(line, widthShown));
        if (first.size() < linesAtEachEnd)
            first.push_back(std::move(shown));
        else if (last.push_back(std::move(shown)); last.size() > linesAtEachEnd)
            last.pop_front();
    }
    // A log of 25 lines shows 10, then "(5 líneas más)", then the last 10. Up to 20 lines nothing
    // is left out and no such line appears.
    if (count > first.size() + last.size())
        first.push_back(fmt::format("({} líneas más)", count - first.size() - last.size()));
    first.insert(first.end(), last.begin(), last.end());
    return join(first, "\n");
}

} // namespace

void showRunLog(Context& context, std::size_t sizeAtStart)
{
    if (context.RRU.size() == sizeAtStart)
        return context.RRU.clear();

    // Flushed before failure is asked, so that trouble in this last write is noticed too.
    context.RUTARRU = context.RRU.flush();
    if (context.RRU.failure())
        showLastLines(context);
    else if (std::filesystem::exists(context.RUTARRU))
        RunFile(context, context.RUTARRU, [&context] { return linesOfTheLog(context.RUTARRU); });
}

void tellRunFailure(Context& context, std::string_view notDone, const SqlError& error)
{
    if (error.kind() == SqlError::Kind::connectionLost)
        return context.errors.throwMessage(
            context.screen, context.WEX.PROCESO.text(), ErrorMessage::connectionLost, error.what());
    context.screen.message({.text = fmt::format("{}\n\n{}", notDone, error.what()),
        .caption = context.WEX.PROCESO.text(),
        .icon = MessageIcon::exclamation});
}

void logSqlError(Context& context, const SqlError& error, std::string_view opening)
{
    constexpr std::string_view cut = "…";
    const std::string statement(clip(error.statementWithValues()));
    const std::string reason(clip(error.what()));
    const std::size_t room = RunLogFile::lineWidth -
        std::min(RunLogFile::lineWidth, characterCount(opening) + 1 + characterCount(reason));
    const std::string shown = characterCount(statement) <= room
        ? statement
        : std::string(left(statement, room - std::min(room, characterCount(cut)))) + std::string(cut);
    context.RRU.append(fmt::format("{}{} {}", opening, shown, reason));
}

void logUnbalanced(Context& context, Amount debits, Amount credits)
{
    const Picture amount = "@n21.2";
    context.RRU.append("DOCUMENTO DESCUADRADO");
    // Both labels are 14 characters long, so the amounts line up.
    context.RRU.append("VALOR DEBITO  " + amount.format(debits));
    context.RRU.append("VALOR CREDITO " + amount.format(credits));
}

} // namespace vorn
