// vorn-bench: times the real procedures, through their windows, on books of its own.
#include "bench/bench.h"

#include <QTemporaryDir>

#include <algorithm>

namespace vorn {
namespace {

// A group is chosen by its name on the command line. One that is not byDefault runs only in that
// way.
struct Group {
    std::string_view name;
    std::string_view description;
    void (*measure)(Bench&);
    bool byDefault = true;
};

constexpr Group groups[] = {
    {"journal", "saving a line, choosing a period", measureJournal},
    {"list", "a list of every line", measureLongList},
    {"inquiries", "each inquiry's first page and next row", measureInquiries},
    {"searches", "the searches that read a whole period", measureSearches},
    {"rebuilds", "rebuilding and totalling the year", measureRebuilds},
    {"runs", "bank balances, agreement news, inventory posting, distribution", measureRuns},
    {"engines", "saving a line and inventory posting on PostgreSQL against SQLite; with --db only",
        measureEngines},
    {"tenfold", "the rebuilds on ten times the large books; only when named", measureTenfoldRebuilds, false},
};

// With fewer, a month has too few vouchers to move about in.
constexpr int fewestLines = 1200;

struct Arguments {
    Bench::Settings settings;
    std::vector<Group> groups;
    bool help = false;
};

void printHelp()
{
    // Settings as they are by default, so that the help shows the sizes in use even after a change
    // to them.
    const Bench::Settings usual;
    fmt::print(
        R"(Usage: vorn-bench [--db postgresql://...] [--small LINES] [--large LINES] [--once] [GROUP...]

Makes books of {} and of {} lines, works the real windows on them, and prints what that cost.
The books are SQLite files under TMPDIR, or schemas of their own in that database, and are removed at the end.
It fails when a procedure does not do its work, not when one is slow.
Figures are medians, unless --once is given.

)",
        withCommas(usual.smallLines), withCommas(usual.largeLines));
    for (const Group& group : groups)
        fmt::print("  {:<11}{}\n", group.name, group.description);
}

int linesIn(const std::string& text)
{
    const std::int64_t lines = Value(text).integer();
    // Checked while still 64 bits wide, so that a number too large for an int is refused and not
    // cut down to some other size. The least, 1,200 lines, makes ten vouchers a month.
    if (lines < fewestLines || lines > 100'000'000)
        throw UsageError(fmt::format("books have from {} to 100000000 lines, not {}", fewestLines, text));
    return static_cast<int>(lines);
}

// Turns the words into settings and groups. Groups are measured in the order named, and one named
// twice is measured twice. An option that lacks its value, or a --db whose value is not a server's
// address, matches no branch and ends as a usage error.
Arguments parse(const std::vector<std::string>& words)
{
    Arguments arguments;
    for (auto word = words.begin(); word != words.end(); ++word) {
        const bool hasValue = word + 1 != words.end();
        const auto group = std::ranges::find(groups, *word, &Group::name);
        if (group != std::end(groups))
            arguments.groups.push_back(*group);
        else if (*word == "--db" && hasValue && isServerAddress(word[1]))
            arguments.settings.server = *++word;
        else if (*word == "--small" && hasValue)
            arguments.settings.smallLines = linesIn(*++word);
        else if (*word == "--large" && hasValue)
            arguments.settings.largeLines = linesIn(*++word);
        else if (*word == "--once")
            arguments.settings.rounds = arguments.settings.repeats = 1;
        else if (*word == "--help")
            arguments.help = true;
        else
            throw UsageError(fmt::format("cannot make sense of {}; see --help", describeLocation(*word)));
    }
    // Options alone choose no group, so --once by itself still runs all the usual ones.
    if (arguments.groups.empty())
        std::ranges::copy_if(groups, std::back_inserter(arguments.groups), &Group::byDefault);
    return arguments;
}

void run(const Arguments& arguments)
{
    // The procedures' run logs and reports go with the books.
    const QTemporaryDir folder;
    require(folder.isValid(), "a temporary folder");
    // Must come before any books are made, as their files go under TMPDIR.
    qputenv("TMPDIR", folder.path().toUtf8());

    // Declared after the folder and so destroyed before it: the books are gone by the time the
    // folder is removed.
    Bench bench(arguments.settings);
    for (const Group& group : arguments.groups)
        group.measure(bench);
    // Comes after the last group, when all the results are in.
    bench.results.conclude();
}

} // namespace
} // namespace vorn

int main(int argc, char** argv)
{
    using namespace vorn;
    try {
        const Arguments arguments = parse({argv + 1, argv + argc});
        arguments.help ? printHelp() : run(arguments);
        return 0;
    } catch (const std::exception& error) {
        fmt::print(stderr, "vorn-bench: {}\n", error.what());
        // The status is 2 for a command line that makes no sense and 1 for any other failure, such
        // as a procedure that did not do its work. The cast gives null for an error of another
        // type.
        return dynamic_cast<const UsageError*>(&error) ? 2 : 1;
    }
}
