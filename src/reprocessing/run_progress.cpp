/*
 * Counts the rows of a step and passes its text and whole percentage to the callback given at
 * construction.
 */
#include "reprocessing/run_progress.h"

#include <algorithm>

namespace vorn {

void RunProgress::announce(std::string text)
{
    begin(std::move(text), 0);
    show_(text_, 0);
}

void RunProgress::begin(std::string text, std::size_t rows, std::size_t alreadyDone)
{
    text_ = std::move(text);
    rows_ = rows;
    done_ = alreadyDone;
}

void RunProgress::row(std::string_view subject)
{
    ++done_;
    // The cap holds a step with more rows than announced at 100; 3 rows of 8 give 37.
    const std::size_t percent = rows_ == 0 ? 0 : std::min(done_, rows_) * 100 / rows_;
    show_(text_ + std::string(subject), static_cast<int>(percent));
}

} // namespace vorn
