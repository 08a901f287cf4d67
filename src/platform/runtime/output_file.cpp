/*
 * Writes whole files by way of a temporary one and puts failures into words for the user.
 */
#include "platform/runtime/output_file.h"

#include <QDir>
#include <QSaveFile>
#include <QStandardPaths>

namespace vorn {

OutputError::OutputError(const std::string& path, const std::string& reason)
    : std::runtime_error("No se pudo escribir el archivo " + path + "\n" + reason)
{
}

std::string reasonOf(std::error_code error)
{
    // Codes of these two categories are the system's own error numbers, which Qt can put into
    // words; another category has to explain itself.
    if (error.category() != std::generic_category() && error.category() != std::system_category())
        return error.message();
    return qt_error_string(error.value()).toStdString();
}

void writeFile(const std::string& path, std::string_view contents)
{
    QSaveFile file(QString::fromStdString(path));
    const auto size = std::ssize(contents);
    // Only commit replaces the old file; after a failure before it, QSaveFile drops what was
    // written.
    if (!file.open(QIODevice::WriteOnly) || file.write(contents.data(), size) != size || !file.commit())
        throw OutputError(path, file.errorString().toStdString());
}

std::string documentsFolder()
{
    const QDir documents(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
    return (documents.exists() ? documents.path() : QDir::homePath()).toStdString() + '/';
}

} // namespace vorn
