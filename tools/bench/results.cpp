/*
 * Prints the benchmark's table and keeps the score of its limits. The public row methods pick a
 * figure of Cost and a text form for it, and `ratio` divides, formats and prints. `verdict` does
 * the counting as a side effect, so it must run exactly once for a limit, and `conclude` belongs
 * after the last row.
 */
#include "bench/results.h"

#include <fmt/core.h>

namespace vorn {
namespace {

using Text = std::string_view;

// Flushed, so that a long run shows how far it is and no child process inherits half a row.
void printRow(Text what, Text cost, Text base, Text ratio, Text limit, Text verdict)
{
    fmt::print(
        "| {:<62} | {:>9} | {:>9} | {:>6} | {:>7} | {:<5} |\n", what, cost, base, ratio, limit, verdict);
    std::fflush(stdout);
}

std::string timeText(double seconds)
{
    // So 0.25 becomes "250.0 ms" and 1.5 becomes "1.50 s".
    return seconds < 1 ? fmt::format("{:.1f} ms", seconds * 1000) : fmt::format("{:.2f} s", seconds);
}

std::string countText(double count)
{
    return fmt::format("{}", count);
}

std::string memoryText(double mebibytes)
{
    return fmt::format("{:.0f} MiB", mebibytes);
}

} // namespace

Results::Results()
{
    printRow("What", "Measured", "Against", "Ratio", "Limit", "Holds");
    printRow("---", "--:", "--:", "--:", "--:", "---");
}

void Results::heading(const std::string& text)
{
    printRow("**" + text + "**", "", "", "", "", "");
}

void Results::time(const std::string& what, const Comparison& costs, Limit limit)
{
    ratio(what, costs, &Cost::seconds, timeText, limit);
}

void Results::statements(const std::string& what, const Comparison& costs, Limit limit)
{
    ratio(what + ": statements", costs, &Cost::statements, countText, limit);
}

void Results::trips(const std::string& what, const Comparison& costs, Limit limit)
{
    ratio(what + ": round trips", costs, &Cost::trips, countText, limit);
}

void Results::memory(const std::string& what, const Comparison& costs, Limit limit)
{
    ratio(what + ": memory", costs, &Cost::mebibytes, memoryText, limit);
}

void Results::peakMemory(const std::string& what, const Cost& cost, double limit)
{
    // There is no base here, so the figure itself is held against the limit, and those two columns
    // stay empty.
    printRow(what + ": memory", memoryText(cost.mebibytes), "", "", memoryText(limit),
        verdict(cost.mebibytes, limit));
}

void Results::conclude() const
{
    fmt::print("\n{} of {} limits hold.\n", held_, limits_);
}

void Results::ratio(const std::string& what, const Comparison& costs, double Cost::*figure,
    std::string (*text)(double), Limit limit)
{
    // A base of 0 gives infinity, or NaN when the cost is 0 too. Neither is within a finite limit,
    // so such a row reads "NO".
    const double ratio = costs.cost.*figure / costs.base.*figure;
    // Without a limit both cells stay empty and `verdict` is not called, so the row does not count
    // in the conclusion.
    printRow(what, text(costs.cost.*figure), text(costs.base.*figure), fmt::format("{:.2f}", ratio),
        limit ? countText(*limit) : "", limit ? verdict(ratio, *limit) : "");
}

std::string Results::verdict(double figure, double limit)
{
    ++limits_;
    // A figure equal to its limit still holds.
    held_ += figure <= limit;
    return figure <= limit ? "yes" : "NO";
}

} // namespace vorn
