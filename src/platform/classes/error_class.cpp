/*
 * Turns an error code into the Spanish text the user reads and shows it in a message box. The
 * wording is chosen by a switch over the codes, and the caller may add a detail of its own. A
 * failed connection is first sorted into one of two codes, depending on whether work may have been
 * kept.
 */
#include "platform/classes/error_class.h"

#include <fmt/core.h>

namespace vorn {
namespace {

std::string_view wording(ErrorMessage message)
{
    switch (message) {
    case ErrorMessage::readFailed:
        return "La base de datos rechazó la operación.";
    case ErrorMessage::writeFailed:
        return "No se pudo guardar. Nada ha cambiado; puede intentarlo de nuevo.";
    case ErrorMessage::duplicateKey:
        return "Ya existe un registro con esa llave.";
    case ErrorMessage::saveRefused:
        return "No se pudo guardar.";
    case ErrorMessage::tablesBusy:
        return "Otro usuario está escribiendo en los libros. Nada ha cambiado; inténtelo en un momento.";
    case ErrorMessage::connectionLost:
        return "Se perdió la conexión con la base de datos. El programa se conecta de nuevo en la próxima "
               "acción; compruebe si su último cambio quedó guardado.";
    case ErrorMessage::noConnection:
        return "No hay conexión con la base de datos. Inténtelo de nuevo cuando el servidor responda: el "
               "programa se conecta otra vez por sí mismo.";
    case ErrorMessage::fieldRequired:
        return "Falta un dato obligatorio.";
    case ErrorMessage::invalidEntry:
        return "El dato escrito no es válido.";
    case ErrorMessage::rowGone:
        return "Otro usuario cambió o borró este registro, que ya no pertenece a la lista.";
    case ErrorMessage::deleteNotAllowed:
        return "Este registro no se puede borrar.";
    }
    // Reached only by a value outside the enumeration; the message is then just the detail.
    return {};
}

} // namespace

ErrorMessage lostConnectionMessage(const SqlError& error)
{
    // When the error says nothing was kept, the user is told simply to try again; otherwise the
    // text asks them to check whether the last change was saved.
    return error.keptNothing() ? ErrorMessage::noConnection : ErrorMessage::connectionLost;
}

void ErrorClass::throwMessage(
    Screen& screen, std::string_view procedure, ErrorMessage message, std::string_view detail)
{
    // The detail follows after a blank line, and without one the wording stands alone. The
    // procedure's name becomes the caption.
    screen.message({.text = fmt::format("{}{}{}", wording(message), detail.empty() ? "" : "\n\n", detail),
        .caption = std::string(procedure),
        .icon = MessageIcon::exclamation});
}

} // namespace vorn
