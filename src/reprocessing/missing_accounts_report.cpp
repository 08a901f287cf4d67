// RptCueFalta: the lines whose account the last rebuild did not find in the chart.
#include "conventions/report.h"
#include "dictionary/ledger_settings.h"
#include "reprocessing/procedures.h"

namespace vorn {
namespace {

// The order of the fields is that in which takeRecord() hands over the values: account, type,
// number.
struct MissingAccountRecord : Record {
    VORN_RECORD(MissingAccountRecord, "QCUEFALTA");
    VORN_TEXT(CUENTA, 15);
    VORN_TEXT(COMPROBANTE, 20);
    VORN_TEXT(DOCUMENTO, 20);
};

// Prints the queue that the context carries, not rows of a table. The base class is given a period
// to process, and takeRecord() prints the whole queue within that step.
class MissingAccountsReport : public ReportManager {
public:
    explicit MissingAccountsReport(Context& context)
        : ReportManager(
              context, {"Vorn1:RptCueFalta", "#REPORT,AT(1000,2333,6323,6667),PAPER()#DETAIL,AT(,,,198)"})
    {
    }

private:
    ReportHeader header() override
    {
        return {.title = "Cuentas No Encontradas",
            .headings = detail_.headings(),
            .time = Picture("T7").format(context.clock.now())};
    }

    // The working period only carries the one step.
    ProcessClass process() override
    {
        // Company, year and month are all fixed, which narrows the range to the working period.
        ProcessClass period(CPC);
        period.addRange({CPC.COMPANIA, GLO.CIAUSR});
        period.addRange({CPC.ANO, GLO.ANO});
        period.addRange({CPC.MES, GLO.MES});
        return period;
    }

    void takeRecord() override
    {
        for (std::int64_t done = 0; const auto& [account, type, number] : context.QCUEFALTA) {
            // Asked before each line, so a cancelled report keeps the lines already printed and
            // adds no more.
            if (cancelled())
                return;
            // detail_ prints what line_ holds, so the values must be set before print().
            line_.setValues({account, type, number});
            print(detail_);
            writeLine(line_.values());
            // Counted from one: the third of four lines reports 3 of 4.
            showProgress({}, ++done, std::ssize(context.QCUEFALTA));
        }
    }

    File<CPCRecord>& CPC = useTable();
    MissingAccountRecord line_;
    // Its cells are tied to the fields of line_, which must therefore be declared first.
    const Band detail_{Cell(line_.CUENTA, "@s15").heading("Cuenta"),
        Cell(line_.COMPROBANTE, "@s20").heading("Comprobante"),
        Cell(line_.DOCUMENTO, "@s20").heading("Documento")};
};

} // namespace

Response RptCueFalta(Context& context)
{
    return MissingAccountsReport(context).run();
}

} // namespace vorn
