#include "suite/posting.h"

#include "dictionary/context.h"
#include "dictionary/dimensions.h"
#include "suite/feeding.h"
#include "suite/month_balances.h"
#include "suite/saving.h"

namespace vorn {
namespace {

template <class Line>
BalanceKey keyOf(std::string_view account, const Line& line, TextField Line::*Dimension::*column)
{
    BalanceKey::Parts parts{account};
    for (std::size_t position = 0; position < dimensions.size(); ++position)
        parts[1 + position] = (line.*(dimensions[position].*column)).text();
    return BalanceKey(parts);
}

} // namespace

void PostingBatch::add(const MCHRecord& line)
{
    lines_[keyOf(line.CUENTA, line, &Dimension::line)].add(line.TIPO, line.VALOR.amount());
}

void PostingBatch::remove(const MCHRecord& line)
{
    remove(previousValues(line));
}

void PostingBatch::remove(const PCTORecord& previous)
{
    lines_[keyOf(previous.CUENTA_ORG, previous, &Dimension::previous)].add(
        previous.TIPO, -previous.VALOR.amount());
}

void PostingBatch::post(Context& context, const LedgerPeriod& period)
{
    Transaction transaction = beginSave(context.db, period.company);
    BalanceWatcher unwatched;
    const Movements fed = feedBalances(context.db, period, lines_, OwnAccount::always, unwatched);

    std::vector<LedgerPeriod> periods = periodsMovedBy(context.db, period);
    periods.insert(periods.begin(), period);
    std::vector<MonthBalances> months = MonthBalances::readKeys(context.db, periods, fed);
    for (const auto& [key, movement] : fed) {
        months.front()[key].movement += movement;
        for (MonthBalances& later : std::span(months).subspan(1))
            later[key].opening += movement.net();
    }

    MonthBalances::save(context, months);
    transaction.commit();
    lines_.clear();
}

void copyHeader(MCHRecord& line, const MCPRecord& header)
{
    line.COMPANIA = header.COMPANIA;
    line.MCPCNS = header.MCPCNS;
    line.ANO = header.ANO;
    line.MES = header.MES;
    line.COMPROBANTE = header.COMPROBANTE;
    line.DOCUMENTO = header.DOCUMENTO;
    line.FECHACTABLE = header.FECHACTABLE;
}

PCTORecord previousValues(const MCHRecord& line)
{
    PCTORecord PCTO;
    PCTO.CUENTA_ORG = line.CUENTA;
    for (const Dimension& dimension : dimensions)
        PCTO.*dimension.previous = line.*dimension.line;
    PCTO.VALOR = line.VALOR;
    PCTO.TIPO = line.TIPO;
    return PCTO;
}

void DOMUZ::CONTROLCUENTAS(Context& context, Request request, const PCTORecord& PCTO)
{
    const MCHRecord& line = context.file<MCHRecord>();
    PostingBatch batch;
    if (request == Request::change)
        batch.remove(PCTO);
    if (request == Request::remove)
        batch.remove(line);
    else
        batch.add(line);
    batch.post(context, workingPeriod(context));
}

} // namespace vorn
