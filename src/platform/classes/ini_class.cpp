/*
 * Reads and writes named strings in the sections of an INI file. Each call opens its own Section
 * on the path, so calls share no settings object, and names are percent-encoded on the way in and
 * decoded by names on the way out.
 */
#include "platform/classes/ini_class.h"

#include <QSettings>
#include <QUrl>

namespace vorn {
namespace {

// QSettings takes slashes for nested groups, and users put them into the names they choose.
QString encoded(const std::string& name)
{
    // Spaces and colons stay readable, while a slash is escaped: "Ventas/Norte" becomes
    // "Ventas%2FNorte". A percent sign is escaped as well, so decoding gives back the exact name.
    return QString::fromLatin1(QUrl::toPercentEncoding(QString::fromStdString(name), " :"));
}

class Section : public QSettings {
public:
    Section(const std::string& path, const std::string& section)
        : QSettings(QString::fromStdString(path), IniFormat)
    {
        beginGroup(encoded(section));
    }

    bool save()
    {
        // QSettings would otherwise write later, when a failure could no longer be answered to the
        // caller.
        sync();
        return status() == NoError;
    }
};

} // namespace

std::string IniClass::fetch(
    const std::string& section, const std::string& name, const std::string& fallback) const
{
    return Section(path_, section)
        .value(encoded(name), QString::fromStdString(fallback))
        .toString()
        .toStdString();
}

std::vector<std::string> IniClass::names(const std::string& section) const
{
    std::vector<std::string> names;
    for (const QString& key : Section(path_, section).childKeys())
        names.push_back(QUrl::fromPercentEncoding(key.toUtf8()).toStdString());
    return names;
}

bool IniClass::update(const std::string& section, const std::string& name, const std::string& value)
{
    Section settings(path_, section);
    settings.setValue(encoded(name), QString::fromStdString(value));
    return settings.save();
}

bool IniClass::remove(const std::string& section, const std::string& name)
{
    Section settings(path_, section);
    settings.remove(encoded(name));
    return settings.save();
}

} // namespace vorn
