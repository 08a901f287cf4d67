/*
 * Creates the tables of new books and fills them from a folder of CSV files, each job in one
 * transaction that is committed only at its very end. Loading goes file by file in the order of
 * their paths: a row is read, checked or completed as its table requires, and queued in a batch
 * for the database. The loader also keeps notes across files, on accounts, on vouchers and on
 * where lines were read. The closing checks and the derived rows rest on these notes, so they run
 * after the last file and before the commit.
 */
#include "dictionary/books.h"

#include "dictionary/accounts.h"
#include "dictionary/dictionary.h"
#include "dictionary/ledger_settings.h"
#include "dictionary/security.h"
#include "dictionary/table_reader.h"
#include "dictionary/vouchers.h"
#include "platform/classes/file_manager.h"
#include "platform/runtime/text.h"
#include "platform/sql/schema.h"

#include <cctype>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <tuple>

namespace vorn {
namespace {

namespace fs = std::filesystem;

constexpr std::size_t rowsPerBatch = 1000;

void addAdministrator(Connection& db)
{
    File<USRRecord> USR(db);
    USR.USUARIO = db.role().empty() ? "ADMIN" : db.role();
    USR.GRUPO = "SIST";
    USR.IDSEDE = "01";
    USR.addRow();

    File<PERMISORecord> PERMISO(db);
    // The right is granted to the group, so this must be the GRUPO of the user just added.
    PERMISO.GRUPO = USR.GRUPO;
    PERMISO.PROCEDIMIENTO = "*";
    PERMISO.A_ADI = PERMISO.A_MOD = PERMISO.A_BOR = PERMISO.A_VERONLY = 1;
    PERMISO.addRow();
}

// Reports whose work is not row by row run over this one row.
void addReportRow(Connection& db)
{
    File<VSVRecord> VSV(db);
    VSV.IDVARIABLE = "RPT:Logo";
    VSV.TP_VARIABLE = "Alfanumerica";
    VSV.addRow();
}

// Only the first line of the fault is kept, as a database message may run over several. Without a
// line break, find gives npos and substr takes the whole text.
std::runtime_error faultAt(const fs::path& file, std::size_t line, std::string_view fault)
{
    return std::runtime_error(
        fmt::format("{}:{}: {}", file.string(), line, fault.substr(0, fault.find('\n'))));
}

std::set<fs::path> csvFilesIn(const std::string& folder)
{
    // The set sorts the paths, so the order of loading, and with it the fault reported first, does
    // not depend on how the system lists the folder.
    std::set<fs::path> files;
    std::error_code error;
    for (const fs::path& file : fs::directory_iterator(folder, error))
        if (equalsIgnoringCase(file.extension().string(), ".csv"))
            files.insert(file);
    // Tested before the emptiness below, because a folder that cannot be opened yields no files
    // either and would be reported as merely lacking them.
    if (error)
        throw std::runtime_error(
            fmt::format("{}: no se puede leer la carpeta ({})", folder, error.message()));
    if (files.empty())
        throw std::runtime_error(folder + ": la carpeta no tiene archivos .csv");
    return files;
}

std::string repeatedKey(const Layout& table)
{
    std::vector<std::string> names;
    for (const std::size_t position : table.primaryKey().columns)
        names.emplace_back(table.columns[position]->name);
    return fmt::format("clave repetida: ya hay una fila con iguales {}", join(names, ", "));
}

// Rows on their way from a file to its table.
class Batch {
public:
    // The table and the file are held by reference, so both must outlive the batch.
    Batch(Connection& db, const Layout& table, const fs::path& file) : db_(db), table_(table), file_(file) {}

    void add(Row row, std::size_t line)
    {
        rows_.push_back(std::move(row));
        lines_.push_back(line);
        // A file of 2500 rows is written as two batches of 1000 here, and the last 500 by the call
        // at the end of load().
        if (rows_.size() == rowsPerBatch)
            write();
    }

    void write()
    {
        // The retry exists to find the faulty row and its line. If every row goes in on its own,
        // nothing is thrown and the load goes on.
        try {
            addRows(db_, table_, rows_);
        } catch (const SqlError&) {
            writeOneByOne();
        }
        rows_.clear();
        lines_.clear();
    }

private:
    // A refused batch does not say which of its rows is at fault.
    void writeOneByOne()
    {
        for (std::size_t row = 0; row < rows_.size(); ++row) {
            try {
                addRows(db_, table_, {rows_[row]});
            } catch (const SqlError& error) {
                // A repeated key is explained by the names of its columns; other errors keep the
                // database's own message.
                const bool repeated = error.kind() == SqlError::Kind::duplicateKey;
                throw faultAt(file_, lines_[row], repeated ? repeatedKey(table_) : error.what());
            }
        }
    }

