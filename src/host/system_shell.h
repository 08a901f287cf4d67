// The real shell: hands a file to xdg-open.
#pragma once

#include "platform/runtime/shell.h"

namespace vorn {

class SystemShell : public Shell {
public:
    int open(const std::string& path) override;
};

} // namespace vorn
