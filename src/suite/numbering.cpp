#include "suite/numbering.h"

#include "dictionary/context.h"
#include "dictionary/ledger_settings.h"
#include "platform/runtime/text.h"
#include "suite/saving.h"

namespace vorn {
namespace {

const std::string ofType = "FROM CBTN WHERE COMPANIA = ? AND COMPROBANTE = ?";

// The numbers that a new one must not repeat.
struct Series {
    std::string clauses;
    Parameters parameters;
};

// When INDMENSUAL is neither blank nor "1", the journal asks by year and the automatic vouchers by month.
// Both are then served from the whole year, or they would be given the same numbers.
Series seriesOf(const CBTRecord& type, std::string_view period)
{
    if (type.INDMENSUAL.blank() || type.INDMENSUAL == "1")
        return {ofType + " AND ANO = ?", {type.COMPANIA, type.COMPROBANTE, period}};
    return {ofType + " AND SUBSTR(ANO, 1, 4) = ?", {type.COMPANIA, type.COMPROBANTE, left(period, 4)}};
}

// Books that were loaded without the numbers already given go on from the last that the type remembers.
std::int64_t afterTheLast(Connection& db, const CBTRecord& type, const Series& series)
{
    if (db.query("SELECT 1 " + ofType + " LIMIT 1", {type.COMPANIA, type.COMPROBANTE}).empty())
        return std::max<std::int64_t>(type.ULTCONSECUTIVO, 0) + 1;
    return db.scalar("SELECT MAX(CONSECUTIVO) " + series.clauses, series.parameters).integer() + 1;
}

std::int64_t firstGap(Connection& db, const Series& series)
{
    std::int64_t gap = 1;
    db.stream("SELECT CONSECUTIVO " + series.clauses + " ORDER BY CONSECUTIVO", series.parameters,
        [&](const RowReader& given) {
            if (given.value(0).integer() == gap)
                ++gap;
        });
    return gap;
}

} // namespace

std::string documentText(const CBTRecord& type, std::int64_t number)
{
    return fmt::format("{}{:06}", documentPrefix(type), number);
}

std::string documentPrefix(const CBTRecord& type)
{
    return toNumber(type.INDPREFIJO) != 0 ? type.PREFIJO.text() : "";
}

std::string numberingPeriod(const CBTRecord& type, std::string_view year, std::string_view month)
{
    return fmt::format("{}{}", year, type.INDMENSUAL.blank() ? "" : month);
}

std::string OGENCBT(Context& context, std::string_view voucherType, std::string_view period)
{
    Transaction transaction = beginSave(context.db, context.GLO.CIAUSR);

    // Buffers of its own: the caller's may be in use.
    File<CBTRecord> CBT(context.db);
    if (!CBT.fetchByKey(CBT.CBTLLAVE, {context.GLO.CIAUSR, voucherType}))
        return {};
    const Row asRead = CBT.values();

    File<CBTNRecord> CBTN(context.db);
    CBTN.COMPANIA = CBT.COMPANIA;
    CBTN.COMPROBANTE = CBT.COMPROBANTE;
    CBTN.ANO = period;
    const Series series = seriesOf(CBT, period);
    const std::int64_t number =
        CBT.INDHUECOS == 1 ? firstGap(context.db, series) : afterTheLast(context.db, CBT, series);

    CBTN.CONSECUTIVO = number;
    CBTN.USUARIO = context.GLO.USUARIO;
    CBTN.FECHA = context.clock.today();
    CBTN.addRow();
    CBT.ULTCONSECUTIVO = number;
    CBT.rewriteRow(asRead);
    transaction.commit();

    return documentText(CBT, number);
}

} // namespace vorn
