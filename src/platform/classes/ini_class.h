// The settings object: a user's saved queries and preview settings, in an INI file.
#pragma once

#include <string>
#include <vector>

namespace vorn {

// May be used from several threads at once.
class IniClass {
public:
    explicit IniClass(std::string path) : path_(std::move(path)) {}

    const std::string& path() const { return path_; }

    std::string fetch(
        const std::string& section, const std::string& name, const std::string& fallback = {}) const;
    std::vector<std::string> names(const std::string& section) const;
    // Both answer false when the file cannot be written.
    [[nodiscard]] bool update(const std::string& section, const std::string& name, const std::string& value);
    [[nodiscard]] bool remove(const std::string& section, const std::string& name);

private:
    std::string path_;
};

} // namespace vorn
