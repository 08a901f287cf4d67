// RptMCHMLQ: reverses an account's movements, and shares their balance by head-count over a payroll concept's
// accounts.
#include "autovouchers/distribution_run.h"
#include "autovouchers/head_count.h"
#include "autovouchers/procedures.h"
#include "dictionary/payroll.h"
#include "platform/runtime/text.h"
#include "suite/account_substitution.h"
#include "suite/identifiers.h"
#include "suite/sql_text.h"

#include <algorithm>

namespace vorn {
namespace {

constexpr const char* noEmployees = "No hay empleados para contar";

// Numbers its lines with the reversed movements first and the portions after them. The base loads
// a line by its number several times, to check, total, write and print it, so the lines are
// rebuilt each time from the vectors that computeLines filled.
class ConceptDistribution : public DistributionRun {
public:
    // A typeMode of "C", in either case, takes the voucher's type from the concept's accounts
    // instead of from the parameters.
    ConceptDistribution(Context& context, const DTORecord& parameters, std::string_view typeMode, bool debug)
        : DistributionRun(context, "Vorn1:RptMCHMLQ", parameters, true),
          typeFromConcept_(equalsIgnoringCase(clip(typeMode), "C")), debug_(debug)
    {
        // The base compares the mode with a capital "V", so a small letter must not get that far.
        DTO.TP_RPT = upper(DTO.TP_RPT);
    }

private:
    // A distributed line: one group's share, on one account.
    struct Portion {
        // Indexes both groups_ and shares_, which run in parallel.
        std::size_t group;
        std::string account;
    };

    ReportHeader header() override
    {
        // Read before the band is made, which shows the concept's description.
        CPT.fetchByKey(CPT.CPTLLAVE, {DTO.CONCEPTO});
        ReportHeader header = DistributionRun::header();
        header.particulars =
            std::move(header.particulars)
                .line({Cell(DTO.CONCEPTO, "@s4").prompt("Concepto").width(30),
                    Cell(CPT.DESCRIPCION, "@s60").width(46), Cell(DTO.TP_RPT, "@s2").width(24)});
        return header;
    }

    void logHeading() override
    {
        context.RRU.append(fmt::format(
            "Para la Distribucion Contable Vorn1:RptMCHMLQ   {}", Picture("@d6.").format(GLO.FECHA)));
        context.RRU.append(fmt::format("        El Usuario {} De la Empresa {}", GLO.USUARIO, GLO.EMPRESA));
    }

    template <class... Values>
    void trace(fmt::format_string<const Values&...> pattern, const Values&... values) const
    {
        // Costs no formatting unless the run was started with debug.
        if (debug_)
            context.RRU.append(fmt::format(pattern, values...));
    }

    std::size_t computeLines() override
    {
        // The order matters: the indices say which columns to group by, the count needs those
        // columns, and the shares and the portions need the groups.
        readIndices();
        countPayroll();
        shareBalance();
        readMovements();
        readTargets();
        return movements_.size() + portions_.size();
    }

    void readIndices()
    {
        std::vector<Row> indices;
        reading("CUI", [&] {
            indices =
                db.query("SELECT UPPER(INDICE) FROM CUI WHERE COMPANIA = ? AND CUENTA = ? ORDER BY INDICE",
                    {period.company, DTO.CUENTA});
        });
        for (const Row& row : indices) {
            const std::string index = row.front().text();
            // Kept as a flag instead of a grouping column; loadPortion then leaves the third party
            // of the first movement on the line.
            if (index == "TERCERO") // which the payroll does not have
                carriesThirdParty_ = true;
            else
                groupedBy_.push_back(payrollColumn(index));
        }
    }

    // An index's name is data, so it gets into a statement only as one of the payroll's declared columns.
    std::string payrollColumn(const std::string& index) const
    {
        const Layout& payroll = MLQRecord::declaration();
        // The account's index DEPTO is the payroll's column DPTO. A position beyond the last
        // column means that the payroll has no such column.
        const std::size_t position = payroll.position(index == "DEPTO" ? "DPTO" : index);
        if (position < payroll.columns.size())
            return std::string(payroll.columns[position]->name);
        // The log names the index at fault, while the user is shown only the general message.
        context.RRU.append("ERROR EN QUERY TABLA MLQ NO EXISTE COLUMNA PARA EL INDICE " + index);
        throw Refusal{noEmployees};
    }

