// The print preview: a document's pages, to turn, enlarge and print.
#pragma once

#include "platform/classes/window_manager.h"

namespace vorn {

struct PrintTarget {
    int copies = 1;
    std::string pdfFile; // when given, it takes the place of the printer
};

// Completes once the pages have been printed, or written to a PDF where there is no printer. When they cannot
// be it says why and stays open, since the run that made them may be impossible to repeat.
class PrintPreviewClass : public WindowManager {
public:
    PrintPreviewClass(RuntimeContext& context, Document document, PrintTarget target = {});

private:
    struct Locals : Record {
        VORN_RECORD(Locals, "LOC");
        VORN_INTEGER(PAGINA);
        VORN_INTEGER(ZOOM);
    };

    Control layout() override;
    bool takeCompleted() override;
    bool offerPdf();
    void kill() override;

    void alertKeys();
    Control pageButton(std::string_view name, std::string text, int step);
    int pageCount() const;
    void turnTo(std::int64_t page);
    void stepZoom(int step);

    const std::shared_ptr<const Document> document_;
    const PrintTarget target_;
    Locals LOC;
};

} // namespace vorn
