/*
 * Measures what an action costs by running it in a forked child, which sends its figures back
 * through a pipe as the raw bytes of one Cost. `measure` builds a Desk in the child, lets the
 * story act at it and reduces the recorded timings to one Cost; `prepare` uses the same kind of
 * child to change books and drops the figures. The connections that a Desk supplies share two
 * counters with it, which `timed` resets before the action and reads after it. What a story
 * assigns to captured variables stays in the child and never reaches the caller.
 */
#include "bench/measuring.h"

#include "support/watched_connection.h"

#include <QCoreApplication>

#include <algorithm>
#include <filesystem>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace vorn {
namespace {

class CountedConnection : public WatchedConnection {
public:
    // The base class is initialised before the members, so `*real` is still valid there, and only
    // afterwards does `owned_` take the pointer over.
    CountedConnection(std::unique_ptr<Connection> real, std::atomic<int>& statements, std::atomic<int>& trips)
        : WatchedConnection(*real), owned_(std::move(real)), statements_(statements)
    {
        watch = [&statements, &trips](auto&&...) {
            ++statements;
            ++trips;
        };
    }

    void executeMany(std::string_view statement, const std::vector<Parameters>& batch) override
    {
        // The hook counts a batch as one statement, so the rest of its rows are added here: 500
        // rows add 499. The lower bound keeps an empty batch from subtracting one.
        statements_ += std::max<int>(std::ssize(batch) - 1, 0);
        WatchedConnection::executeMany(statement, batch);
    }

    void executeEach(std::string_view statement, std::size_t count, const NextParameters& next) override
    {
        statements_ += std::max<int>(static_cast<int>(count) - 1, 0);
        WatchedConnection::executeEach(statement, count, next);
    }

private:
    std::unique_ptr<Connection> owned_;
    std::atomic<int>& statements_;
};

double peakMebibytes()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    // Linux reports `ru_maxrss` in kibibytes.
    return usage.ru_maxrss / 1024.0;
}

// Ends without destroying anything: what it inherited, such as the books, is still its parent's.
[[noreturn]] void answerAndExit(int channel, const std::function<Cost()>& work)
{
    try {
        const Cost cost = work();
        _exit(write(channel, &cost, sizeof cost) != sizeof cost);
    } catch (const std::exception& error) {
        fmt::print(stderr, "vorn-bench: {}\n", error.what());
        _exit(1);
    }
}

Cost inChildProcess(const std::function<Cost()>& work)
{
    int channel[2];
    const pid_t child = pipe(channel) == 0 ? fork() : -1;
    if (child < 0)
        throw std::system_error(errno, std::generic_category(), "cannot start a process");
    if (child == 0)
        answerAndExit(channel[1], work);

    // With the parent's copy of the write end closed, a child that dies without answering makes
    // `read` return 0 instead of blocking for ever.
    close(channel[1]);
    Cost cost;
    const bool answered = read(channel[0], &cost, sizeof cost) == sizeof cost;
    close(channel[0]);
    waitpid(child, nullptr, 0);
    if (!answered)
        throw std::runtime_error("the step after the last row printed has failed");
    return cost;
}

} // namespace

Cost median(std::vector<Cost> costs)
{
    Cost middle;
    for (const auto figure : {&Cost::seconds, &Cost::statements, &Cost::trips, &Cost::mebibytes}) {
        std::ranges::sort(costs, {}, figure);
        // The upper middle for an even count: of 4 values, the one at index 2. Without any timing
        // `at` throws, which in `measure` ends the child and so fails the step.
        middle.*figure = costs.at(costs.size() / 2).*figure;
    }
    return middle;
}

// The connection factory keeps `this` and hands out references to the counters, so those are
// declared before `workstation_`: they exist before its first connection and outlive it.
Desk::Desk(const std::string& location, int repeats)
    : repeats(repeats), settings_(std::filesystem::temp_directory_path() / "vorn1.INI"),
      workstation_(Session({.db = location, .company = "01", .warehouse = "01"},
                       [this](const std::string& books) {
                           return std::make_unique<CountedConnection>(connect(books), statements_, trips_);
                       }),
          {.settings = &settings_})
{
}

Connection& Desk::db()
{
    if (!db_)
        db_ = workstation_.session().connect();
    return *db_;
}

void Desk::pick(const std::string& button, int row)
{
    (*this)->press(button);
    (*this)->clickRow("?BROWSE:1", row);
    (*this)->press("?SELECT");
}

void Desk::acknowledge(const std::string& message)
{
    const std::string shown = (*this)->message().value_or(MessageSight()).text;
    require(shown == message, fmt::format("the message \"{}\" instead of \"{}\"", message, shown));
    (*this)->press("OK");
}

void Desk::requireRows(const std::string& list, int rows)
{
    // The list is asked for at most `rows` rows, so a longer list passes too.
    require(std::ssize((*this)->list(list, rows).rows) == rows,
        fmt::format("{} rows in {} of {}", rows, list, (*this)->window().procedure));
}

void Desk::timed(const std::function<void()>& action)
{
    // Events left over from earlier steps are handled before the clock starts, and are not charged
    // to this action.
    QCoreApplication::processEvents();
    statements_ = 0;
    trips_ = 0;
    const auto start = std::chrono::steady_clock::now();
    action();
    QCoreApplication::processEvents();
    const std::chrono::duration<double> taken = std::chrono::steady_clock::now() - start;
    timings_.push_back({taken.count(), double(statements_), double(trips_), peakMebibytes()});
}

Cost measure(const std::string& location, const Story& story, int repeats)
{
    return inChildProcess([&] {
        needQtApplication();
        Desk desk(location, repeats);
        story(desk);
        Cost cost = median(desk.timings());
        // The peak of a process never falls, so the last timing holds the highest; a median would
        // understate it.
        cost.mebibytes = desk.timings().back().mebibytes;
        return cost;
    });
}

void prepare(const std::string& location, const std::function<void(Connection&)>& change)
{
    inChildProcess([&] {
        change(*connect(location, IfMissing::create));
        return Cost();
    });
}

void require(bool done, const std::string& what)
{
    if (!done)
        throw std::runtime_error("expected " + what);
}

} // namespace vorn