    void countPayroll()
    {
        showProgress(" INICIO CONTAR_MLQ ", 0, 0);
        const auto show = [this](std::string_view employee) {
            showProgress(fmt::format(" CONTAR_MLQ {}", employee), 0, 0);
        };
        // A failed query ends the run with the same message as an empty payroll; the log tells the
        // two apart.
        reading(
            "MLQ", [&] { groups_ = countEmployees(db, period, groupedBy_, show); }, noEmployees);
        trace(" Numero de Registros {}", groups_.size());
        if (groups_.empty())
            throw Refusal{noEmployees};
        employees_ = totalEmployees(groups_);
        trace(" Total empleados {} Numero de Registros {}", employees_, groups_.size());
    }

    void shareBalance()
    {
        // Worked out once a group, before the target accounts are known, so shares_[n] belongs to
        // groups_[n].
        shares_ = shareByHeadCount(balance.amount, groups_);
        for (std::size_t group = 0; group < groups_.size(); ++group) {
            showProgress("DISTRIBUIR_QMLQ " + groups_[group].key, group, groups_.size());
            trace(" DISTRIBUIR_QMLQ # empleados QLMLQL:NROEMP {} Total empleados {} Valor a Distribuir "
                  "LOC:TOTAL {:.2f} Valor Distribuido {:.2f} para {}",
                groups_[group].employees, employees_, balance.amount.toDouble(), shares_[group].toDouble(),
                groups_[group].key);
        }
    }

    void readMovements()
    {
        File<MCHRecord> MCH(db);
        // The same condition that the balance was summed with, so the lines reversed are the ones
        // that made up the balance.
        reading("MCH", [&] { MCH.select("WHERE " + movements() + " ORDER BY MCPCNS, NROASIENTO"); });
        while (MCH.nextRow()) {
            // Whole rows are kept, because a reversal repeats every column that it does not
            // change.
            movements_.push_back(MCH.values());
            trace(" Cuenta a Distribuir {} MCH:NROASIENTO {}", MCH.CUENTA, MCH.NROASIENTO);
        }
    }

    void readTargets()
    {
        CCU.select("WHERE CONCEPTO = ? AND MARCA1 = 'L' AND MARCA2 = 'T' ORDER BY CUENTA, COMPROBANTE",
            {DTO.CONCEPTO});
        while (CCU.nextRow()) {
            // Each row overwrites the type, so the last one in the order of the query stands when
            // the voucher is numbered.
            if (typeFromConcept_)
                DTO.COMPROBANTE = CCU.COMPROBANTE;
            addPortions(CCU.CUENTA);
        }
    }

    void addPortions(const std::string& target)
    {
        std::map<std::string, std::string> substitutes; // by cost centre, which many groups may share
        for (std::size_t group = 0; group < groups_.size(); ++group) {
            showProgress("Cuenta " + target, group, groups_.size());
            const std::string& costCentre = groups_[group].costCentre();
            // The substitute depends on the target and the cost centre, so it is asked for once
            // for each cost centre and the map starts afresh with each target.
            if (!substitutes.contains(costCentre))
                substitutes[costCentre] = O_VERCPSRT(context, DTO.CONCEPTO, target, costCentre);
            const std::string& account = substitutes[costCentre];
            trace("---Cuenta Antes de Sustitucion {} Fuente TESORERIA", target);
            trace("---Cuenta despues de Sustitucion {} Fuente TESORERIA", account);
            // No substitute means no line for this group on this target.
            if (account.empty())
                continue;
            portions_.push_back({group, account});
            trace("---Grabando QMCH QMCH:CUENTA {} QMCH:CCOSTO {}", account, lineValue("CCOSTO", costCentre));
        }
    }

    // A line has only the dimensions that the distributed account carries.
    std::string lineValue(std::string_view column, std::string_view groupValue) const
    {
        // For an account grouped only by CCOSTO, a group's cost centre "a10" gives "A10", while
        // its AREA gives an empty text.
        return std::ranges::count(groupedBy_, column) ? upper(groupValue) : "";
    }

    void loadLine(std::size_t index) override
    {
        // With 3 movements and 4 portions, index 2 is the last reversal and index 5 is
        // portions_[2].
        if (index < movements_.size())
            loadReversal(movements_[index]);
        else
            loadPortion(portions_[index - movements_.size()]);
    }

