// RptMCHPDR: shares what an account holds for one cost centre and third party over the items of a process.
#include "autovouchers/distribution_run.h"
#include "autovouchers/procedures.h"
#include "dictionary/dimensions.h"
#include "dictionary/distribution_processes.h"
#include "platform/runtime/decimal.h"
#include "platform/runtime/text.h"
#include "suite/identifiers.h"
#include "suite/sql_text.h"

#include <numeric>
#include <set>

namespace vorn {
namespace {

// The shares of the items that take a percentage, in whole cents. The last takes what rounding leaves, so
// that percentages that add up to 100 share out the whole balance.
std::vector<Amount> shareByPercentages(Amount balance, const std::vector<Decimal>& percentages)
{
    // Percentages are whole numbers of a hundred, so 25 of 80.00 gives 20.00.
    const auto part = [balance](Decimal percentage) {
        return rounded(Decimal(balance) * percentage, 100, Decimal::Places::cents);
    };
    std::vector<Amount> shares;
    // Starts from the share of all the percentages together. A balance of 10.00 at 33.33, 33.33
    // and 33.34 starts at 10.00; the first two take 3.33 each and the last takes the 3.34 left,
    // where rounding each alone would give 9.99. With no percentages the result is empty.
    Amount left = part(std::accumulate(percentages.begin(), percentages.end(), Decimal(0)));
    for (std::size_t item = 0; item < percentages.size(); ++item) {
        shares.push_back(item + 1 == percentages.size() ? left : part(percentages[item]));
        left -= shares.back();
    }
    return shares;
}

// The column that a hierarchy sets for a child index, given in capitals; null when it sets none.
TextField* childColumn(MCHRecord& line, std::string_view index)
{
    if (index == "NIVEL")
        return &line.NIVEL;
    if (index == "DIVISION")
        return &line.DIVISION;
    if (index == "SUBDIVISION")
        return &line.SUBDIVISION;
    const Dimension* dimension = findDimension(index);
    // TERCERO is left out because loadDimensions sets the third party from the line itself.
    return dimension && index != "TERCERO" ? &(line.*dimension->line) : nullptr;
}

class ProcessDistribution : public DistributionRun {
public:
    ProcessDistribution(Context& context, const DTORecord& parameters)
        : DistributionRun(context, "Vorn1:RptMCHPDR", parameters, false)
    {
    }

private:
    struct Line {
        std::string account;
        std::string costCentre;
        std::string thirdParty;
        Amount amount;
    };
    struct ChildValue {
        std::string index; // in capitals
        std::string code;
    };

    ReportHeader header() override
    {
        ReportHeader header = DistributionRun::header();
        header.reference = "Vorn1:RptMCHPdr";
        return header;
    }

    std::string movements() const override
    {
        // The base also sums the balance with this condition, so the amount shared is that of one
        // cost centre and third party, not of the whole account.
        return DistributionRun::movements() +
            sql(" AND MCH.IDTERCERO = {} AND MCH.CCOSTO = {}", DTO.IDTERCERO, DTO.REFERENCIA);
    }

    std::size_t computeLines() override
    {
        // Comes first, since the hierarchy is looked up by the index in PDR.
        if (!PDR.fetchByKey(PDR.PDRLLAVE, {DTO.PROCESO}))
            refuse("PROCESO DE DISTRIBUCIÒN " + DTO.PROCESO + " NO ENCONTRADO");
        reading("CUI", [this] { readIndices(); });
        reading("DTUP", [this] { readHierarchy(); });
        // Added before the items, because loadLine takes index 0 for the reversal and readItems
        // notes positions counted from it.
        lines_.push_back({DTO.CUENTA, DTO.REFERENCIA, DTO.IDTERCERO, balance.amount});
        reading("PDRI", [this] { readItems(); });
        // Kept, because the lines and the header use it repeatedly. For a closing period it may
        // refuse, which happens here before anything is written.
        date_ = voucherDate();
        return lines_.size();
    }

