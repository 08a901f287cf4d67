/*
 * Shows a window's help as a list with two columns: first the topics that the window itself
 * supplies, then the keys common to all windows. The subject is only read, while the help runs as
 * a window of its own until it is closed.
 */
#include "suite/help.h"

#include "platform/classes/list_box.h"

namespace vorn {
namespace {

// Added after the topics of each window, in this order.
constexpr std::pair<const char*, const char*> commonKeys[] = {
    {"Tab, Mayús+Tab", "Campo siguiente, campo anterior"},
    {"Intro", "Aceptar; en una lista, elegir o cambiar la fila"},
    {"Esc", "Cancelar o salir"},
    {"Alt+letra", "Ir a lo que tiene esa letra subrayada"},
    {"F4", "Lista o calendario del campo"},
    {"Ctrl+'", "Repetir el dato del último registro guardado"},
    {"Ctrl+AvPág, Ctrl+RePág", "Pestaña siguiente, pestaña anterior"},
    {"Insert, Supr", "En una lista, insertar o borrar"},
    {"Letras y números", "En una lista, buscar la fila que empieza así"},
};

class HelpWindow : public WindowManager {
public:
    HelpWindow(const WindowManager& subject, std::string identity)
        : WindowManager(subject.runtime(), "O_TRAERTF"), subject_(subject), identity_(std::move(identity))
    {
    }

private:
    Control layout() override
    {
        std::vector<ListRow> rows;
        for (const auto& [topic, explanation] : subject_.helpTopics())
            rows.push_back({{topic, explanation}});
        for (const auto& [key, purpose] : commonKeys)
            rows.push_back({{key, purpose}});
        // The list is filled before the window that shows it is described.
        topics_.fill(std::move(rows));

        return window("Ayuda de " + identity_,
            topics_.list("?LIST", {{"Campo o tecla", "", "@s30"}, {"Para qué sirve", "", "@s70"}}),
            buttons(closeButton().prominent()));
    }

    // A reference is enough, since the help closes before O_TRAERTF() returns to its caller.
    const WindowManager& subject_;
    const std::string identity_;
    QueueList topics_;
};

} // namespace

void O_TRAERTF(const WindowManager& window)
{
    O_TRAERTF(window, window.identity());
}

// The identity appears in the title, while the topics still come from the window that is passed.
void O_TRAERTF(const WindowManager& window, const std::string& identity)
{
    HelpWindow(window, identity).run();
}

} // namespace vorn
