/*
 * Asks where a report goes and how it looks. The dialog works on its own copy of the context's
 * WEX, fills the blanks with defaults and checks entries as they are made. O_GETDEV copies the
 * record back when the user accepts; otherwise it only blanks PROCESO, by which a caller can tell
 * that the report was cancelled.
 */
#include "suite/report_output.h"

#include "dictionary/context.h"
#include "platform/classes/window_manager.h"
#include "platform/runtime/output_file.h"

#include <filesystem>

namespace vorn {
namespace {

class DestinationDialog : public WindowManager {
public:
    explicit DestinationDialog(Context& context) : WindowManager(context, "O_GETDEV"), WEX(context.WEX)
    {
        // Only blank fields are filled, so choices already in the context's record are offered
        // again.
        const auto byDefault = [](Field& field, const Value& value) {
            field.set(field.blank() ? value : field);
        };
        // The destination comes before the file, because proposedFile reads it to decide on the
        // extension.
        byDefault(WEX.DESTINO, destination::printer);
        byDefault(WEX.TMPFILE, proposedFile());
        byDefault(WEX.GENPRINT, "PDF");
        byDefault(WEX.NCOPIAS, 1);
        byDefault(WEX.TYPEFACE, "Arial");
        byDefault(WEX.FONTSIZE, 9);
    }

    // A copy, so that cancelling changes nothing.
    WEXRecord WEX;

private:
    Control layout() override
    {
        using namespace destination;
        return window("Destino del Reporte",
            group("Salida", dropList(WEX.DESTINO, "&Destino :", {printer, pdf, text, metafiles, mail}).onAccept([this] { followDestination(); }),
                entry(WEX.TMPFILE, "A&rchivo :")
                    .tip("Carpeta y nombre del archivo. Salvo en Disco, se le añade la extensión")
                    .enabledWhen([this] { return WEX.DESTINO != printer; })
                    .required()
                    .check([this] { return folderExists(); }),
                spin(WEX.NCOPIAS, "Co&pias :", "@n2").check(within(WEX.NCOPIAS, 1, 99))),
            group("Página", entry(WEX.LOGO, "&Logo :").tip("Archivo de imagen para el encabezado"),
                checkBox(WEX.LANDSCAPE, "&Horizontal"), checkBox(WEX.SLCFONT, "Usar otra &fuente"),
                fontChoice().enabledWhen([this] { return !WEX.SLCFONT.blank(); })),
            buttons(okButton(), cancelButton()));
    }

    // The PDF takes the name as it stands; the other files add their extensions to it.
    std::string proposedFile() const { return baseName_ + (WEX.DESTINO == destination::pdf ? ".pdf" : ""); }

    // Renames the file only while it is still one of the two proposals; a name the user typed
    // stays. Going from PDF to text turns "Reporte.pdf" into "Reporte", and going back restores
    // it.
    void followDestination()
    {
        if (WEX.TMPFILE == baseName_ || WEX.TMPFILE == baseName_ + ".pdf")
            WEX.TMPFILE = proposedFile();
    }

    Control fontChoice()
    {
        // Styles are numbers that add up, so bold italic is the sum of both. Colours carry red in
        // the high byte and blue in the low one.
        return column(row(dropList(WEX.TYPEFACE, "F&uente :", {"Arial", "Times New Roman", "Courier New"}),
                          spin(WEX.FONTSIZE, "&Tamaño :", "@n2").check(within(WEX.FONTSIZE, 5, 16))),
            row(dropList(WEX.FONTSTYLE, "&Estilo :",
                    {{"Normal", 0}, {"Negrita", boldStyle}, {"Cursiva", italicStyle},
                        {"Negrita cursiva", boldStyle + italicStyle}}),
                dropList(WEX.FONTCOLOR, "C&olor :",
                    {{"Negro", 0}, {"Azul", 0x000080}, {"Verde", 0x006400}, {"Rojo", 0xA00000},
                        {"Gris", 0x505050}})));
    }

    // The predicate keeps a reference to the field and runs later, so the field must belong to
    // this dialog and not be a temporary. Both limits are allowed: for 5 to 16, 16 passes and 17
    // brings the message.
    Predicate within(const IntegerField& field, int least, int most) const
    {
        return [this, &field, least, most] {
            const bool inRange = field >= least && field <= most;
            if (!inRange)
                throwMessage(
                    ErrorMessage::invalidEntry, fmt::format("Escriba un número entre {} y {}.", least, most));
            return inRange;
        };
    }

    // Better said now than after a run that posts.
    bool folderExists() const
    {
        // A bare file name has no parent folder and is accepted as it stands.
        const std::filesystem::path folder = std::filesystem::path(WEX.TMPFILE.text()).parent_path();
        // The form with an error code does not throw; a folder that cannot be examined counts as
        // missing.
        if (std::error_code unreadable; folder.empty() || is_directory(folder, unreadable))
            return true;
        throwMessage(ErrorMessage::invalidEntry, "No existe la carpeta " + folder.string());
        return false;
    }

    // Kept apart from TMPFILE so that followDestination can recognise an untouched proposal.
    const std::string baseName_ = documentsFolder() + "Reporte";
};

} // namespace

void O_GETDEV(Context& context)
{
    DestinationDialog dialog(context);
    // Any other response leaves the user's earlier settings in the context as they were.
    if (dialog.run() == Response::completed)
        context.WEX = dialog.WEX;
    else
        context.WEX.PROCESO.clear();
}

} // namespace vorn
