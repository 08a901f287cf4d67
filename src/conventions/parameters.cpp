/*
 * Turns the stored text of a parameter into a switch, a number or a text, by way of read, which
 * asks LEERVSV at each call.
 */
#include "conventions/parameters.h"

#include "dictionary/context.h"
#include "platform/runtime/text.h"

namespace vorn {
namespace {

std::string read(Context& context, const Parameter& parameter)
{
    // A copy, because the parameters are constants and one kept per user needs a longer name.
    Setting setting = parameter.setting;
    const std::string usersOwn = setting.name + context.GLO.USUARIO;
    if (parameter.perUser)
        setting.name = usersOwn;
    return LEERVSV(context, setting);
}

} // namespace

// A numeric 2 is therefore off, while a text "s" is on just like "S".
bool isOn(Context& context, const Parameter& parameter)
{
    if (parameter.setting.type == SettingType::numeric)
        return toNumber(read(context, parameter)) == 1;
    return equalsIgnoringCase(textOf(context, parameter), "S");
}

int numberOf(Context& context, const Parameter& parameter)
{
    return static_cast<int>(Value(read(context, parameter)).integer());
}

std::string textOf(Context& context, const Parameter& parameter)
{
    return std::string(clip(left(read(context, parameter), parameter.width)));
}

} // namespace vorn
