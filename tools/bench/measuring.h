// Times what a user does, in a process that does nothing else, so that its memory is that of the work.
#pragma once

#include "drive/workstation.h"
#include "platform/classes/ini_class.h"

#include <atomic>

namespace vorn {

struct Cost {
    double seconds = 0;
    double statements = 0; // that the database runs: a batch counts each of its rows
    double trips = 0;      // that the program asks for: a batch is one, as it is one trip to a server
    double mebibytes = 0;  // the most that the process has held, Qt and SQLite's page cache included
};

// Of each figure by itself.
Cost median(std::vector<Cost> costs);

// Somebody at the real windows, with a stopwatch.
class Desk {
public:
    Desk(const std::string& location, int repeats);

    const int repeats; // how often a story should time a short action

    Workstation& workstation() { return workstation_; }
    Driver* operator->() { return &workstation_.driver(); }
    // A connection apart from the procedures', for checking what they did.
    Connection& db();

    void run(const std::string& procedure) { workstation_.run(procedure, Request::none); }
    // Presses a "..." button, and picks that row of the list that opens.
    void pick(const std::string& button, int row);
    // Throws unless this very message is up.
    void acknowledge(const std::string& message);
    // Throws when there are fewer.
    void requireRows(const std::string& list, int rows);

    // Until the procedure waits for the user again, and its window is painted.
    void timed(const std::function<void()>& action);
    const std::vector<Cost>& timings() const { return timings_; }

private:
    std::atomic<int> statements_ = 0;
    std::atomic<int> trips_ = 0;
    std::vector<Cost> timings_;
    std::unique_ptr<Connection> db_;
    IniClass settings_;
    Workstation workstation_;
};

// What a user does. It costs the median of the actions that it times.
using Story = std::function<void(Desk&)>;
Cost measure(const std::string& location, const Story& story, int repeats = 1);

// Changes the books without leaving this process any larger.
void prepare(const std::string& location, const std::function<void(Connection&)>& change);

struct Comparison {
    Cost base;
    Cost cost;
};

// A time counts only if the work was done.
void require(bool done, const std::string& what);

} // namespace vorn
