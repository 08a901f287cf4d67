#include "suite/settings.h"

#include "dictionary/context.h"
#include "platform/runtime/text.h"

namespace vorn {

std::string LEERVSV(Context& context, const Setting& setting)
{
    // Not through the buffer of VSV, over which a report may be running.
    const auto rows = context.db.query("SELECT DATO FROM VSV WHERE IDVARIABLE = ?", {clip(setting.name)});
    if (rows.empty())
        return std::string(setting.defaultValue);
    const std::string value = rows.front().front().text();
    return std::string(setting.type == SettingType::numeric ? trim(value) : clip(value));
}

} // namespace vorn
