// The program's look: style, language, measures and icons.
#pragma once

#include <QIcon>
#include <QString>

#include <string>

namespace vorn {

// What a screen of 1366x768 leaves for a window, without its frame and the task bar.
inline constexpr QSize largestWindow{1340, 690};
// Between a window's edge and what it holds.
inline constexpr int windowMargin = 12;

// Does nothing the second time.
void adoptLook();

// By its file name, in any case. Null for one that we do not draw.
QIcon iconNamed(const std::string& name);

// The room that so many characters take in the widget's font.
int widthOfDigits(const QWidget& widget, int count);
int widthOfCapitals(const QWidget& widget, int count);

inline QString qt(const std::string& text)
{
    return QString::fromStdString(text);
}

} // namespace vorn
