// The devices to which a document's pages are sent. All of them need a QGuiApplication, on any thread.
#pragma once

#include "platform/runtime/document.h"

class QFont;
class QImage;
class QPageLayout;
class QPagedPaintDevice;
class QPainter;

namespace vorn {

// Set so that a text is as wide as the sum of its characters, at any scale and on any device.
QFont pageFont(const Typeface& typeface, bool bold, int size);
// On white, and no finer than printing it needs. Null when the file holds no picture.
QImage loadLogo(const std::string& path);
QPageLayout pageLayout(const Document& document);

// One unit of the painter is one unit of the page.
void paintPage(QPainter& painter, const Document& document, const Page& page, const QImage& logo);
// Pages `first` to `last`, counted from 1, on a printer or the like. False when the device failed.
bool paintPages(QPagedPaintDevice& device, const Document& document, int first, int last);

// Each copy whole after the one before, as a printer collates them. Throws OutputError.
void writePdf(const Document& document, const std::string& path, int copies = 1);

} // namespace vorn
