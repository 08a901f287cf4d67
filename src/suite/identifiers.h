// Row ids made from the clock.
#pragma once

#include "platform/runtime/date.h"

#include <functional>

namespace vorn {

class Context;
class FileManager;
class TextField;

// Now, or as little later as it takes for this process never to answer the same moment twice. Never waits.
Moment idMoment(const Clock& clock);

// Company, site, yyyymmdd and the clock without leading zeros: the ids of the journal's vouchers and lines.
std::string newSiteId(const Context& context);
// yyyymmdd and the clock in eight digits.
std::string newClockId(const Context& context);

// `add` makes new ids and adds rows with them, all or none. It runs again when another workstation has one.
void retryWhileIdsClash(const std::function<void()>& add);

using IdMaker = std::string (*)(const Context&);

// Adds the file's buffer as a row. Its column `id` gets a new value when it is blank, and again whenever
// another workstation turns out to have taken that one.
void addRowWithFreeId(const Context& context, FileManager& file, TextField& id, IdMaker newId = newSiteId);

} // namespace vorn
