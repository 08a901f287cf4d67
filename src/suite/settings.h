// The installation's named settings, kept in VSV.
#pragma once

#include <string>
#include <string_view>

namespace vorn {

class Context;

// What the settings maintenance calls "Numerica" and "Alfanumerica".
enum class SettingType { numeric, alphanumeric };

struct Setting {
    std::string_view name;
    std::string_view description;
    SettingType type;
    std::string_view defaultValue;
};

// The installation's value, even a blank one, or the default when it has none. Never writes.
std::string LEERVSV(Context& context, const Setting& setting);

} // namespace vorn
