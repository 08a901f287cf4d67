// The carriers, through which a procedure sends statement text of its own. All throw SqlError.
//
//     WDUM(context).send(sql("DELETE FROM MCH WHERE COMPANIA = {} AND MCPCNS = {}", company, voucher));
#pragma once

#include "platform/sql/connection.h"
#include "suite/sql_text.h"

namespace vorn {

class Context;

// For statements that answer one value, or none.
class WDUM {
public:
    explicit WDUM(Context& context) : context_(context) {}

    // Also takes "CALL SP_TotalizarMCP(company,year,month)" and "CALL SP_Reconstruir_Saldos(...)", which has
    // the same arguments and, optionally, the period that will be rebuilt next.
    void send(std::string_view statement) const;
    // Blank, which reads as 0, when there is no row.
    Value scalar(std::string_view statement) const;

private:
    Context& context_;
};

// For results that are kept whole, so that other statements can run while they are gone through.
class WQBS {
public:
    explicit WQBS(Context& context) : context_(context) {}

    std::vector<Row> rows(std::string_view statement) const;

private:
    Context& context_;
};

// For results too long to keep.
class WAD {
public:
    explicit WAD(Context& context) : context_(context) {}

    // `take` must not use the database.
    void stream(std::string_view statement, const std::function<void(const RowReader&)>& take) const;

private:
    Context& context_;
};

} // namespace vorn
