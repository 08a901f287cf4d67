// The skeleton of every report: destination, rights, progress window, common header, output files and
// preview.
//
// A report states its `header`, its bands and its work on a record; reprocessing/missing_accounts_report.cpp
// is the smallest.
#pragma once

#include "conventions/procedure.h"
#include "conventions/progress_fields.h"
#include "conventions/report_files.h"
#include "platform/classes/process_class.h"
#include "platform/runtime/report.h"

namespace vorn {

struct ReportTraits {
    std::string identity;
    std::string layoutLine; // the first of the page bundle
    std::string progressCaption = "Report Progress...";
    std::string cancelText = "Cancel";
};

// What a report's page header has besides the company, the logo, the system's name and the date.
struct ReportHeader {
    std::string title;
    Band headings;
    Band particulars;                         // lines of its own, under the common ones
    std::string reference;                    // after "Ref - "; the identity when blank
    Cell page = Cell::pageNumber("Pagina :"); // or `pageCountText`, for "Pagina 2 de 5"
    std::string time;                         // after "Hora :"; GLO:HORA when blank
    Band footer;
};

// Completes when it has taken every record, at least one, and written its files, whether or not the user then
// prints.
class ReportManager : public Procedure {
public:
    ReportManager(Context& context, ReportTraits traits);

    void print(const Band& band) { report_->print(band); }
    // A line of the text file, when the destination is "Archivo". Amounts are written with the picture n015.2
    // and whole numbers with n015.
    void writeLine(const std::vector<Value>& values) { files_.addLine(values); }

    // For the pages that are yet to be printed, and the document's own name: what the work has turned out to
    // be may not be what it set out to do.
    void retitle(std::string title) { title_ = std::move(title); }

    // Cheap enough for every row of a loop.
    void showProgress(std::string_view text, std::int64_t done, std::int64_t total);
    // Whether the user has asked to stop. Looked at before each record; work that can stop sooner asks too.
    bool cancelled();

protected:
    // Both are called once, after `prepare`. Unless a report says otherwise its one record is the setting
    // "RPT:Logo", so that its work is done once.
    virtual ReportHeader header() = 0;
    virtual ProcessClass process();

    // Whether this run writes to the books: then it is for a user who may change them, as a window's control
    // that writes is.
    virtual bool writesBooks() const { return false; }

    virtual void takeRecord() = 0;
    // Closing prints of a run that was cancelled or found no record.
    virtual void takeEarlyEnd() {}

    // A line of particulars: the user, and the period that the report is about.
    Band::Line userAndPeriod(const Field& year, const Field& month) const;

private:
    Control layout() final;
    bool init() final;
    void ask() final;

    PageSetup pageSetup(ReportHeader header) const;
    bool takeRecords();
    Document endReport();
    void askPreview(Document document);

    const ReportTraits traits_;
    ReportFiles files_;
    ProgressFields progress_;
    std::optional<Report> report_;
    std::string title_; // once retitled
    bool cancelled_ = false;
};

} // namespace vorn
