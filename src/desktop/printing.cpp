/*
 * Sets up a printer from the document's layout, lets the user adjust it in the system's dialog,
 * and paints the chosen pages, turning each outcome into a PrintResult.
 */
#include "desktop/printing.h"

#include "platform/runtime/page_devices.h"

#include <QGuiApplication>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>

namespace vorn {

PrintResult printDocument(const Document& document, int copies, QWidget* parent)
{
    if (QGuiApplication::platformName() == "offscreen" || QPrinterInfo::availablePrinterNames().isEmpty())
        return PrintResult::noPrinter;

    const int pageCount = static_cast<int>(document.pages.size());
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(QString::fromStdString(document.title));
    printer.setFullPage(true);
    printer.setPageSize(pageLayout(document).pageSize());
    printer.setPageOrientation(pageLayout(document).orientation());
    printer.setCopyCount(copies);

    QPrintDialog dialog(&printer, parent);
    dialog.setMinMax(1, pageCount);
    if (dialog.exec() != QDialog::Accepted)
        return PrintResult::cancelled;

    const int first = std::clamp(printer.fromPage(), 1, pageCount);
    // The dialog leaves both ends at 0 when no range was chosen, which here means the whole
    // document. Of 5 pages, 0 to 0 gives 1 to 5, and 3 to 9 gives 3 to 5.
    const int last = printer.toPage() ? std::clamp(printer.toPage(), first, pageCount) : pageCount;
    const bool sent = paintPages(printer, document, first, last) && printer.printerState() != QPrinter::Error;
    return sent ? PrintResult::printed : PrintResult::failed;
}

} // namespace vorn
