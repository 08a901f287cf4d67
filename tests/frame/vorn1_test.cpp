/*
 * Tests the library's life cycle, in which INIT adopts the host's objects and starts the siblings
 * and KILL stops them, and the search for exported procedures by name and signature.
 */
#include "frame/vorn1.h"

#include "journal/procedures.h"
#include "platform/runtime/text.h"

#include <gmock/gmock.h>

namespace vorn {
namespace {

using namespace testing;

const std::vector<std::string_view> siblingsInOrder = {
    "RUNO", "TQ48", "PABU0", "PABU1", "PABUC", "PABU2", "SEPU", "HOTAZ", "BEKSU", "RUNOZA"};

TEST(LifeCycle, TheFirstInitTakesOverTheHostsObjectsAndPassesThemOnAsReceived)
{
    ErrorClass hostErrors;
    IniClass hostSettings("host.ini");
    const std::pair<ErrorClass*, IniClass*> cases[] = {
        {nullptr, nullptr}, {nullptr, &hostSettings}, {&hostErrors, nullptr}, {&hostErrors, &hostSettings}};

    for (const auto& [errors, settings] : cases) {
        Vorn1 library;
        // Noted before INIT, to recognise the library's own objects where the host passes null.
        const ErrorClass* const ownErrors = &library.errorsInUse();
        const IniClass* const ownSettings = &library.settingsInUse();
        EXPECT_THAT(ownSettings->path(), EndsWith("/vorn1.INI"));

        library.INIT(errors, settings);
        ErrorClass lateErrors;
        IniClass lateSettings("late.ini");
        // A second INIT must change nothing: neither the objects in use nor the list of siblings
        // started.
        library.INIT(&lateErrors, &lateSettings);

        EXPECT_EQ(&library.errorsInUse(), errors ? errors : ownErrors);
        EXPECT_EQ(&library.settingsInUse(), settings ? settings : ownSettings);
        std::vector<Matcher<Sibling>> expected;
        for (const std::string_view name : siblingsInOrder)
            expected.push_back(FieldsAre(name, errors, settings));
        // Siblings get the host's pointers as received, so null stays null even though the library
        // then uses its own object.
        EXPECT_THAT(library.siblingsStarted(), ElementsAreArray(expected));
    }
}

TEST(LifeCycle, KillStopsTheSiblingsOnceEvenWithoutInit)
{
    Vorn1 library;
    library.KILL();
    library.KILL();
    // A second KILL would list the siblings twice if it stopped them again.
    EXPECT_EQ(library.siblingsStopped(), siblingsInOrder);
}

TEST(Exports, AreFoundInAnyCaseWithOrWithoutThePrefix)
{
    for (const Export& procedure : exports()) {
        EXPECT_EQ(findExport(procedure.name), &procedure);
        EXPECT_EQ(findExport("VORN1:" + upper(procedure.name)), &procedure);
    }
    // Neither part of a name nor another library's prefix will do.
    for (const char* name : {"", "VORN1:", "Brw", "PABU0:SLCCPCG"})
        EXPECT_EQ(findExport(name), nullptr) << name;
}

TEST(Exports, HandOverTheProcedureOnlyUnderItsOwnSignature)
{
    const Export& procedure = *findExport("VORN1:BRWVCT");
    EXPECT_EQ(procedure.as<Response(Context&)>(), &BrwVCT);
    // A different signature gives null rather than a pointer that would be called wrongly.
    EXPECT_EQ(procedure.as<Response(Context&, int)>(), nullptr);
    EXPECT_EQ(procedure.identity(), "Vorn1:BrwVCT");
}

} // namespace
} // namespace vorn