    Connection& db_;
    const Layout& table_;
    const fs::path& file_;
    std::vector<Row> rows_;
    std::vector<std::size_t> lines_;
};

class Loader {
public:
    explicit Loader(Connection& db) : db_(db)
    {
        // "CARGA+" has six characters, so the number starts at the seventh. It is padded with
        // zeros to ten digits, which makes the greatest text the greatest number too: after
        // CARGA+0000000042 the next id is CARGA+0000000043. The count runs across all companies.
        const Value last = db.scalar("SELECT MAX(SUBSTR(SACCNS, 7)) FROM SAC WHERE SACCNS LIKE 'CARGA+%'");
        lastBalanceId_ = last.integer();
    }

    void load(const fs::path& file)
    {
        const Layout* const table = findTable(file.stem().string());
        if (!table)
            throw std::runtime_error(
                fmt::format("{}: no existe la tabla {}", file.string(), file.stem().string()));

        // Remembered because checkLinesFollowTheirVouchers() reads these files a second time.
        if (table->name == MCHRecord::recordName)
            lineFiles_.push_back(file);
        std::ifstream input(file, std::ios::binary);
        TableReader reader(*table, input);
        Batch batch(db_, *table, file);
        // Only a BadRecord still lacks its place and gets it here. A fault thrown by the batch
        // already names file and line, is no BadRecord, and passes through untouched.
        try {
            for (Row row; reader.read(row);) {
                if (table->name == SACRecord::recordName)
                    identifyBalance(row);
                else if (table->name == CUERecord::recordName)
                    noteAccount(row);
                else if (table->name == MCHRecord::recordName)
                    noteLine(row, file, reader.line());
                // This moves the row away, so whatever inspects or completes it has to come
                // before.
                batch.add(std::move(row), reader.line());
            }
        } catch (const BadRecord& fault) {
            throw faultAt(file, reader.line(), fault.what());
        }
        batch.write();
    }

    // Only for the accounts of this load: what an older account feeds is already in the balances.
    void deriveFeeding()
    {
        if (detailAccounts_.empty())
            return;
        // Read from the database and not from the files, so that the accounts of earlier loads
        // also count as accounts to feed.
        const auto chart = accounts("SELECT COMPANIA, CUENTA FROM CUE");
        const auto feeding = accounts("SELECT COMPANIA, CUENTA FROM CUZ");
        std::vector<Row> rows;
        for (const auto& [company, code] : detailAccounts_) {
            // One CUZ row is enough to leave the account alone, whether it came with this load or
            // before.
            if (feeding.contains({company, code}))
                continue;
            // Tries each beginning of the code, up to the whole of it. With 1, 11 and 1105 in the
            // chart, 1105 feeds 1, 11 and itself; 110 is not in the chart and gets no row.
            for (std::size_t length = 1; length <= code.size(); ++length)
                if (chart.contains({company, code.substr(0, length)}))
                    rows.push_back({company, code, code.substr(0, length)});
        }
        db_.executeMany("INSERT INTO CUZ (COMPANIA, CUENTA, CUENTAAFECTA) VALUES (?, ?, ?)", rows);
    }

    // Once every file is in, since MCH.csv comes before MCP.csv: a line whose voucher is nowhere would leave
    // the books at odds with their balances.
    void checkVouchersOfLines()
    {
        if (firstLineOf_.empty())
            return;
        const auto vouchers = accounts("SELECT COMPANIA, MCPCNS FROM MCP");
        const std::pair<const Voucher, Place>* first = nullptr;
        // The map is ordered by voucher, not by place, so the places are compared to report the
        // earliest file and line.
        for (const auto& line : firstLineOf_)
            if (!vouchers.contains(line.first) && (!first || line.second < first->second))
                first = &line;
        if (first)
            throw faultAt(first->second.first, first->second.second,
                fmt::format("no existe el comprobante {} de la compañía {}", first->first.second,
                    first->first.first));
    }

