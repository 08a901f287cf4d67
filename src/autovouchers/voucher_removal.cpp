/*
 * Takes an automatic voucher out of the ledger: its MCH lines are read once, their amounts are
 * removed from the balances of each period, and then the MCH and MCP rows are deleted. The order
 * matters, since the postings are built from the very lines that the deletes destroy.
 */
#include "autovouchers/voucher_removal.h"

#include "conventions/carriers.h"
#include "dictionary/dimensions.h"
#include "suite/posting.h"

namespace vorn {
namespace {

// Positions in the SELECT of removeVoucher, where TIPO, VALOR, ANO and MES follow the columns of
// the balance key; the two must change together.
enum Selected { side = BalanceKey::nextColumn, value, year, month };

PCTORecord postedValues(const RowReader& line)
{
    PCTORecord PCTO;
    PCTO.CUENTA_ORG = line.text(0);
    for (int column = 0; const Dimension& dimension : dimensions)
        PCTO.*dimension.previous = line.text(++column);
    PCTO.TIPO = line.text(side);
    PCTO.VALOR = line.real(value);
    return PCTO;
}

} // namespace

bool confirmRemoval(Procedure& window)
{
    const Button answer = window.context.screen.message({.text = "Contabilizacion YA Realizada - Continuar ?",
        .caption = "Borrar Contabilizacion",
        .icon = MessageIcon::question,
        .buttons = {Button::ok, Button::no},
        .defaultButton = Button::ok});
    return answer == Button::ok;
}

void removeVoucher(Procedure& window, const std::string& MCPCNS)
{
    Context& context = window.context;
    GLORecord& GLO = window.GLO;
    const std::string ofTheVoucher = sql("WHERE COMPANIA = {} AND MCPCNS = {}", GLO.CIAUSR, MCPCNS);
    const std::int64_t lines = WDUM(context).scalar("SELECT COUNT(*) FROM MCH " + ofTheVoucher).integer();

    // Posted only after the stream has ended, because the reading callback may not use the
    // database.
    std::map<std::pair<std::string, std::string>, PostingBatch> byPeriod;
    std::int64_t read = 0;
    WAD(context).stream(fmt::format("SELECT {}, TIPO, VALOR, ANO, MES FROM MCH {}",
                            BalanceKey::columnList("MCH"), ofTheVoucher),
        [&](const RowReader& line) {
            byPeriod[{std::string(line.text(year)), std::string(line.text(month))}].remove(
                postedValues(line));
            ++read;
            // The third of 8 lines gives 300 / 8 = 37; dividing by the larger count keeps the
            // result at 100 or less if more rows arrive than were counted.
            GLO.TREG = 100 * read / std::max(lines, read);
            window.redrawProgress();
        });
    for (auto& [period, batch] : byPeriod)
        batch.post(context, {GLO.CIAUSR, period.first, period.second});

    WDUM(context).send("DELETE FROM MCH " + ofTheVoucher);
    WDUM(context).send("DELETE FROM MCP " + ofTheVoucher);
    GLO.TREG = 0;
}

} // namespace vorn