    void readIndices()
    {
        // One query covers the distributed account and the accounts of all the items. Its pairs
        // later decide which dimensions a line may have.
        db.stream("SELECT CUENTA, UPPER(INDICE) FROM CUI WHERE COMPANIA = ? AND "
                  "(CUENTA = ? OR CUENTA IN (SELECT CUENTA FROM PDRI WHERE PROCESO = ?))",
            {period.company, DTO.CUENTA, DTO.PROCESO},
            [this](const RowReader& row) { carried_.emplace(row.text(0), row.text(1)); });
    }

    void readHierarchy()
    {
        const Value hierarchical =
            db.scalar("SELECT INDJERARQUIA FROM TRC WHERE COMPANIA = ? AND UPPER(INDICE) = ?",
                {period.company, upper(GLO.INDICE)});
        // Without a hierarchy children_ stays empty, and the lines get no column from it.
        if (hierarchical.text() != "1")
            return;
        // The items' codes have children only when the process is one of the working index.
        db.stream("SELECT CODIGOPAPA, UPPER(INDICEHIJO), CODIGOHIJO FROM DTUP WHERE COMPANIA = ? AND "
                  "UPPER(INDICEPAPA) = ? AND (CODIGOPAPA = ? OR UPPER(INDICEPAPA) = ?) ORDER BY CODIGOHIJO",
            {period.company, upper(PDR.INDICE), DTO.REFERENCIA, upper(GLO.INDICE)},
            [this](const RowReader& row) {
                // Grouped by parent, in order of the child's code. Where a parent has two children
                // of one index, loadDimensions lets the later code stand.
                children_[std::string(row.text(0))].push_back(
                    {std::string(row.text(1)), std::string(row.text(2))});
            });
    }

    void readItems()
    {
        // Percentages can be shared only once all of them are known, so the positions of their
        // lines are noted and the amounts filled in after the loop.
        std::vector<std::size_t> byPercentage; // the lines
        std::vector<Decimal> percentages;
        PDRI.select("WHERE PROCESO = ? ORDER BY DATO, CUENTA, IDTERCERO, MODO, VALOR", {DTO.PROCESO});
        while (PDRI.nextRow()) {
            if (PDRI.MODO == "P") {
                // Noted before the line is added, so the present size is the index that it will
                // get.
                byPercentage.push_back(lines_.size());
                percentages.emplace_back(PDRI.VALOR);
            }
            // A "V" item has its amount outright. A "P" item waits at zero for its share.
            const Amount fixed = PDRI.MODO == "V" ? PDRI.VALOR.amount() : Amount();
            lines_.push_back({PDRI.CUENTA, PDRI.DATO, PDRI.IDTERCERO, fixed});
        }
        // The last percentage in the order of the query takes the cents that rounding leaves, so
        // that order also decides which line it is.
        const std::vector<Amount> shares = shareByPercentages(balance.amount, percentages);
        for (std::size_t item = 0; item < shares.size(); ++item)
            lines_[byPercentage[item]].amount = shares[item];
    }

    // The month's last day. The closing period is no month of the calendar.
    Date voucherDate() const
    {
        const int year = static_cast<int>(DTO.ANO.value().integer());
        // The day before the first of the next month: for February 2024 that is 1 March less one
        // day, 29 February. December relies on Date reading month 13 as the next January.
        return period.monthNumber() > 12 ? periodEnd() : Date(year, period.monthNumber() + 1, 1).plusDays(-1);
    }

    // Made of the parameters, so that the same distribution cannot be written twice.
    std::string voucherId() const
    {
        // A second run with the same parameters meets a duplicate key in addHeader, which the base
        // logs and turns into a refusal.
        return period.digits() + DTO.CUENTA + DTO.REFERENCIA + DTO.IDTERCERO + DTO.PROCESO + DTO.COMPROBANTE;
    }

    std::string description() const { return "Distribución de Cuenta " + DTO.CUENTA; }