    // Where a line gives its voucher's period, type, number or date otherwise, the inquiries that read one or
    // the other would disagree. Only the lines of this load are blamed: the others were sound when they came.
    void checkLinesFollowTheirVouchers()
    {
        std::map<LineId, std::string> unlike;
        // Two missing dates count as equal, and a date on one side only counts as a difference;
        // COALESCE is null only when both are missing. The join passes over lines without a
        // voucher, which checkVouchersOfLines() has to catch. unlikeness() reads the columns by
        // position, so their order here must not change alone.
        db_.stream(
            "SELECT MCH.COMPANIA, MCH.MCPCNS, MCH.NROASIENTO, MCH.ANO, MCP.ANO, MCH.MES, MCP.MES, "
            "MCH.COMPROBANTE, MCP.COMPROBANTE, MCH.DOCUMENTO, MCP.DOCUMENTO, MCH.FECHACTABLE, "
            "MCP.FECHACTABLE "
            "FROM MCH JOIN MCP ON MCP.COMPANIA = MCH.COMPANIA AND MCP.MCPCNS = MCH.MCPCNS "
            "WHERE MCH.ANO <> MCP.ANO OR MCH.MES <> MCP.MES OR MCH.COMPROBANTE <> MCP.COMPROBANTE OR "
            "MCH.DOCUMENTO <> MCP.DOCUMENTO OR COALESCE(MCH.FECHACTABLE, MCP.FECHACTABLE) IS NOT NULL AND "
            "(MCH.FECHACTABLE IS NULL OR MCP.FECHACTABLE IS NULL OR MCH.FECHACTABLE <> MCP.FECHACTABLE)",
            {}, [&](const RowReader& line) {
                unlike.emplace(LineId{line.text(0), line.text(1), line.text(2)}, unlikeness(line));
            });
        if (unlike.empty())
            return;

        static const Layout& layout = MCHRecord::declaration();
        // The query does not tell where a line was read, so the files are read again until one of
        // the unlike lines turns up. If none does, they all come from earlier loads and nothing is
        // thrown.
        for (const fs::path& file : lineFiles_) {
            std::ifstream input(file, std::ios::binary);
            TableReader reader(layout, input);
            for (Row row; reader.read(row);) {
                const auto found = unlike.find(lineIdOf(row));
                if (found != unlike.end())
                    throw faultAt(file, reader.line(), found->second);
            }
        }
    }

private:
    using Account = std::pair<std::string, std::string>;              // company and code
    using Voucher = std::pair<std::string, std::string>;              // company and MCPCNS
    using Place = std::pair<fs::path, std::size_t>;                   // file and line
    using LineId = std::tuple<std::string, std::string, std::string>; // company, MCPCNS and NROASIENTO

    static LineId lineIdOf(const Row& row)
    {
        // The positions are looked up once, on the first call, since this runs for every line that
        // is read again.
        static const Layout& layout = MCHRecord::declaration();
        static const std::size_t company = layout.position(MCHRecord::COMPANIAColumn.name);
        static const std::size_t voucher = layout.position(MCHRecord::MCPCNSColumn.name);
        static const std::size_t number = layout.position(MCHRecord::NROASIENTOColumn.name);
        return {std::string(clip(row[company].text())), std::string(clip(row[voucher].text())),
            std::string(clip(row[number].text()))};
    }

    // The first of the line's values that is not its voucher's: the line's, then the voucher's, of each.
    static std::string unlikeness(const RowReader& line)
    {
        constexpr std::string_view names[] = {"ANO", "MES", "COMPROBANTE", "DOCUMENTO"};
        for (int column = 0; column < int(std::size(names)); ++column) {
            // After the three columns of the id come pairs, the line's value and then the
            // voucher's: ANO in 3 and 4, MES in 5 and 6, up to DOCUMENTO in 9 and 10.
            const std::string_view own = line.text(3 + 2 * column);
            const std::string_view voucher = line.text(4 + 2 * column);
            if (own != voucher)
                return unlike(names[column], own, voucher, line);
        }
        // The query returns only lines that differ somewhere, so when the four texts agree it must
        // be the date, in columns 11 and 12.
        return unlike(
            "FECHACTABLE", shownDate(line.value(11).date()), shownDate(line.value(12).date()), line);
    }

    static std::string unlike(
        std::string_view column, std::string_view own, std::string_view voucher, const RowReader& line)
    {
        return fmt::format("{}: \"{}\" no es \"{}\", el de su comprobante {} de la compañía {}", column, own,
            voucher, line.text(1), line.text(0));
    }

