/*
 * Rebuilds one agreement's news for one period inside a single transaction. regenerateNews() runs
 * a Regeneration, whose steps have a fixed order: check the date setting, read the calendar's
 * dates into CPV, load the lines between those dates into QMCH, delete the old news, add the new.
 * A step reports trouble through fail(), which raises failed_; run() then stops before the next
 * step and leaves without a commit. Progress is counted over loading and adding together.
 */
#include "reprocessing/agreement_news.h"

#include "conventions/carriers.h"
#include "conventions/parameters.h"
#include "conventions/run_log.h"
#include "conventions/transactions.h"
#include "platform/runtime/text.h"
#include "reprocessing/procedures.h"

#include <algorithm>
#include <span>

namespace vorn {
namespace {

constexpr std::size_t errorLineWidth = 255;
constexpr std::size_t rowsPerTrip = 2000;

// The columns that a piece of news takes from the line's of the same name.
std::vector<std::string> copiedColumns(const NewsOptions& options)
{
    // load() selects these names from MCH and looks up the same names in NVNV, so a column added
    // here must exist in both. Their order is free, since the fields are collected from this same
    // list.
    std::vector<std::string> columns{"COMPANIA", "MCPCNS", "NROASIENTO", "CONVENIO", "CPTCONVENIO", "VALOR",
        "FECHACTABLE", "CCOSTO", "DPTO", "AREA", "GRUPO", "SUBGRUPO", "UBICACION", "NIVEL", "SECCION",
        "SUCURSAL", "DIVISION", "SUBDIVISION", "PROYECTO"};
    if (options.copiesThirdParty)
        columns.emplace_back("IDTERCERO");
    return columns;
}

// Good for one run: the queue, the counters and the failure flag are never reset. It holds
// references to the context, the period and the options, which must outlive it.
class Regeneration {
public:
    Regeneration(
        Context& context, std::string_view agreement, const GCPVRecord& period, const NewsOptions& options)
        : context_(context), agreement_(clip(agreement)), period_(period), options_(options),
          CPV(context.file<CPVRecord>())
    {
    }

    // How many news it saved, if it did.
    std::optional<std::size_t> run()
    {
        const auto transaction = LOGOUT(context_, {"MCH", "NVNV"});
        if (!transaction) {
            reason_ = "las tablas estaban en uso";
            return {};
        }
        for (const auto step : {&Regeneration::checkDatePicture, &Regeneration::readCalendar,
                 &Regeneration::loadLines, &Regeneration::deleteOldNews, &Regeneration::addNews}) {
            (this->*step)();
            if (failed_)
                return {};
        }
        transaction->commit();
        // addNews() has moved the rows out, but QMCH still has one element for each line, so its
        // size is the number of news.
        return QMCH.size();
    }

    const std::string& reason() const { return reason_; }

private:
    struct Line {
        std::string account;
        Row news;
    };

    // The picture must be set, but dates go as yyyymmdd whatever it says. In any other spelling SQLite would
    // find no line, and the old news would be deleted with none to replace them.
    void checkDatePicture()
    {
        if (textOf(context_, parameters::formatFecha).empty())
            fail("ERROR DATO DE LA VARIABLE SYS:FormatFecha NO DEFINIDO");
    }

    void readCalendar()
    {
        // The buffer is shared through the context. Without clearing it, dates left by an earlier
        // agreement would pass the checks below when no row is found.
        CPV.clear();
        try {
            for (const Row& row : WQBS(context_).rows(traced("SELECT * FROM CPV WHERE " + ownRowsOf("CPV"))))
                CPV.setValues(row);
        } catch (const SqlError& error) {
            fail(error);
        }
        if (CPV.F_INI.blank())
            fail("ERROR FECHA INICIAL DEL CALENDARIO NO DEFINIDA");
        if (CPV.F_FIN.blank())
            fail("ERROR FECHA FINAL DEL CALENDARIO NO DEFINIDA");
    }

