/*
 * Starts a transaction once other programs have let go of the tables, or gives up after a short
 * wait. Running out of time and a busy database end alike, in a message and a null pointer that
 * the caller must test for; other SQL errors are thrown on.
 */
#include "conventions/transactions.h"

#include "dictionary/context.h"
#include "platform/sql/dialect.h"

#include <fmt/ranges.h>

#include <thread>

namespace vorn {
namespace {

constexpr std::chrono::seconds wait{1};

bool awaitOtherPrograms(Connection& db, const TableNames& tables)
{
    const std::string_view holders = db.dialect().countOutsideHolders();
    const auto deadline = std::chrono::steady_clock::now() + wait;
    // The deadline is looked at after the count, so the holders are counted at least once. A
    // dialect with no such query skips the wait.
    while (!holders.empty() && db.scalar(holders, {fmt::to_string(fmt::join(tables, ","))}).integer() > 0) {
        if (std::chrono::steady_clock::now() >= deadline)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return true;
}

} // namespace

std::unique_ptr<Transaction> LOGOUT(Context& context, const TableNames& tables)
{
    try {
        if (awaitOtherPrograms(context.db, tables))
            return std::make_unique<Transaction>(context.db, context.GLO.CIAUSR, wait);
    } catch (const SqlError& error) {
        if (error.kind() != SqlError::Kind::busy)
            throw;
    }
    context.screen.message({
        .text = "Las tablas para este proceso estan siendo usadas, espere un momento y vuelva a generar",
        .caption = "No puede realizar el proceso",
        .icon = MessageIcon::information,
    });
    return nullptr;
}

} // namespace vorn
