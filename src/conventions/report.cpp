/*
 * Carries a report from its start to its preview. init notes the moment and the report's identity,
 * settles the rights and readies the text file; ask then builds the pages, takes the records, has
 * the files written, and closes the progress window before the preview opens. The derived report
 * supplies the header and the work on a record. A user's wish to stop, once noted in cancelled_,
 * holds for the rest of the run.
 */
#include "conventions/report.h"

#include "dictionary/ledger_settings.h"
#include "platform/classes/keys.h"
#include "platform/classes/print_preview_class.h"
#include "platform/classes/translator_class.h"
#include "suite/help.h"
#include "suite/report_output.h"
#include "suite/sql_text.h"

#include <algorithm>

namespace vorn {

ReportManager::ReportManager(Context& context, ReportTraits traits)
    : Procedure(context, traits.identity), traits_(std::move(traits)), files_(context, traits_.layoutLine)
{
}

Control ReportManager::layout()
{
    return window(traits_.progressCaption, display(progress_.USERSTRING, {}, "@s60"), progress(progress_.THERMOMETER),
        display(progress_.PCTTEXT), buttons(cancelButton(traits_.cancelText).named("?Progress:Cancel")));
}

bool ReportManager::init()
{
    // One reading of the clock gives both date and time, so the pair cannot fall on two sides of
    // midnight.
    const Moment now = context.clock.now();
    GLO.FECHA = now.date;
    GLO.HORA = now.time;
    WEX.PROCESO = identity();
    O_GETDEV(context);

    // The order matters: the rights are read after Procedure::init has settled them, and
    // files_.start comes last because it empties the text file. A user who is refused leaves an
    // earlier file as it was.
    const bool starts = !WEX.PROCESO.blank() && Procedure::init() &&
        (rights().mayChange() || !writesBooks()) && files_.start();
    if (!starts && !answersNothing())
        setResponse(Response::cancelled);
    return starts;
}

void ReportManager::ask()
{
    redraw();
    // Must be filled before any record is taken, since print goes straight through report_.
    report_.emplace(pageSetup(header()));
    const bool whole = takeRecords();
    if (!whole)
        takeEarlyEnd();

    Document document = endReport();
    const bool written = files_.finish(document);
    setResponse(whole && written ? Response::completed : Response::cancelled);
    // An Escape that came too late to stop the work is spent here, or it would close the preview.
    context.screen.interrupted(windowId());
    context.screen.close(windowId());
    // Only the user's stop withholds the preview. A run that found no record, or whose files could
    // not be written, still shows its pages although its response is cancelled.
    if (!cancelled_)
        askPreview(std::move(document));
}

ProcessClass ReportManager::process()
{
    ProcessClass carrier(context.file<VSVRecord>());
    carrier.setFilter(sql("VSV.IDVARIABLE = {}", "RPT:Logo"));
    return carrier;
}

bool ReportManager::takeRecords()
{
    ProcessClass records = process();
    while (records.next() && !cancelled()) {
        // The row just fetched is already counted but not yet worked on, hence the minus one: at
        // the third of 10 rows the thermometer stands at 20 %.
        showProgress({}, records.rowsRead() - 1, records.rowsToRead());
        takeRecord();
    }
    // Reads the noted wish without asking the screen again, so an Escape pressed after the last
    // check does not turn finished work into a cancelled run.
    return records.rowsRead() > 0 && !cancelled_;
}

void ReportManager::showProgress(std::string_view text, std::int64_t done, std::int64_t total)
{
    progress_.show(text, done, total);
    redrawProgress();
}

bool ReportManager::cancelled()
{
    // Once true it stays true and the screen is no longer asked. While the cancel button is not
    // usable, an interrupt does not count.
    cancelled_ =
        cancelled_ || (context.screen.interrupted(windowId()) && control("?Progress:Cancel").usable());
    return cancelled_;
}

Band::Line ReportManager::userAndPeriod(const Field& year, const Field& month) const
{
    // The function holds references to both fields, so they must outlive the cell.
    const auto period = [&] { return year.value().text() + ' ' + month.value().text(); };
    return {Cell(GLO.USUARIO, "@s30"), Cell(period, "@s7").prompt("Período").width(70)};
}

PageSetup ReportManager::pageSetup(ReportHeader header) const
{
    const std::string reference = header.reference.empty() ? identity() : header.reference;
    const std::string time = header.time.empty() ? Picture("t4.").format(GLO.HORA) : header.time;
    PageSetup setup{.title = header.title,
        // The page count is found by its text, once the pages are all there.
        .letterhead = Band{Cell(GLO.EMPRESA, "@s76").large(), std::move(header.page).width(24).unbroken()}
                          .line({Cell(
                                     [this, title = header.title] {
                                         // Looks at title_ whenever it is evaluated, which is how
                                         // retitle reaches pages still to come. The first title is
                                         // captured as a copy because `header` is gone once
                                         // pageSetup returns.
                                         return context.translator.translate(title_.empty() ? title : title_);
                                     },
                                     "@s76")
                                     .large()
                                     .width(76),
                              Cell(GLO.FECHA, "d6.").prompt("Fecha :").width(24)})
                          .line({Cell("Sistema - Talmirox").width(30), Cell("Ref - " + reference).width(46),
                              Cell([time] { return time; }, "@s8").prompt("Hora :").width(24)})
                          .above(header.particulars),
        .headings = std::move(header.headings),
        .footer = std::move(header.footer),
        .logo = WEX.LOGO,
        .landscape = !WEX.LANDSCAPE.blank(),
        .translate = [this](const std::string& text) { return context.translator.translate(text); }};
    if (!WEX.SLCFONT.blank()) {
        // FONTSTYLE is a set of bits, so bold and italic are tested apart and can both hold.
        setup.typeface = {WEX.TYPEFACE, static_cast<Colour>(WEX.FONTCOLOR), (WEX.FONTSTYLE & boldStyle) != 0,
            (WEX.FONTSTYLE & italicStyle) != 0};
        setup.points = WEX.FONTSIZE.value().real();
    }
    return setup;
}

Document ReportManager::endReport()
{
    Document document = report_->finish();
    if (!title_.empty())
        document.title = title_;
    // Runs after finish because the total is unknown until then. In a document of 5 pages, the
    // second is passed 5 and 2.
    for (int number = 0; Page & page : document.pages)
        CONTEOPAGINAS(page, static_cast<int>(document.pages.size()), ++number);
    return document;
}

void ReportManager::askPreview(Document document)
{
    PrintTarget target{.copies = static_cast<int>(WEX.NCOPIAS)};
    if (WEX.DESTINO == destination::pdf)
        target.pdfFile = WEX.TMPFILE;
    PrintPreviewClass preview(context, std::move(document), std::move(target));
    // The progress window takes no keys, so this is where a report answers the help key.
    preview.alert(keys::altFunction(11), "Alt+F11", "Esta ayuda", [&] { O_TRAERTF(preview, identity()); });
    preview.run();
}

} // namespace vorn
