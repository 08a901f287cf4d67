#include "conventions/carriers.h"

#include "conventions/parameters.h"
#include "dictionary/context.h"
#include "suite/period_balances.h"
#include "suite/voucher_totals.h"

namespace vorn {
namespace {

// The stored procedures live in the program, so that both engines share one body. Nothing when the statement
// is no call of this one; arguments left out are blank.
std::optional<Row> argumentsOfCall(Connection& db, std::string_view statement, std::string_view procedure)
{
    constexpr std::size_t mostArguments = 4;
    const std::string opening = fmt::format("CALL {}(", procedure);
    if (!statement.starts_with(opening) || !statement.ends_with(')'))
        return std::nullopt;

    // The database knows best how to read its own literals.
    const std::string_view literals = statement.substr(opening.size(), statement.size() - opening.size() - 1);
    Row arguments = db.query(fmt::format("SELECT {}", literals)).front();
    arguments.resize(mostArguments);
    return arguments;
}

LedgerPeriod periodOf(const Row& arguments)
{
    return {arguments[0].text(), arguments[1].text(), arguments[2].text()};
}

} // namespace

void WDUM::send(std::string_view statement) const
{
    if (const auto arguments = argumentsOfCall(context_.db, statement, "SP_TotalizarMCP"))
        SP_TotalizarMCP(context_, periodOf(*arguments), {.wholeUnits = isOn(context_, parameters::roundMCH)});
    else if (const auto arguments = argumentsOfCall(context_.db, statement, "SP_Reconstruir_Saldos"))
        SP_Reconstruir_Saldos(context_, {periodOf(*arguments), arguments->at(3).text()});
    else
        context_.db.execute(statement);
}

Value WDUM::scalar(std::string_view statement) const
{
    return context_.db.scalar(statement);
}

std::vector<Row> WQBS::rows(std::string_view statement) const
{
    return context_.db.query(statement);
}

void WAD::stream(std::string_view statement, const std::function<void(const RowReader&)>& take) const
{
    context_.db.stream(statement, {}, take);
}

} // namespace vorn
