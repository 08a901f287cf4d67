#include "conventions/transactions.h"

#include "dictionary/context.h"

namespace vorn {

std::unique_ptr<Transaction> LOGOUT(Context& context)
{
    try {
        return std::make_unique<Transaction>(context.db, context.GLO.CIAUSR, std::chrono::seconds(1));
    } catch (const SqlError& error) {
        if (error.kind() != SqlError::Kind::busy)
            throw;
    }
    context.screen.message({
        .text = "Las tablas para este proceso estan siendo usadas, espere un momento y vuelva a generar",
        .caption = "No puede realizar el proceso",
        .icon = MessageIcon::exclamation,
    });
    return nullptr;
}

} // namespace vorn
