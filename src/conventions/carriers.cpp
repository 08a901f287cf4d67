#include "conventions/carriers.h"

#include "dictionary/context.h"

namespace vorn {

void WDUM::send(std::string_view statement) const
{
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
