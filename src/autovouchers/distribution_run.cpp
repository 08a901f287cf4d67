/*
 * Runs a distribution of an account's balance: derived classes work out the lines, and the code
 * here checks, writes and prints them. takeRecord drives it, with the database work inside one
 * transaction and the printing after it, whatever the outcome. Lines are not kept as finished
 * records; each pass calls loadLine with an index, which refills the shared buffer QMCH, so the
 * data behind them must not change once computeLines has returned. A Refusal stops the work with a
 * reason for the user or the log. written_ is set only after the commit, and decides which voucher
 * the printed lines show.
 */
#include "autovouchers/distribution_run.h"

#include "conventions/parameters.h"
#include "conventions/run_log.h"
#include "conventions/transactions.h"
#include "dictionary/accounts.h"
#include "dictionary/ledger_settings.h"
#include "platform/runtime/text.h"
#include "suite/automatic_voucher.h"
#include "suite/posting.h"
#include "suite/sql_text.h"

#include <algorithm>
#include <set>

namespace vorn {

std::string dayOf(Date date)
{
    // The 7th gives "07".
    return fmt::format("{:02}", date.day());
}

// period is made from the member DTO, so DTO has to be declared ahead of it in the class.
DistributionRun::DistributionRun(
    Context& context, std::string identity, const DTORecord& parameters, bool byConcept)
    : ReportManager(context,
          {std::move(identity),
              "#REPORT,AT(344,1552,7875,9010),PAPER(PAPER:USER,8500,11000)#DETAIL,AT(,,,229)",
              "Generando Reporte ...", "Cancelar"}),
      DTO(parameters), period{GLO.CIAUSR, DTO.ANO, DTO.MES}, byConcept_(byConcept)
{
}

void DistributionRun::takeRecord()
{
    context.RRU.clear();
    logHeading();
    // Marks where the heading ends, so that showRunLog is told which part of the log came from the
    // run itself.
    const std::size_t headingSize = context.RRU.size();

    try {
        distribute();
    } catch (const Refusal& refusal) {
        // A refusal without a message has put its reason in the log, which is shown at the end.
        if (!refusal.message.empty())
            message(refusal.message, "No Puede Realizar Distribución", MessageIcon::exclamation);
    }
    // Marks the work as finished, committed or not, before the title and the lines are made from
    // its outcome.
    over_ = true;
    if (refused())
        retitle(title());
    // Also runs after a refusal. If only the accounts were refused, lineCount_ is already set and
    // the user sees the lines that were not distributed.
    printLines();
    writeTextLine();
    showRunLog(context, headingSize);
}

void DistributionRun::distribute()
{
    try {
        // Everything from the balance to the postings happens under this transaction; only the
        // path that reaches commit() changes the books.
        const auto transaction = LOGOUT(context);
        if (!transaction)
            return;
        readBalance();
        // Needs the balance, which the derived classes share out.
        lineCount_ = computeLines();
        // Done for a verification too, so that it reports the accounts that would stop the real
        // run.
        checkAccounts();
        if (!generating())
            return;
        writeVoucher();
        // The last point at which the user can still stop the voucher.
        if (cancelled())
            return;
        transaction->commit();
        written_ = true;
    } catch (const SqlError& error) {
        logSqlError(context, error);
        tellRunFailure(context,
            "No se pudo guardar la distribución. Nada ha cambiado; puede intentarlo de nuevo.", error);
    }
}

void DistributionRun::refuse(std::string_view logLine) const
{
    context.RRU.append(logLine);
    // Carries no message, so takeRecord shows no box and the reason is found in the log.
    throw Refusal();
}

void DistributionRun::reading(std::string_view table, const Action& step, std::string message) const
{
    try {
        // Only SQL errors are translated; a Refusal thrown by the step passes through as it is.
        step();
    } catch (const SqlError& error) {
        logSqlError(context, error, fmt::format("ERROR EN QUERY TABLA {} ", table));
        throw Refusal{std::move(message)};
    }
}

std::string DistributionRun::movements() const
{
    return period.condition("MCH") + sql(" AND MCH.CUENTA = {}", DTO.CUENTA);
}

void DistributionRun::readBalance()
{
    showProgress(" Sumar_MCH " + DTO.CUENTA, 0, 0);
    Movement sums;
    reading("MCH", [&] {
        db.stream("SELECT TIPO, VALOR FROM MCH WHERE " + movements(), {},
            [&](const RowReader& line) { sums.add(line.text(0), Amount(line.real(1))); });
    });
    // Compared to the cent, because the values are read as floating-point numbers and may leave a
    // tiny remainder.
    if (sameToTheCent(sums.net(), Amount()))
        throw Refusal{"El Valor de la Cuenta a Distribuir es Cero"};
    // The amount is kept positive and the side apart: debits of 700 and credits of 200 give 500 on
    // "DB", the reverse gives 500 on "CR".
    balance = {sums.net().absolute(), sums.net() > Amount() ? "DB" : "CR"};
}

// Every account of the voucher, so that the log and the message name them all.
void DistributionRun::checkAccounts()
{
    // A set, so an account with many lines is checked and named once.
    std::set<std::string> accounts;
    for (std::size_t index = 0; index < lineCount_; ++index) {
        loadLine(index);
        accounts.insert(QMCH.CUENTA);
    }
    std::vector<std::string> refusals;
    for (const std::string& account : accounts) {
        if (const std::string why = whyNoLinesOn(context, account); !why.empty())
            refusals.push_back(fmt::format("la cuenta {} {}", account, why));
    }
    if (!refusals.empty()) {
        throw Refusal{fmt::format("{}: {}.",
            generating() ? "No se generó la distribución" : "La distribución no podría generarse",
            join(refusals, "; "))};
    }
}

Date DistributionRun::periodEnd() const
{
    File<CPCRecord> CPC(db);
    if (!CPC.fetchByKey(CPC.CPCLLAVE, {period.company, period.year, period.month}))
        refuse(
            fmt::format("PERIODO {} {} NO ENCONTRADO EN REGISTRO DE PERIODOS CONTABLES", DTO.ANO, DTO.MES));
    return CPC.FECHAFIN;
}

void DistributionRun::writeVoucher()
{
    const std::string number = takeVoucherNumber(context, DTO.COMPROBANTE, period);
    // Without a number there is no voucher to write, and the refusal leaves before commit().
    if (number.empty())
        refuse("ERROR NO SE CREO DOCUMENTO PARA EL COMPROBANTE " + DTO.COMPROBANTE);
    startHeader(context, period, DTO.COMPROBANTE, number);
    totalHeader();
    // The header goes in before the lines, which copy its id, type, number and date.
    writing([this] { addHeader(); }, headerFailure());
    writeLines();
    logWrittenLines();
}

void DistributionRun::totalHeader()
{
    VoucherTotals sums;
    for (std::size_t index = 0; index < lineCount_; ++index) {
        // A pass of its own, since the header is stored with its totals before any line is. It
        // leaves the last line in QMCH, where addHeader reads the references.
        loadLine(index);
        sums.add(QMCH.TIPO, QMCH.VALOR.amount());
    }
    sums.lines = static_cast<std::int64_t>(lineCount_);
    setTotals(MCP, sums.asStored(isOn(context, parameters::roundMCH)));
}

void DistributionRun::writeLines()
{
    // Enough to spare round trips, and few enough that their balances of a whole year fit in memory.
    constexpr std::size_t rowsAtATime = 1000;

    PostingBatch posting;
    std::vector<Row> rows;
    for (std::size_t index = 0; index < lineCount_; ++index) {
        loadLine(index);
        // loadLine may have left another voucher's keys in the buffer, such as those of a reversed
        // movement; from here on the line belongs to the new header.
        QMCH.MCPCNS = MCP.MCPCNS;
        QMCH.COMPROBANTE = MCP.COMPROBANTE;
        QMCH.DOCUMENTO = MCP.DOCUMENTO;
        // Lines bear their voucher's date, whatever the movements that they were made from.
        QMCH.FECHACTABLE = MCP.FECHACTABLE;
        QMCH.DIA = dayOf(MCP.FECHACTABLE);
        QMCH.USUARIO = MCP.USUARIO;
        QMCH.FECHA_MDF = MCP.FECHA_MDF;
        // Comes before the line is added to the postings and the rows, which must both get it
        // finished.
        stampLine();
        posting.add(QMCH);
        rows.push_back(QMCH.values());
        // Flushes a full batch or the last line: 2,500 lines go in as 1,000, 1,000 and 500.
        if (rows.size() == rowsAtATime || index + 1 == lineCount_) {
            showProgress("Actualizando Saldos Cuenta " + QMCH.CUENTA, index + 1, lineCount_);
            writing([&] { addRows(db, QMCH.layout(), rows); }, lineFailure());
            rows.clear();
            // Balances are posted after their rows are stored, under the same transaction, so a
            // later failure undoes neither alone.
            posting.post(context, period);
        }
    }
    GLO.ANO = period.year;
    GLO.MES = period.month;
}

void DistributionRun::writing(const Action& step, const std::string& failure) const
{
    try {
        step();
    } catch (const SqlError& error) {
        // Logged for every SQL error, before its kind is looked at. Those thrown again are
        // reported by distribute.
        context.RRU.append(failure);
        // "Already there" is the whole story only for a repeated key; anything else fails the transaction.
        if (error.kind() != SqlError::Kind::duplicateKey)
            throw;
        throw Refusal();
    }
}

void DistributionRun::showNewVoucher()
{
    // A written voucher shows its real number and a refused one shows none. In other cases the
    // line keeps what loadLine gave it.
    if (written_) {
        QMCH.COMPROBANTE = MCP.COMPROBANTE;
        QMCH.DOCUMENTO = MCP.DOCUMENTO;
    } else if (refused()) {
        QMCH.MCPCNS.clear();
        QMCH.COMPROBANTE = DTO.COMPROBANTE;
        QMCH.DOCUMENTO.clear();
    }
}

std::string DistributionRun::title() const
{
    const char* const kind = byConcept_ ? " por Concepto" : "";
    if (DTO.TP_RPT == "V")
        return fmt::format("Verificación de Distribución{}", kind);
    return refused() ? fmt::format("Distribución{} no Generada", kind)
                     : fmt::format("Generación de Distribución{}", kind);
}

ReportHeader DistributionRun::header()
{
    return {.title = title(),
        .headings = detailBand().headings(),
        .particulars = Band(userAndPeriod(DTO.ANO, DTO.MES)),
        .page = Cell::pageNumber("Pagina : ")};
}

Band DistributionRun::detailBand() const
{
    const auto dimension = [](const Field& column, const char* heading, int width = 10) {
        return Cell(column, "@s10").heading(heading).width(width);
    };
    // By process these three headings are left blank, though their columns still print.
    const auto ifByConcept = [this](const char* heading) { return byConcept_ ? heading : ""; };
    // Both lines are 112 wide: 16 + 50 + 20 + 8 + 18 above, and the eleven dimensions below. The
    // group header and the totals keep the same width, so a change to one column has to be made up
    // elsewhere.
    return Band{Cell(QMCH.CUENTA, "@s16").heading("Cuenta").bold(), Cell(LOC.NOMCUENTA, "@s60").width(50),
        Cell(QMCH.VALOR, "@n-18.2").heading(ifByConcept("Valor")).width(20),
        Cell(QMCH.TIPO, "@s2").heading(ifByConcept("Db/Cr")).width(8).centred(),
        Cell(LOC.NROEMP, "@n8b").heading(ifByConcept("Nro Empleados")).width(18)}
        .line({dimension(QMCH.IDTERCERO, "Tercero", 12), dimension(QMCH.CCOSTO, "Ccosto"),
            dimension(QMCH.DPTO, "Depto"), dimension(QMCH.SUCURSAL, "Sucursal"),
            dimension(QMCH.UBICACION, "Ubicación", 11), dimension(QMCH.AREA, "Area", 9),
            dimension(QMCH.SECCION, "Seccion"), dimension(QMCH.GRUPO, "Grupo", 9),
            dimension(QMCH.SUBGRUPO, "SubGrupo", 11), dimension(QMCH.PRODUCTO, "Producto"),
            dimension(QMCH.PROYECTO, "Proyecto")});
}

void DistributionRun::printLines()
{
    const Band detail = detailBand().groupedBy(QMCH.MCPCNS,
        Band{Cell(QMCH.COMPROBANTE, "@s20").prompt("Comprobante :").width(34),
            Cell(QMCH.DOCUMENTO, "@s20").prompt("Documento :").width(34), Cell(LOC.TPCTA, "@s50").width(44)}
            .asGroupHeader());

    File<CUERecord> CUE(db);
    std::map<std::string, std::string> accountNames;
    Movement sums;
    for (std::size_t index = 0; index < lineCount_; ++index) {
        // Once the voucher is in the books it is too late to stop, and the user must get to see it.
        if (!written_ && cancelled())
            return;
        // Loaded again after the commit, so the lines now show the number that the voucher was
        // given.
        loadLine(index);
        showProgress("Cuenta " + QMCH.CUENTA, index + 1, lineCount_);
        // Each account is looked up once. One that is not found keeps an empty name and is not
        // looked up again.
        const auto [name, isNew] = accountNames.try_emplace(QMCH.CUENTA);
        if (isNew && CUE.fetchByKey(CUE.CUELLAVE, {period.company, QMCH.CUENTA}))
            name->second = CUE.NOMCUENTA;
        LOC.NOMCUENTA = name->second;
        sums.add(QMCH.TIPO, QMCH.VALOR.amount());
        print(detail);
    }

    LOC.DEBITOS = sums.debits;
    LOC.CREDITOS = sums.credits;
    if (sums.debits > Amount() || sums.credits > Amount()) {
        // The label's 66 is the 16 + 50 of the account and its name, which puts the sums under the
        // amounts.
        print(Band{
            Cell("Total Debitos :").width(66).right(), Cell(LOC.DEBITOS, "@n18.2").width(20), Cell::gap(26)}
                  .line({Cell("Total Creditos :").width(66).right(), Cell(LOC.CREDITOS, "@n18.2").width(20),
                      Cell::gap(26)})
                  .asTotals());
    }
    // Checked on the printed lines, so a verification also logs a distribution whose sides differ.
    if (!sameToTheCent(sums.debits, sums.credits))
        logUnbalanced(context, sums.debits, sums.credits);
}

// The file has one line a run: the last one printed, and each total after the number of its label.
void DistributionRun::writeTextLine()
{
    // Relies on printLines having run just before: QMCH and LOC still hold its last line and its
    // totals.
    Row line{QMCH.CUENTA, QMCH.VALOR, QMCH.SUCURSAL, QMCH.UBICACION, QMCH.CCOSTO, QMCH.IDTERCERO, QMCH.DPTO,
        QMCH.TIPO, LOC.NOMCUENTA};
    // By concept the row has one column more, which moves everything after it one place along.
    if (byConcept_)
        line.push_back(LOC.NROEMP);
    line.insert(line.end(),
        {QMCH.PROYECTO, QMCH.PRODUCTO, QMCH.SUBGRUPO, QMCH.GRUPO, QMCH.SECCION, QMCH.AREA,
            byConcept_ ? "60" : "51", LOC.DEBITOS, byConcept_ ? "62" : "53", LOC.CREDITOS});
    writeLine(line);
}

} // namespace vorn
