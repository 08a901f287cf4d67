#include "suite/posting.h"

#include "dictionary/context.h"
#include "dictionary/dimensions.h"
#include "suite/feeding.h"
#include "suite/month_balances.h"
#include "suite/period_balances.h"
#include "suite/saving.h"

#include <algorithm>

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

// A January that holds no rows, after a year that ends with balances, is opened by the year-end carry first,
// with the months that follow it, so that a line posted there builds on the year before.
void openUnopenedJanuary(Context& context, const LedgerPeriod& period)
{
    if (period.monthNumber() != 1 || countRows(context.db, "SAC", period) > 0)
        return;
    const LedgerPeriod december{period.company, fmt::format("{:04}", Value(period.year).integer() - 1), "12"};
    const MonthBalances yearEnd(context.db, december);
    MonthBalances january(context.db, period);
    BalanceWatcher unwatched;
    openWith(context.db, january, yearEnd, unwatched);
    if (january.entries().empty())
        return;
    january.save(context);
    carryForward(context, std::move(january), {}, unwatched);
}

// The balances read for a posting: its period and those it moves, in order, then the year-end months that a
// January among them opens from where they are not among them. Only the keys of the movements.
class PostingChain {
public:
    PostingChain(Connection& db, const LedgerPeriod& period, const Movements& fed)
    {
        std::vector<LedgerPeriod> periods = periodsMovedBy(db, period);
        periods.insert(periods.begin(), period);
        moved_ = periods.size();
        for (std::size_t at = 1; at < moved_; ++at) {
            if (periods[at].monthNumber() != 1)
                continue;
            const LedgerPeriod before{
                period.company, fmt::format("{:04}", Value(periods[at].year).integer() - 1), "12"};
            for (const LedgerPeriod& yearEnd : {before, before.inMonth(13)})
                if (std::ranges::find(periods, yearEnd.digits(), &LedgerPeriod::digits) == periods.end())
                    periods.push_back(yearEnd);
        }
        months_ = MonthBalances::readKeys(db, periods, fed);
    }

    // The movement goes to the first month and to the openings of the others. A later month that lacks the
    // key's row gets one that opens with the closing of the month before, for next January December's closing
    // plus month 13's movements.
    void post(const BalanceKey& key, const Movement& movement)
    {
        months_.front()[key].movement += movement;
        for (std::size_t at = 1; at < moved_; ++at) {
            MonthBalances& later = months_[at];
            if (later.entries().contains(key))
                later[key].opening += movement.net();
            else
                later[key].opening = openingOf(key, later.period());
        }
    }

    void save(Context& context) const { MonthBalances::save(context, std::span(months_).first(moved_)); }

private:
    Amount openingOf(const BalanceKey& key, const LedgerPeriod& period) const
    {
        if (period.monthNumber() != 1)
            return closingOf(key, period.inMonth(period.monthNumber() - 1).digits());
        const std::string yearBefore = fmt::format("{:04}", Value(period.year).integer() - 1);
        const MonthBalances* thirteen = find(yearBefore + "13");
        const auto found = thirteen ? thirteen->entries().find(key) : nullptr;
        return closingOf(key, yearBefore + "12") + (found ? found->movement.net() : Amount());
    }

    Amount closingOf(const BalanceKey& key, const std::string& period) const
    {
        const MonthBalances* month = find(period);
        const auto found = month ? month->entries().find(key) : nullptr;
        return found ? found->closing() : Amount();
    }

    const MonthBalances* find(const std::string& period) const
    {
        const auto found = std::ranges::find(
            months_, period, [](const MonthBalances& month) { return month.period().digits(); });
        return found == months_.end() ? nullptr : &*found;
    }

    std::vector<MonthBalances> months_;
    std::size_t moved_ = 0; // those written
};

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

    openUnopenedJanuary(context, period);
    PostingChain chain(context.db, period, fed);
    for (const auto& [key, movement] : fed)
        chain.post(key, movement);
    chain.save(context);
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
