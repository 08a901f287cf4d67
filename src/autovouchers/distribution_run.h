// What the two distributions share: one voucher takes an account's balance off it and puts it on others. It
// is written whole or not at all, and printed either way.
#pragma once

#include "autovouchers/distribution_parameters.h"
#include "conventions/report.h"
#include "dictionary/vouchers.h"
#include "suite/ledger_period.h"

namespace vorn {

// As DIA holds it: two digits.
std::string dayOf(Date date);

class DistributionRun : public ReportManager {
protected:
    DistributionRun(Context& context, std::string identity, const DTORecord& parameters, bool byConcept);

    // Thrown to give up, once the log says why. The message, if any, waits until the books are free again.
    struct Refusal {
        std::string message;
    };
    [[noreturn]] void refuse(std::string_view logLine) const;
    // Refuses the run when the database refuses one of the step's statements on that table.
    void reading(std::string_view table, const Action& step, std::string message = {}) const;

    // What the log starts with, and is not opened for.
    virtual void logHeading() {}
    // The condition on MCH for the movements whose balance is distributed.
    virtual std::string movements() const;
    // Works out how `balance` is shared, and answers how many lines that takes.
    virtual std::size_t computeLines() = 0;
    // Puts one of them into QMCH. Lines are made as they are needed, because they can be very many.
    virtual void loadLine(std::size_t index) = 0;

    // Completes the header in MCP, which has its period, number and totals, and adds it. QMCH holds the last
    // line.
    virtual void addHeader() = 0;
    // Gives the line in QMCH its id, and whatever else it only needs once it is written.
    virtual void stampLine() = 0;
    // What the log says of the lines once they are all in the books.
    virtual void logWrittenLines() {}
    // Log lines for a header, and for lines, that the database does not take.
    virtual std::string headerFailure() const = 0;
    virtual std::string lineFailure() const = 0;

    ReportHeader header() override;
    bool generating() const { return DTO.TP_RPT == "G"; }
    bool writesBooks() const override { return generating(); }
    // Refuses the run when the company has no such period.
    Date periodEnd() const;
    // Makes a distributed line in QMCH show the new voucher's type and number, if that was written. Of a
    // generation that was refused it shows the type alone, apart from the vouchers of the movements.
    void showNewVoucher();
    // A generation that wrote nothing, once the run is over.
    bool refused() const { return generating() && over_ && !written_; }

    static const char* oppositeSide(std::string_view side) { return side == "DB" ? "CR" : "DB"; }

    struct Locals : Record {
        VORN_RECORD(Locals, "LOC");
        VORN_TEXT(TPCTA, 50); // by concept: what kind of line is being printed,
        VORN_INTEGER(NROEMP); // and its head-count
        VORN_TEXT(NOMCUENTA, 60);
        VORN_REAL(DEBITOS);
        VORN_REAL(CREDITOS);
    };

    DTORecord DTO;
    const LedgerPeriod period;
    struct {
        Amount amount; // always positive
        std::string side;
    } balance;
    Locals LOC;
    MCHRecord QMCH;
    File<MCPRecord>& MCP = useTable();

private:
    void takeRecord() final;
    void distribute();
    void readBalance();
    // Refuses the run when a line's account is missing from the chart or takes no lines.
    void checkAccounts();

    void writeVoucher();
    void totalHeader();
    void writeLines();
    void writing(const Action& step, const std::string& failure) const;

    Band detailBand() const;
    void printLines();
    void writeTextLine();
    std::string title() const;

    const bool byConcept_;
    std::size_t lineCount_ = 0;
    bool written_ = false;
    bool over_ = false; // its transaction, that is: only the printing is left
};

} // namespace vorn