    void loadLines()
    {
        const std::string lines =
            sql("FROM MCH WHERE MCH.COMPANIA = {} AND MCH.CONVENIO = {} AND MCH.MNJ_CONVENIO = 'F' AND "
                "MCH.FECHACTABLE <= {} AND MCH.FECHACTABLE >= {}",
                context_.GLO.CIAUSR, agreement_, CPV.F_FIN, CPV.F_INI);
        try {
            // Doubled because advance() is called twice for each line, in load() and in addNews():
            // 50 lines give a total of 100, and loading ends at 50 percent.
            total_ = 2 * WDUM(context_).scalar(traced("SELECT COUNT(*) " + lines)).integer();
            load(lines);
            traced(fmt::format("RECORDS(QMCH) = {}", QMCH.size()));
        } catch (const SqlError& error) {
            fail(error);
        }
    }

    void load(std::string_view lines)
    {
        // One record serves as the mould for all lines: the period is set once, and the copied
        // fields are overwritten for each line. A column left out of the list, as IDTERCERO may
        // be, keeps its initial value.
        NVNVRecord NVNV;
        NVNV.ANO = period_.ANO;
        NVNV.MES = period_.MES;
        NVNV.PERIODO = period_.PERIODO;

        const std::vector<std::string> columns = copiedColumns(options_);
        std::vector<Field*> fields;
        for (const std::string& column : columns)
            fields.push_back(&NVNV.field(NVNV.layout().position(column)));

        const std::string statement = traced(fmt::format("SELECT CUENTA, {} {}", join(columns, ", "), lines));
        WAD(context_).stream(statement, [&](const RowReader& line) {
            // Cell 0 is CUENTA, so the copied columns start at cell 1, in the order of the
            // pointers.
            for (int column = 0; Field * field : fields)
                field->set(line.value(++column));
            NVNV.CNSNVNV = NVNV.NROASIENTO;
            QMCH.push_back({std::string(line.text(0)), NVNV.values()});
            advance("Cargando", QMCH.back());
        });
    }

    void deleteOldNews()
    {
        try {
            // The last term spares the news whose MCPCNS is empty, which were not made from a
            // line.
            WDUM(context_).send(
                traced(fmt::format("DELETE FROM NVNV WHERE NVNV.COMPANIA = {} AND {} AND NVNV.MCPCNS <> ''",
                    FNSQLFMT(context_.GLO.CIAUSR), ownRowsOf("NVNV"))));
        } catch (const SqlError& error) {
            // This must come before fail(), whose own text would otherwise become the reason: only
            // the first one is kept.
            noteReason(error);
            fail(fmt::format(
                "ERROR AL LIMPIAR NOVEDADES EN PERIODO {} {} {}", period_.ANO, period_.MES, period_.PERIODO));
        }
    }

    void addNews()
    {
        // 4500 lines go as 2000, 2000 and 500, where min() cuts the last batch. With no lines the
        // loop is skipped, and the run still commits the deletion.
        for (std::size_t first = 0; first < QMCH.size(); first += rowsPerTrip) {
            std::vector<Row> news;
            for (Line& line : std::span(QMCH).subspan(first, std::min(rowsPerTrip, QMCH.size() - first))) {
                advance("Procesando", line);
                news.push_back(std::move(line.news));
            }
            try {
                addRows(context_.db, NVNVRecord::declaration(), news);
            } catch (const SqlError&) {
                // The rows were moved out of QMCH but are whole in this batch, so they can be
                // tried again one at a time. If all of them go in now, the run has not failed.
                addOneByOne(news);
            }
        }
    }

    // Slow, but it tells which rows are refused.
    void addOneByOne(const std::vector<Row>& news)
    {
        auto& NVNV = context_.file<NVNVRecord>();
        for (const Row& row : news) {
            NVNV.setValues(row);
            try {
                NVNV.addRow();
            } catch (const SqlError& error) {
                noteReason(error);
                // The loop goes on after a refusal, so that the log names the other refused rows
                // too, though nothing will be committed.
                fail("ERROR AL CREAR NOVEDAD DE CONVENIO PARA CONSECUTIVO CONTABLE " + NVNV.NROASIENTO);
            }
        }
    }

