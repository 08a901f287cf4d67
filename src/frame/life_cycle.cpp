/*
 * Holds which error and settings objects are in use and records the siblings started and stopped.
 * INIT may replace the module's own objects, and environment hands on whichever are in use at that
 * moment, so INIT has to come first.
 */
#include "frame/vorn1.h"

#include <QStandardPaths>

namespace vorn {
namespace {

constexpr std::string_view siblings[] = {
    "RUNO", "TQ48", "PABU0", "PABU1", "PABUC", "PABU2", "SEPU", "HOTAZ", "BEKSU", "RUNOZA"};

std::string settingsFile()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation).toStdString() +
        "/vorn/vorn1.INI";
}

} // namespace

Vorn1::Vorn1() : moduleSettings_(settingsFile()) {}

void Vorn1::INIT(ErrorClass* errors, IniClass* settings)
{
    // The loop below fills this list, so a filled list marks an earlier INIT.
    if (!siblingsStarted_.empty())
        return;
    if (errors)
        errorsInUse_ = errors;
    if (settings)
        settingsInUse_ = settings;
    // Siblings are recorded with the pointers as given, null included.
    for (const std::string_view name : siblings)
        siblingsStarted_.push_back({name, errors, settings});
}

void Vorn1::KILL()
{
    if (siblingsStopped_.empty())
        siblingsStopped_.assign(std::begin(siblings), std::end(siblings));
}

Environment Vorn1::environment(Connection& db, Screen& screen, Shell& shell, const Clock& clock) const
{
    return {db, screen, shell, clock, *errorsInUse_, *settingsInUse_, moduleTranslator_};
}

} // namespace vorn
