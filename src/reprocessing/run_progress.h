// The line of text and the percentage by which a long run shows that it is alive.
#pragma once

#include <functional>
#include <string>

namespace vorn {

// Tells `show` of every row; `show` draws them with WindowManager::redrawProgress.
class RunProgress {
public:
    using Show = std::function<void(const std::string& text, int percent)>;
    explicit RunProgress(Show show) : show_(std::move(show)) {}

    // For work whose rows are not counted.
    void announce(std::string text);
    // Until the next step, the text is this one followed by each row's subject.
    void begin(std::string text, std::size_t rows, std::size_t alreadyDone = 0);
    void row(std::string_view subject = {});

private:
    Show show_;
    std::string text_;
    std::size_t rows_ = 0;
    std::size_t done_ = 0;
};

} // namespace vorn