    std::string ownRowsOf(std::string_view table) const
    {
        return fmt::format(
            "{}.CONVENIO = {} AND {}", table, FNSQLFMT(agreement_), inBillingPeriod(table, period_));
    }

    void advance(std::string_view action, const Line& line)
    {
        // max() keeps the percentage at 100 or below and the divisor above zero, even if more
        // lines arrive than were counted.
        total_ = std::max(total_, ++processed_);
        options_.showProgress(fmt::format("{} Cuenta {} de Convenio {}", action, line.account, agreement_),
            static_cast<int>(processed_ * 100 / total_));
    }

    // Hands the text back, so that a statement can be logged inside the call that runs it, and so
    // before it can fail.
    std::string traced(std::string line)
    {
        if (options_.tracesStatements)
            context_.RRU.append(line);
        return line;
    }

    void fail(const SqlError& error)
    {
        noteReason(error);
        fail("ERROR EN SENTENCIA SQL " + error.statementWithValues());
    }

    void fail(std::string_view line)
    {
        failed_ = true;
        if (reason_.empty())
            reason_ = line;
        // Only the logged line is cut; reason_ keeps the whole text.
        context_.RRU.append(left(line, errorLineWidth));
    }

    void noteReason(const SqlError& error)
    {
        if (reason_.empty())
            reason_ = firstLine(error.what());
    }

    static std::string firstLine(std::string_view text)
    {
        // Without a line break find() gives npos, and substr() then takes the whole text.
        return std::string(text.substr(0, text.find('\n')));
    }

    Context& context_;
    const std::string agreement_;
    const GCPVRecord& period_;
    const NewsOptions& options_;
    File<CPVRecord>& CPV;
    std::vector<Line> QMCH;
    std::int64_t processed_ = 0;
    std::int64_t total_ = 0;
    bool failed_ = false;
    std::string reason_; // of the first failure
};

} // namespace

NewsMade regenerateNews(
    Context& context, std::string_view agreement, const GCPVRecord& period, const NewsOptions& options)
{
    try {
        Regeneration regeneration(context, agreement, period, options);
        const std::optional<std::size_t> saved = regeneration.run();
        return {.saved = saved.has_value(), .news = saved.value_or(0), .reason = regeneration.reason()};
    } catch (const SqlError& error) {
        // Errors that no step catches end here, such as one from the commit. Then the refusal
        // tells why, and the reason stays empty.
        logSqlError(context, error);
        return {.refusal = error};
    }
}

void FN_GENNVNV(Context& context, std::string_view agreement, std::string_view year, std::string_view month,
    std::string_view period)
{
    GCPVRecord GCPV;
    GCPV.setValues({year, month, period});
    // The outcome is dropped, so a caller goes on after a failure and finds it only in the run
    // log. IDTERCERO is not copied, as copiesThirdParty stays false.
    regenerateNews(context, agreement, GCPV,
        {.tracesStatements = true,
            .showProgress = [&](const std::string&, int percent) { context.GLO.TREG = percent; }});
}

std::string inBillingPeriod(std::string_view table, const GCPVRecord& period)
{
    // The columns are qualified so that the terms can also stand in a join, as in
    // agreementsOpenIn().
    return fmt::format("{0}.ANO = {1} AND {0}.MES = {2} AND {0}.PERIODO = {3}", table, FNSQLFMT(period.ANO),
        FNSQLFMT(period.MES), FNSQLFMT(period.PERIODO));
}

GCPVRecord billingPeriodIn(const std::vector<Value>& row, std::size_t firstColumn)
{
    // Capitals make periods that differ only in case compare equal, which BillingPeriodPicker
    // needs to drop repeats. at() throws if the row has fewer than three cells from firstColumn
    // on.
    const auto capitals = [&](std::size_t offset) { return upper(row.at(firstColumn + offset).text()); };
    GCPVRecord period;
    period.setValues({capitals(0), capitals(1), capitals(2)});
    return period;
}

} // namespace vorn
