/*
 * Turns the words of a command line into Options, or throws UsageError at the first thing it
 * cannot accept. parseOptions goes through the arguments once, from left to right, and valueOf
 * finds the member that an option fills. checkCombination waits until the end, so the order in
 * which options are typed does not matter to it.
 */
#include "host/options.h"

#include <fmt/core.h>

#include <map>

namespace vorn {
namespace {

// Returns the member itself, so that the caller can see whether it is already filled and then
// write to it.
std::string& valueOf(Options& options, const std::string& name)
{
    static const std::map<std::string, std::string Options::*> withValue{
        {"--db", &Options::db},
        {"--company", &Options::company},
        {"--user", &Options::user},
        {"--warehouse", &Options::warehouse},
        {"--load", &Options::load},
    };
    const auto found = withValue.find(name);
    if (found == withValue.end())
        throw UsageError(fmt::format("No existe la opción {}", name));
    return options.*found->second;
}

void checkCombination(const Options& options)
{
    if (!options.create && options.load.empty())
        return;
    if (options.db.empty())
        throw UsageError("--create y --load necesitan --db");
    if (!options.procedure.empty())
        throw UsageError("--create y --load no abren ningún procedimiento");
}

} // namespace

const std::string_view sessionOptionsHelp =
    R"(  --db LIBROS         Un archivo, o una dirección postgresql://usuario@servidor/base. Sin ella,
                      un archivo de su carpeta de datos que nace con la compañía de ejemplo.
  --company CÓDIGO    La compañía en que se trabaja; si falta, la primera.
  --user NOMBRE       Quién trabaja; si falta, ADMIN. En PostgreSQL es el rol que se conecta.
  --warehouse CÓDIGO  La bodega de los procesos de inventario; si no, la primera.
)";

Options parseOptions(const std::vector<std::string>& arguments)
{
    Options options;
    for (auto argument = arguments.begin(); argument != arguments.end(); ++argument) {
        if (*argument == "--help" || *argument == "-h") {
            options.help = true;
        } else if (*argument == "--create") {
            options.create = true;
        } else if (argument->starts_with('-')) {
            // --user=ANA splits into --user and ANA. Without an equals sign find gives npos, and
            // substr then takes the whole argument as the name.
            const std::size_t equals = argument->find('=');
            const std::string name = argument->substr(0, equals);
            std::string& value = valueOf(options, name);
            // Empty stands for not given, so a second --user is caught here before it replaces the
            // first.
            if (!value.empty())
                throw UsageError(fmt::format("{} está repetida", name));
            // The next argument is the value unless it begins with two dashes: --user --create
            // leaves the value empty and fails below.
            if (equals != std::string::npos)
                value = argument->substr(equals + 1);
            else if (argument + 1 != arguments.end() && !argument[1].starts_with("--"))
                value = *++argument;
            if (value.empty())
                throw UsageError(fmt::format("A {} le falta su valor", name));
        } else if (options.procedure.empty()) {
            options.procedure = *argument;
        } else {
            throw UsageError("Solo se puede nombrar un procedimiento");
        }
    }
    if (!options.help)
        checkCombination(options);
    return options;
}

} // namespace vorn
