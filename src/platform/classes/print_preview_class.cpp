/*
 * Shows a document's pages in a window and sends them to the printer or to a PDF file. Keys,
 * buttons and the page entry all meet in turnTo, which keeps LOC.PAGINA within the document, and
 * the drawing takes page and zoom from LOC. Completing the window runs takeCompleted, which writes
 * the PDF the target names or else prints, and falls back on PdfFileWindow when there is no
 * printer. The zoom is read from the settings at the start and stored again in kill.
 */
#include "platform/classes/print_preview_class.h"

#include "platform/classes/ini_class.h"
#include "platform/classes/keys.h"
#include "platform/runtime/output_file.h"
#include "platform/runtime/page_devices.h"

#include <algorithm>
#include <filesystem>

namespace vorn {
namespace {

// Must stay in ascending order, because stepZoom searches it with lower_bound.
constexpr int zooms[] = {50, 75, 100, 125, 150, 200, 300};
constexpr const char* settingsSection = "Vista Previa";

std::vector<Item> zoomItems()
{
    std::vector<Item> items;
    for (const int zoom : zooms)
        items.emplace_back(fmt::format("{} %", zoom), zoom);
    return items;
}

// Asks where the pages go, and writes them there as often as the printer would have printed them.
class PdfFileWindow : public WindowManager {
public:
    // The document is held by reference, so it must outlive the window.
    PdfFileWindow(RuntimeContext& context, const Document& document, int copies)
        : WindowManager(context, "PdfFileWindow"), document_(document), copies_(copies)
    {
        std::string name = document.title.empty() ? "Reporte" : document.title;
        // A slash in the title would be taken for a folder: "Ventas 01/05" is proposed as "Ventas
        // 01-05.pdf".
        std::ranges::replace(name, '/', '-');
        LOC.ARCHIVO = documentsFolder() + name + ".pdf";
    }

    std::string file() const { return LOC.ARCHIVO; }

private:
    struct Locals : Record {
        VORN_RECORD(Locals, "LOC");
        VORN_TEXT(ARCHIVO, 4096);
    };

    Control layout() override
    {
        return window("Guardar en PDF", entry(LOC.ARCHIVO, "A&rchivo :", "@s60").named("?ARCHIVO").required(),
            buttons(okButton("&Guardar"), cancelButton()));
    }

    bool takeCompleted() override
    {
        // The error_code form does not throw. A path that cannot be examined counts as absent, and
        // writePdf then reports what is wrong with it.
        if (std::error_code unreadable; std::filesystem::exists(file(), unreadable) && !mayReplace())
            return false;
        try {
            writePdf(document_, file(), copies_);
            return true;
        } catch (const OutputError& error) {
            // The refusal is tied to the file entry and the window stays open, so another name can
            // be tried.
            refuseField(control("?ARCHIVO"), error.what(), "Guardar en PDF", MessageIcon::exclamation);
            return false;
        }
    }

    bool mayReplace() const
    {
        // No is the default button, so that replacing a file takes a deliberate choice.
        return Button::yes ==
            runtime().screen.message({"El archivo " + file() + " ya existe.\n¿Desea reemplazarlo?",
                "Guardar en PDF", MessageIcon::question, {Button::yes, Button::no}, Button::no});
    }