    void loadLine(std::size_t index) override
    {
        const Line& line = lines_[index];
        // The buffer is shared by all the lines, and a column that this one does not set would
        // otherwise keep the value of the line before.
        QMCH.clear();
        QMCH.COMPANIA = period.company;
        QMCH.ANO = period.year;
        QMCH.MES = period.month;
        QMCH.MCPCNS = voucherId();
        QMCH.COMPROBANTE = DTO.COMPROBANTE;
        // Comes after the id and the type, which it may replace with those of the written voucher
        // or clear.
        showNewVoucher();
        QMCH.FECHACTABLE = date_;
        QMCH.DIA = dayOf(date_);
        QMCH.DETALLE = description();
        QMCH.REFERENCIA1 = "DIST " + DTO.PROCESO;
        QMCH.CUENTA = line.account;
        QMCH.VALOR = line.amount;
        loadDimensions(line);

        const bool isReversal = index == 0;
        QMCH.TIPO = isReversal ? oppositeSide(balance.side) : balance.side;
        QMCH.IDMANUAL = isReversal ? "" : "0";
        // Has to follow loadDimensions, which may have filled these three from the hierarchy.
        if (isReversal)
            QMCH.NIVEL = QMCH.DIVISION = QMCH.SUBDIVISION = "";
    }

    void loadDimensions(const Line& line)
    {
        // A cost centre without children gets an empty list here, and the loop does nothing.
        for (const auto& [index, code] : children_[line.costCentre]) {
            // Set only if the index has a column and the line's account carries that index.
            if (TextField* column = childColumn(QMCH, index);
                column && carried_.contains({line.account, index}))
                *column = code;
        }
        // Set after the children, so the line's own cost centre wins over a code that the
        // hierarchy gave. Unlike the third party, it does not depend on the account's indices.
        QMCH.CCOSTO = line.costCentre;
        if (carried_.contains({line.account, "TERCERO"}))
            QMCH.IDTERCERO = line.thirdParty;
    }

    void addHeader() override
    {
        MCP.MCPCNS = voucherId();
        MCP.FECHACTABLE = date_;
        MCP.DIA = dayOf(context.clock.today());
        MCP.DETALLE = description();
        // Every line has the same reference, so it does not matter which one totalHeader left in
        // QMCH.
        MCP.REFERENCIA1 = QMCH.REFERENCIA1;
        MCP.GRUPOUS = GLO.GRUPO;
        MCP.addRow();
    }

    void stampLine() override
    {
        // loadLine cleared the buffer, so each line needs its entry number here, before it is
        // added to the batch.
        QMCH.NROASIENTO = newSiteId(context);
        QMCH.PROGRAMA = "Vorn1:WinDistribuir";
    }

    // Names the parameters that, with the period, make up the voucher's id, so the user can tell
    // which distribution is already there.
    std::string headerFailure() const override
    {
        return fmt::format(
            " (MCP) ERROR YA EXISTE COMPROBANTE {} PARA EL PROCESO DE DISTRIBUCIÓN {} DE LA CUENTA {} "
            "DEL CENTRO DE COSTO {} DEL TERCERO {}",
            DTO.COMPROBANTE, DTO.PROCESO, DTO.CUENTA, DTO.REFERENCIA, DTO.IDTERCERO);
    }

    std::string lineFailure() const override
    {
        return fmt::format(
            " (MCH) ERROR YA EXISTE MOVIMIENTO {} PARA EL PROCESO DE DISTRIBUCIÓN{} DE LA CUENTA {}",
            DTO.COMPROBANTE, DTO.PROCESO, DTO.CUENTA);
    }

    File<PDRRecord>& PDR = useTable();
    File<PDRIRecord>& PDRI = useTable();
    std::set<std::pair<std::string, std::string>> carried_;   // account, and index in capitals
    std::map<std::string, std::vector<ChildValue>> children_; // by the parent's code
    std::vector<Line> lines_;                                 // the reversal, then the items
    Date date_;
};

} // namespace

Response RptMCHPDR(Context& context, const DTORecord& DTO)
{
    return ProcessDistribution(context, DTO).run();
}

} // namespace vorn
