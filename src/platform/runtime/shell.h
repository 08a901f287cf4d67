// The desktop's way of opening a file with the program that belongs to it.
#pragma once

#include <string>

namespace vorn {

class Shell {
public:
    // Results up to 32 are failures.
    static constexpr int fileNotFound = 2;
    static constexpr int pathNotFound = 3;
    static constexpr int accessDenied = 5;
    static constexpr int noAssociatedProgram = 31;
    static constexpr int opened = 33;

    virtual ~Shell() = default;
    // May be called on any thread.
    virtual int open(const std::string& path) = 0;
};

} // namespace vorn
