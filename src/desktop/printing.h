// The system's printers.
#pragma once

#include "platform/runtime/document.h"

class QWidget;

namespace vorn {

// Lets the user choose a printer in the system's dialog, and sends it the pages. Without a display nobody
// could answer that dialog, so there is then no printer.
PrintResult printDocument(const Document& document, int copies, QWidget* parent);

} // namespace vorn
