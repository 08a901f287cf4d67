// The public face of libvorn1: its life cycle, its application objects and its exported procedures.
#pragma once

#include "dictionary/context.h"
#include "platform/classes/error_class.h"
#include "platform/classes/ini_class.h"
#include "platform/classes/translator_class.h"

#include <any>

namespace vorn {

// A sibling library that has been started, and the objects that it was given.
struct Sibling {
    std::string_view name;
    const ErrorClass* errors = nullptr;
    const IniClass* settings = nullptr;
};

// Constructing it loads the library and destroying it unloads it. A host calls INIT and KILL from one thread,
// while no procedure runs.
class Vorn1 {
public:
    Vorn1();
    Vorn1(const Vorn1&) = delete;
    Vorn1& operator=(const Vorn1&) = delete;

    // The host's objects, which must outlive the library, replace its own; either may be null. Only the
    // first call counts.
    void INIT(ErrorClass* errors, IniClass* settings);
    // Only the first call counts. The library's own objects stay usable until it is unloaded.
    void KILL();

    // What a context is made from. Every table of that context reports to the error object in use.
    Environment environment(Connection& db, Screen& screen, Shell& shell, const Clock& clock) const;
    ErrorClass& errorsInUse() const { return *errorsInUse_; }
    IniClass& settingsInUse() const { return *settingsInUse_; }

    // The siblings' services are linked in and keep all their state in the context, so starting or stopping
    // one is a matter of record. Both lists are in the order of the calls.
    const std::vector<Sibling>& siblingsStarted() const { return siblingsStarted_; }
    const std::vector<std::string_view>& siblingsStopped() const { return siblingsStopped_; }

private:
    ErrorClass moduleErrors_;
    IniClass moduleSettings_;
    TranslatorClass moduleTranslator_;
    ErrorClass* errorsInUse_ = &moduleErrors_;
    IniClass* settingsInUse_ = &moduleSettings_;
    std::vector<Sibling> siblingsStarted_;
    std::vector<std::string_view> siblingsStopped_;
};

struct Export {
    std::string_view name; // BrwMCP
    // Runs the procedure with its arguments, if it takes any, left empty.
    std::function<Response(Context&)> run;
    std::any address;

    // The name under which rights to it are granted: Vorn1:BrwMCP.
    std::string identity() const;

    // The procedure itself, for a caller that has arguments for it; null when that is not its signature.
    template <class Signature>
    Signature* as() const
    {
        const auto* const found = std::any_cast<Signature*>(&address);
        return found ? *found : nullptr;
    }
};

const std::vector<Export>& exports();
// By its name in any case, with or without "VORN1:" before it; null when there is none.
const Export* findExport(std::string_view name);

} // namespace vorn
