// The keystrokes that windows act on by name.
#pragma once

#include "platform/runtime/screen.h"

namespace vorn::keys {

inline Keystroke function(int number)
{
    return {.code = Keystroke::Code::function, .number = number};
}

inline Keystroke altFunction(int number)
{
    return {.code = Keystroke::Code::function, .number = number, .alt = true};
}

inline Keystroke control(std::string character)
{
    return {.code = Keystroke::Code::character, .character = std::move(character), .control = true};
}

// Presses the button beside the focused entry.
inline const Keystroke lookup = function(4);
// Fills the focused field as it was in the row saved last.
inline const Keystroke history = control("'");

} // namespace vorn::keys
