// The translator, through which the fixed texts of every window and report pass.
#pragma once

#include <map>
#include <string>

namespace vorn {

class TranslatorClass {
public:
    void addTranslation(std::string text, std::string translation)
    {
        translations_[std::move(text)] = std::move(translation);
    }

    // The text itself when it has no translation.
    const std::string& translate(const std::string& text) const
    {
        const auto found = translations_.find(text);
        return found == translations_.end() ? text : found->second;
    }

private:
    std::map<std::string, std::string> translations_;
};

} // namespace vorn