    void loadReversal(const Row& movement)
    {
        // Brings the movement's own voucher along too, so the report groups a reversal under the
        // voucher that it reverses. When the line is written, the base puts the new voucher's keys
        // over these.
        QMCH.setValues(movement);
        QMCH.TIPO = oppositeSide(QMCH.TIPO);
        LOC.TPCTA = " VALORES A DISTRIBUIR ";
        LOC.NROEMP = employees_;
    }

    // Whatever the group does not say is as in the first movement.
    void loadPortion(const Portion& portion)
    {
        const PayrollGroup& group = groups_[portion.group];
        // There is a first movement whenever this runs, since readBalance refuses an account whose
        // balance is zero.
        QMCH.setValues(movements_.front());
        QMCH.CUENTA = portion.account;
        // The portions stand on the side of the balance and the reversals on the opposite side of
        // each movement.
        QMCH.TIPO = balance.side;
        QMCH.VALOR = shares_[portion.group];
        QMCH.IDTERCERO = carriesThirdParty_ ? upper(QMCH.IDTERCERO) : "";
        // payrollDimensions and group.dimensions are in the same order, so one counter walks both.
        // Dimensions that the account does not carry are blanked here, or they would keep the
        // first movement's values.
        for (std::size_t position = 0; const std::string_view column : payrollDimensions)
            QMCH.field(QMCH.layout().position(column)).set(lineValue(column, group.dimensions[position++]));
        // Has to follow setValues, which would put the old voucher's number back.
        showNewVoucher();
        LOC.TPCTA = refused() ? " VALORES NO DISTRIBUIDOS " : " VALORES DISTRIBUIDOS ";
        LOC.NROEMP = generating() ? group.employees : 0;
    }

    void addHeader() override
    {
        MCP.FECHACTABLE = periodEnd();
        MCP.LOTE = "Distribucion";
        // QMCH still holds the line that totalHeader loaded last, just before this call.
        MCP.REFERENCIA1 = QMCH.REFERENCIA1;
        MCP.REFERENCIA2 = QMCH.REFERENCIA2;
        // The id is settled only by this call, so the lines take it from MCP afterwards.
        addRowWithFreeId(context, MCP, MCP.MCPCNS, newClockId);
        trace(" CREAR MCP {} ERROR  LOC:ERROR 0", MCP.MCPCNS);
    }

    void stampLine() override
    {
        // A line made from a movement still has that movement's entry number, program and site;
        // all three are replaced before it is stored.
        QMCH.NROASIENTO = newClockId(context);
        QMCH.PROGRAMA = identity();
        QMCH.IDSEDE = GLO.IDSEDE;
    }

    // Reads them back, so that the trace shows what the books hold against the header's count.
    void logWrittenLines() override
    {
        if (!debug_)
            return;
        const std::string statement =
            sql("SELECT * FROM MCH WHERE MCH.COMPANIA = {} AND MCH.MCPCNS = {}", MCP.COMPANIA, MCP.MCPCNS);
        trace("Para Contar MCH {}", statement);
        std::int64_t count = 0;
        db.stream(statement, {}, [&](const RowReader&) { trace("Contando MCH {}", ++count); });
    }

    // Evaluated before addHeader runs, so it shows the type and number that startHeader gave the
    // voucher.
    std::string headerFailure() const override
    {
        return fmt::format(
            " (MCP) ERROR YA EXISTE MOVIMIENTO {} MCP:DOCUMENTO {}", MCP.COMPROBANTE, MCP.DOCUMENTO);
    }

    std::string lineFailure() const override
    {
        return fmt::format(
            " (MCH) ERROR YA EXISTE MOVIMIENTO {} DE LA CUENTA {}", MCP.COMPROBANTE, DTO.CUENTA);
    }

    File<CPTRecord>& CPT = useTable();
    File<CCURecord>& CCU = useTable();
    const bool typeFromConcept_;
    const bool debug_;

    bool carriesThirdParty_ = false;
    std::vector<std::string> groupedBy_; // the payroll's columns for the account's other indices
    std::vector<PayrollGroup> groups_;
    std::int64_t employees_ = 0;
    std::vector<Amount> shares_; // one a group
    std::vector<Row> movements_;
    std::vector<Portion> portions_;
};

} // namespace

Response RptMCHMLQ(Context& context, const DTORecord& DTO, std::string_view voucherTypeMode, bool debug)
{
    return ConceptDistribution(context, DTO, voucherTypeMode, debug).run();
}

} // namespace vorn
