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
    if (period.monthNumber() != 1 || holdsBalances(context.db, period))
        return;
    const MonthBalances yearEnd(context.db, period.previousDecember());
    MonthBalances january(context.db, period);
    BalanceWatcher unwatched;
    openWith(context.db, january, yearEnd, unwatched);
    if (january.entries().empty())
        return;
    january.save(context);
    carryForward(context, std::move(january), {}, unwatched);
}

// The balances read for a posting: its period and those it moves, in order, with the rows of the movements'
// keys only.
class PostingChain {
public:
    PostingChain(Connection& db, const LedgerPeriod& period, const Movements& fed) : db_(db), fed_(fed)
    {
        std::vector<LedgerPeriod> periods = periodsMovedBy(db, period);
        periods.insert(periods.begin(), period);
        months_ = MonthBalances::readKeys(db, periods, fed);
    }

    // The movement goes to the first month and to the openings of the others. A later month that lacks the
    // key's row gets one that opens with the closing of the month before, for next January December's closing
    // plus month 13's movements.
    void post(const BalanceKey& key, const Movement& movement)
    {
        months_.front()[key].movement += movement;
        for (std::size_t at = 1; at < months_.size(); ++at) {
            MonthBalances& later = months_[at];
            if (later.entries().contains(key))
                later[key].opening += movement.net();
            else
                later[key].opening = openingOf(key, later.period());
        }
    }

    void save(Context& context) const { MonthBalances::save(context, months_); }

private:
    Amount openingOf(const BalanceKey& key, const LedgerPeriod& period)
    {
        if (period.monthNumber() != 1)
            return closingOf(key, period.inMonth(period.monthNumber() - 1));
        const LedgerPeriod december = period.previousDecember();
        const Amount closing = closingOf(key, december);
        const Balance* thirteen = balanceOf(key, december.inMonth(13));
        return closing + (thirteen ? thirteen->movement.net() : Amount());
    }

    Amount closingOf(const BalanceKey& key, const LedgerPeriod& period)
    {
        const Balance* balance = balanceOf(key, period);
        return balance ? balance->closing() : Amount();
    }

    // As the chain has it, or else as stored: the year-end months that a January opens from are read only
    // when one of them is not in the chain and a key lacks its January row.
    const Balance* balanceOf(const BalanceKey& key, const LedgerPeriod& period)
    {
        const auto inPeriod = [&](const MonthBalances& month) {
            return month.period().digits() == period.digits();
        };
        auto found = std::ranges::find_if(months_, inPeriod);
        if (found == months_.end()) {
            found = std::ranges::find_if(stored_, inPeriod);
            if (found == stored_.end()) {
                stored_.push_back(MonthBalances::readKeys(db_, {period}, fed_).front());
                found = std::prev(stored_.end());
            }
        }
        return found->entries().find(key);
    }

    Connection& db_;
    const Movements& fed_;
    std::vector<MonthBalances> months_;
    std::vector<MonthBalances> stored_; // read, and not written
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
