#include "conventions/run_log.h"

#include "conventions/run_file.h"
#include "dictionary/context.h"
#include "platform/runtime/text.h"

#include <filesystem>

namespace vorn {

void showRunLog(Context& context, std::size_t sizeAtStart)
{
    if (context.RRU.size() == sizeAtStart)
        return context.RRU.clear();

    context.RUTARRU = context.RRU.flush();
    if (std::filesystem::exists(context.RUTARRU))
        RunFile(context, context.RUTARRU);
}

void logSqlError(Context& context, const SqlError& error)
{
    context.RRU.append(fmt::format("ERROR EN SENTENCIA SQL {} {}", clip(error.statement()), error.what()));
}

void logUnbalanced(Context& context, Amount debits, Amount credits)
{
    const Picture amount = "@n21.2";
    context.RRU.append("DOCUMENTO DESCUADRADO");
    context.RRU.append("VALOR DEBITO  " + amount.format(debits));
    context.RRU.append("VALOR CREDITO " + amount.format(credits));
}

} // namespace vorn