    const Document& document_;
    const int copies_;
    Locals LOC;
};

} // namespace

PrintPreviewClass::PrintPreviewClass(RuntimeContext& context, Document document, PrintTarget target)
    : WindowManager(context, "PrintPreviewClass"), document_(std::make_shared<Document>(std::move(document))),
      target_(std::move(target))
{
    LOC.PAGINA = 1;
    LOC.ZOOM.set(context.settings.fetch(settingsSection, "Zoom", "100"));
    // A step of 0 brings a stored zoom that is not in the list to one that is.
    stepZoom(0);
    alertKeys();
}

Control PrintPreviewClass::layout()
{
    const auto drawPages = [this](ControlState& state) {
        state.document = document_;
        // Pages are counted from 0 in the control and from 1 in LOC.PAGINA, so one is taken off
        // here and added again when the control reports a page.
        state.value = static_cast<int>(LOC.PAGINA - 1);
        state.zoom = static_cast<int>(LOC.ZOOM);
    };
    // The page entry writes LOC.PAGINA before turnTo sees it, so turnTo is called with the field's
    // own value just to bring it into range: 99 typed in a document of 12 pages becomes 12.
    return window("Vista Previa - " + document_->title,
        row(pageButton("?Previous", "&Anterior", -1), pageButton("?Next", "Si&guiente", 1),
            entry(LOC.PAGINA, "&Página :", "@n6").onAccept([this] { turnTo(LOC.PAGINA); }),
            label(fmt::format("de {}", pageCount())).named("?PageCount"), spacer(),
            dropList(LOC.ZOOM, "&Zoom :", zoomItems())),
        Control(ControlKind::pages).named("?Pages").first().stretch(1).drawnBy(drawPages).onAccept([this] { turnTo(control("?Pages").value().integer() + 1);
        }),
        buttons(button("?Print", "&Imprimir").as(Role::ok).key(keys::control("P"), "Ctrl+P"), closeButton()));
}

// The button is enabled only while its step leads to an existing page. In a document of 3 pages,
// "Siguiente" works on page 2 and is disabled on page 3. Focus moves to the pages after each
// press, so it does not stay on a button that has just been disabled.
Control PrintPreviewClass::pageButton(std::string_view name, std::string text, int step)
{
    return button(name, std::move(text), [this, step] {
        turnTo(LOC.PAGINA + step);
        select(control("?Pages"));
    }).enabledWhen([this, step] { return LOC.PAGINA + step >= 1 && LOC.PAGINA + step <= pageCount(); });
}

void PrintPreviewClass::alertKeys()
{
    using enum Keystroke::Code;
    // These need no condition of their own, as turnTo and stepZoom stop at the ends.
    alert({pageUp}, "RePág", "Página anterior", [this] { turnTo(LOC.PAGINA - 1); });
    alert({pageDown}, "AvPág", "Página siguiente", [this] { turnTo(LOC.PAGINA + 1); });
    alert({home}, "Inicio", "Primera página", [this] { turnTo(1); });
    alert({end}, "Fin", "Última página", [this] { turnTo(pageCount()); });
    alert({character, "+"}, "+", "Acercar", [this] { stepZoom(1); });
    alert({character, "-"}, "-", "Alejar", [this] { stepZoom(-1); });
}

int PrintPreviewClass::pageCount() const
{
    return static_cast<int>(document_->pages.size());
}

void PrintPreviewClass::turnTo(std::int64_t page)
{
    LOC.PAGINA = std::clamp<std::int64_t>(page, 1, pageCount());
}

void PrintPreviewClass::stepZoom(int step)
{
    // Finds the first zoom not below the present one. From 100, at index 2, a step of 1 gives 125;
    // a value of 110 finds 125, at index 3, and a step of 0 settles there. A value above 300 finds
    // the end of the list and is clamped to 300.
    const auto present = std::ranges::lower_bound(zooms, LOC.ZOOM.value().integer()) - zooms;
    LOC.ZOOM = zooms[std::clamp<std::ptrdiff_t>(present + step, 0, std::ssize(zooms) - 1)];
}

bool PrintPreviewClass::takeCompleted()
{
    // Answering false keeps the preview open with its pages, so the user can try again.
    const auto refuse = [this](std::string reason) {
        message(std::move(reason), "No se pudo imprimir", MessageIcon::exclamation);
        return false;
    };
    // A file named by the target replaces the printer altogether, and a failure to write it does
    // not fall back on printing.
    if (!target_.pdfFile.empty()) {
        try {
            writePdf(*document_, target_.pdfFile, target_.copies);
            return true;
        } catch (const OutputError& error) {
            return refuse(error.what());
        }
    }

    const PrintResult result = runtime().screen.print(document_, target_.copies);
    if (result == PrintResult::noPrinter)
        return offerPdf();
    if (result == PrintResult::failed)
        return refuse("La impresora no recibió todas las páginas.");
    // Any other result leaves the preview open without a message.
    return result == PrintResult::printed;
}

// A machine without a printer can still hand the pages on.
bool PrintPreviewClass::offerPdf()
{
    const Button answer = runtime().screen.message(
        {"No hay ninguna impresora instalada.\n¿Desea guardar las páginas en un archivo PDF?", "Imprimir",
            MessageIcon::question, {Button::yes, Button::no}});
    if (answer != Button::yes)
        return false;
    // Works on the preview's own document, which stays alive while the nested window runs, and
    // writes as many copies as were meant for the printer.
    PdfFileWindow saving(runtime(), *document_, target_.copies);
    if (saving.run() != Response::completed)
        return false;
    message("Las páginas quedaron en " + saving.file(), "Imprimir", MessageIcon::information);
    // Pages saved to a file count as printed, so the preview completes.
    return true;
}

void PrintPreviewClass::kill()
{
    // A zoom that cannot be remembered is not worth a message.
    std::ignore = runtime().settings.update(settingsSection, "Zoom", LOC.ZOOM.value().text());
    WindowManager::kill();
}

} // namespace vorn
