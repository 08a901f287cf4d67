/*
 * Shows the window in which the user picks a format and a file name, and exports the table or
 * previews it. The table of formats ties each name to its extension and its writer, and the window
 * looks up the current choice there each time it needs one. Accepting either writes the file,
 * after asking before it replaces one, or opens the preview, and then leaves the window open.
 */
#include "suite/export_window.h"

#include "dictionary/context.h"
#include "platform/classes/print_preview_class.h"
#include "platform/runtime/document.h"
#include "platform/runtime/output_file.h"

#include <algorithm>
#include <filesystem>

namespace vorn {
namespace {

struct Format {
    const char* name;
    std::string_view extension;
    void (*write)(const ExportTable&, const std::string&); // none for the preview
};

// The order is that of the drop list. Names must fit the five characters of FORMATO, or format()
// would not find them again. Extensions keep their dot, as std::filesystem reports them.
constexpr Format formats[] = {
    {"HTML", ".html", writeHtml},
    {"EXCEL", ".xlsx", writeSpreadsheet},
    {"WORD", ".rtf", writeRichText},
    {"ASCII", ".csv", writeCsv},
    {"XML", ".xml", writeXml},
    {"PRT", "", nullptr},
};

class ExportWindow : public WindowManager {
public:
    ExportWindow(Context& context, const ExportTable& table, const std::string& name)
        : WindowManager(context, "WINEXPEXCEL"), table_(table), company_(context.GLO.EMPRESA)
    {
        // Must be set before the file name, which takes its extension from the format chosen here.
        LOC.FORMATO = "EXCEL";
        LOC.ARCHIVO = documentsFolder() + name + format().extension.data();
        LOC.ESTADO = fmt::format("Filas por exportar: {}", table.rows.size());
    }

private:
    struct Locals : Record {
        VORN_RECORD(Locals, "LOC");
        VORN_TEXT(FORMATO, 5);
        VORN_TEXT(ARCHIVO, 4096);
        VORN_TEXT(ESTADO, 60);
    };

    Control layout() override
    {
        std::vector<Item> names;
        for (const Format& offered : formats)
            names.emplace_back(offered.name);
        return window("Exportar " + table_.title,
            dropList(LOC.FORMATO, "&Formato :", names).named("?FORMATO").onAccept([this] { followFormat(); }),
            entry(LOC.ARCHIVO, "A&rchivo :").named("?ARCHIVO").required().enabledWhen([this] { return format().write != nullptr;
            }),
            display(LOC.ESTADO, {}, "@s60"), buttons(okButton("&Exportar"), closeButton()));
    }

    // The window stays open, for another format.
    bool takeCompleted() override
    {
        if (format().write)
            exportToFile();
        else
            PrintPreviewClass(runtime(), printedPages(table_, company_)).run();
        return false;
    }

    // Relies on FORMATO holding one of the offered names, as it does from the constructor on,
    // since the list offers no others.
    const Format& format() const { return *std::ranges::find(formats, LOC.FORMATO.text(), &Format::name); }

    // An extension of the user's own is left alone.
    void followFormat()
    {
        // With WORD chosen, lista.xlsx becomes lista.rtf and lista.old stays. A name without
        // extension counts as ours too, because it matches the empty one of the preview, and so
        // lista becomes lista.rtf. The preview itself changes nothing.
        std::filesystem::path file = LOC.ARCHIVO.text();
        const bool ours = std::ranges::count(formats, file.extension().string(), &Format::extension) > 0;
        if (ours && file.has_filename() && format().write)
            LOC.ARCHIVO = file.replace_extension(format().extension).string();
    }

    void exportToFile()
    {
        LOC.ESTADO.clear();
        // Completes the name before the check below, so that the question is about the file that
        // will really be written.
        if (!std::filesystem::path(LOC.ARCHIVO.text()).has_extension())
            followFormat();
        // With an error code exists() does not throw. A path that cannot be examined counts as
        // absent, and the writer then reports what is wrong with it.
        if (std::error_code unreadable;
            std::filesystem::exists(LOC.ARCHIVO.text(), unreadable) && !mayReplace())
            return;
        try {
            format().write(table_, LOC.ARCHIVO);
            LOC.ESTADO = fmt::format("Archivo generado. Filas exportadas: {}", table_.rows.size());
        } catch (const OutputError& error) {
            // The failure is shown at the file's field and the window goes on, so the user can try
            // another name.
            refuseField(control("?ARCHIVO"), error.what(), "Exportar", MessageIcon::exclamation);
        }
    }

    bool mayReplace() const
    {
        return Button::yes ==
            runtime().screen.message({"El archivo " + LOC.ARCHIVO + " ya existe.\n¿Desea reemplazarlo?",
                "Exportar", MessageIcon::question, {Button::yes, Button::no}, Button::no});
    }

    // Held by reference: the caller's table must outlive the window, which it does because
    // WINEXPEXCEL() returns after run().
    const ExportTable& table_;
    const std::string company_;
    Locals LOC;
};

} // namespace

void WINEXPEXCEL(Context& context, const ExportTable& table, const std::string& name)
{
    ExportWindow(context, table, name).run();
}

} // namespace vorn
