/*
 * Draws the pages of a document on a paged Qt device and builds PDF files that way. The painter is
 * scaled once per run so that marks can be drawn in page units, type sizes included. The logo is
 * loaded once and handed to each page. A PDF is completed in memory before writeFile touches the
 * target, so a failed drawing leaves the old file alone.
 */
#include "platform/runtime/page_devices.h"

#include "platform/runtime/output_file.h"

#include <QBuffer>
#include <QPainter>
#include <QPdfWriter>

namespace vorn {

QFont pageFont(const Typeface& typeface, bool bold, int size)
{
    QFont font(QString::fromStdString(typeface.family));
    // Pixels here are page units, which the painter's scale turns into the device's own.
    font.setPixelSize(size);
    font.setBold(bold || typeface.bold);
    font.setItalic(typeface.italic);
    // Without kerning, hinting or shaping, letters keep the same proportions and advances at
    // different scales.
    font.setKerning(false);
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setStyleStrategy(QFont::PreferNoShaping);
    return font;
}

QImage loadLogo(const std::string& path)
{
    constexpr int mostPixels = 400;
    QImage picture = path.empty() ? QImage() : QImage(QString::fromStdString(path));
    if (picture.isNull())
        return {};
    // Only larger pictures are resized, in proportion: 800 by 200 becomes 400 by 100.
    if (std::max(picture.width(), picture.height()) > mostPixels)
        picture = picture.scaled(mostPixels, mostPixels, Qt::KeepAspectRatio, Qt::SmoothTransformation);

    QImage logo(picture.size(), QImage::Format_RGB32);
    // RGB32 has no transparency, so clear parts of the picture must have white beneath them.
    logo.fill(Qt::white);
    QPainter(&logo).drawImage(logo.rect(), picture);
    return logo;
}

QPageLayout pageLayout(const Document& document)
{
    // The sheet is described upright and the orientation turns it: 11000 by 8500 is an 8.5 by 11
    // inch sheet in landscape.
    const auto [shorter, longer] = std::minmax(document.width, document.height);
    return {QPageSize(QSizeF(shorter, longer) / unitsPerInch, QPageSize::Inch),
        document.width > document.height ? QPageLayout::Landscape : QPageLayout::Portrait, QMarginsF()};
}

void paintPage(QPainter& painter, const Document& document, const Page& page, const QImage& logo)
{
    painter.setPen(QColor(document.typeface.colour));
    const Mark* lastText = nullptr;
    for (const Mark& mark : page.marks()) {
        const QRectF box(mark.x, mark.y, mark.width, mark.height);
        if (mark.isText()) {
            // Fonts are costly to set, so this is done only when weight or size differs from the
            // text before; shapes in between do not matter.
            if (!lastText || lastText->kind != mark.kind || lastText->height != mark.height)
                painter.setFont(pageFont(document.typeface, mark.kind == Mark::Kind::boldText, mark.height));
            lastText = &mark;
            // The y of a text is its baseline, which is what drawText expects of a point.
            painter.drawText(box.topLeft(), QString::fromUtf8(QByteArrayView(page.text(mark))));
        } else if (mark.kind == Mark::Kind::logo) {
            painter.drawImage(box, logo);
        } else {
            painter.fillRect(box, QColor(document.colour(mark)));
        }
    }
}

bool paintPages(QPagedPaintDevice& device, const Document& document, int first, int last)
{
    QPainter painter;
    if (!painter.begin(&device))
        return false;
    // The smaller ratio lets the page fit both ways without distortion.
    const double scale =
        std::min(1.0 * device.width() / document.width, 1.0 * device.height() / document.height);
    painter.scale(scale, scale);

    const QImage logo = loadLogo(document.logo);
    for (int number = first; number <= last; ++number) {
        // The device already stands on its first page when painting begins.
        if (number > first && !device.newPage())
            return false;
        // Page numbers count from 1; one outside the document makes at throw.
        paintPage(painter, document, document.pages.at(number - 1), logo);
    }
    return painter.end();
}

void writePdf(const Document& document, const std::string& path, int copies)
{
    QBuffer contents;
    contents.open(QIODevice::WriteOnly);
    QPdfWriter pdf(&contents);
    pdf.setTitle(QString::fromStdString(document.title));
    pdf.setPageLayout(pageLayout(document));
    Document collated = document;
    // Whole sets are appended, so two copies of two pages run 1, 2, 1, 2. A count below 1 still
    // gives one copy.
    for (int copy = 1; copy < copies; ++copy)
        collated.pages.insert(collated.pages.end(), document.pages.begin(), document.pages.end());
    // Ending the painter in paintPages completes the PDF, so the buffer may be read only
    // afterwards.
    if (!paintPages(pdf, collated, 1, static_cast<int>(collated.pages.size())))
        throw OutputError(path, "No se pudieron dibujar las páginas.");
    writeFile(path, {contents.data().constData(), static_cast<std::size_t>(contents.size())});
}

} // namespace vorn