    static std::string shownDate(Date date)
    {
        // A missing date is shown as empty quotes in the message.
        return date.empty() ? "" : fmt::format("{:04}-{:02}-{:02}", date.year(), date.month(), date.day());
    }

    // A month of the year or its closing, and a side: a line of another would never reach the balances.
    void noteLine(const Row& row, const fs::path& file, std::size_t line)
    {
        static const Layout& layout = MCHRecord::declaration();
        static const std::size_t month = layout.position(MCHRecord::MESColumn.name);
        static const std::size_t side = layout.position(MCHRecord::TIPOColumn.name);
        const std::string monthText = row[month].text();
        const std::string_view MES = clip(monthText);
        // Length and digits are tested first because the range is compared as text, where "1"
        // would lie between "01" and "13". The casts are needed since isdigit is undefined for
        // negative values, which a char beyond ASCII may have.
        const bool digits = MES.size() == 2 && std::isdigit(static_cast<unsigned char>(MES[0])) &&
            std::isdigit(static_cast<unsigned char>(MES[1]));
        if (!digits || MES < "01" || MES > "13")
            throw BadRecord(fmt::format("MES: \"{}\" no es un mes de 01 a 13", MES));
        const std::string sideText = row[side].text();
        const std::string_view TIPO = clip(sideText);
        if (TIPO != "DB" && TIPO != "CR")
            throw BadRecord(fmt::format("TIPO: \"{}\" no es DB ni CR", TIPO));
        noteVoucherOfLine(row, file, line);
    }

    void identifyBalance(Row& row)
    {
        static const std::size_t id = SACRecord::declaration().position(SACRecord::SACCNSColumn.name);
        if (row[id].blank())
            row[id] = fmt::format("CARGA+{:010}", ++lastBalanceId_);
    }

    void noteAccount(const Row& row)
    {
        // Filling a record lets the values be read by field name.
        CUERecord CUE;
        CUE.setValues(row);
        if (equalsIgnoringCase(CUE.TIPO, "Detalle"))
            detailAccounts_.emplace_back(CUE.COMPANIA.text(), CUE.CUENTA.text());
    }

    void noteVoucherOfLine(const Row& row, const fs::path& file, std::size_t line)
    {
        static const Layout& layout = MCHRecord::declaration();
        static const std::size_t company = layout.position(MCHRecord::COMPANIAColumn.name);
        static const std::size_t voucher = layout.position(MCHRecord::MCPCNSColumn.name);
        // try_emplace leaves an existing entry as it is, so a voucher keeps the place of its first
        // line.
        firstLineOf_.try_emplace({row[company].text(), row[voucher].text()}, file, line);
    }

    // Serves for vouchers as well: any statement will do whose first two columns are the pair
    // wanted.
    std::set<Account> accounts(std::string_view statement)
    {
        std::set<Account> found;
        db_.stream(statement, {}, [&](const RowReader& row) { found.emplace(row.text(0), row.text(1)); });
        return found;
    }

    Connection& db_;
    std::int64_t lastBalanceId_ = 0;
    std::vector<Account> detailAccounts_;
    std::map<Voucher, Place> firstLineOf_;
    std::vector<fs::path> lineFiles_; // in the order loaded
};

} // namespace

void createBooks(Connection& db)
{
    Transaction transaction(db, "", statementWait);
    // A single table already present refuses the whole job, before anything is created.
    for (const Layout* table : allTables())
        if (hasTable(db, table->name))
            throw std::runtime_error(
                fmt::format("La base de datos ya tiene tablas de Vorn ({})", table->name));
    createTables(db, allTables());
    addAdministrator(db);
    addReportRow(db);
    transaction.commit();
}

void loadBooks(Connection& db, const std::string& folder)
{
    checkSchemaVersion(db);
    Transaction transaction(db, "", statementWait);
    // One loader serves all files, since its notes must last until the closing steps.
    Loader loader(db);
    for (const fs::path& file : csvFilesIn(folder))
        loader.load(file);
    loader.checkVouchersOfLines();
    loader.checkLinesFollowTheirVouchers();
    // Has to wait for every file: CUE.csv sorts before CUZ.csv, so while the accounts are being
    // loaded their own CUZ rows are not yet in.
    loader.deriveFeeding();
    transaction.commit();
}

} // namespace vorn
