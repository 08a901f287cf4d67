// The table of results, printed row by row as Markdown.
#pragma once

#include "bench/measuring.h"

namespace vorn {

// Empty for a figure that is only of interest.
using Limit = std::optional<double>;

class Results {
public:
    Results();

    // Says what the rows under it are measured against.
    void heading(const std::string& text);
    // The limit is on the ratio of the cost to its base.
    void time(const std::string& what, const Comparison& costs, Limit limit);
    void statements(const std::string& what, const Comparison& costs, Limit limit);
    void trips(const std::string& what, const Comparison& costs, Limit limit);
    void memory(const std::string& what, const Comparison& costs, Limit limit);
    // Here it is in MiB.
    void peakMemory(const std::string& what, const Cost& cost, double limit);

    void conclude() const;

private:
    void ratio(const std::string& what, const Comparison& costs, double Cost::*figure,
        std::string (*text)(double), Limit limit);
    std::string verdict(double figure, double limit);

    int limits_ = 0;
    int held_ = 0;
};

} // namespace vorn
