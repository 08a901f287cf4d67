#include "conventions/run_log.h"

#include "conventions/run_file.h"
#include "dictionary/context.h"
#include "platform/classes/error_class.h"
#include "platform/runtime/output_file.h"
#include "platform/runtime/text.h"

#include <algorithm>
#include <deque>
#include <filesystem>

namespace vorn {
namespace {

void showLastLines(Context& context)
{
    constexpr std::size_t widthShown = 300;

    std::string text = fmt::format("No se pudo escribir el registro del proceso ({}). Sus últimas líneas:\n",
        reasonOf(context.RRU.failure()));
    for (const std::string& line : context.RRU.lastLines())
        (text += '\n') += left(line, widthShown);
    context.screen.message({.text = text, .icon = MessageIcon::exclamation});
}

} // namespace

void showRunLog(Context& context, std::size_t sizeAtStart)
{
    if (context.RRU.size() == sizeAtStart)
        return context.RRU.clear();

    context.RUTARRU = context.RRU.flush();
    if (context.RRU.failure())
        showLastLines(context);
    else if (std::filesystem::exists(context.RUTARRU))
        RunFile(context, context.RUTARRU);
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
    context.RRU.append("VALOR DEBITO  " + amount.format(debits));
    context.RRU.append("VALOR CREDITO " + amount.format(credits));
}

} // namespace vorn
