/*
 * Gives the program the same appearance on different desktops: a Fusion style with a clear focus
 * mark, a light palette, a fixed font, Qt's own texts in Spanish and icons drawn from glyphs.
 * adoptLook installs these on the application, which must exist by then. From there on Style
 * answers Qt's drawing requests, passing them to Fusion and adding markFocus on top. Both Style
 * and iconNamed get their glyph icons from draw.
 */
#include "desktop/look.h"

#include "desktop/list_view.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QApplication>
#include <QLibraryInfo>
#include <QPainter>
#include <QPixmapCache>
#include <QProxyStyle>
#include <QTabBar>
#include <QTranslator>

#include <map>

namespace vorn {
namespace {

constexpr QRgb green = 0x2E8540;
constexpr QRgb red = 0xC0392B;
constexpr QRgb amber = 0xD98E04;
constexpr QRgb blue = 0x2F6FB5;
constexpr QRgb grey = 0x4A4F57;

// Icons are glyphs of a font that the program needs anyway.
struct Glyph {
    const char* character;
    QRgb colour;
    bool onDisc = false;
};

// The keys are lower case because iconNamed lowers the name before it searches.
const std::map<QString, Glyph> glyphs = {
    {"aceptar.ico", {"✔", green}},
    {"cancelar.ico", {"✖", red}},
    {"exits.ico", {"➜", grey}},
    {"ayuda.ico", {"?", blue}},
    {"a.ico", {"✚", green}},
    {"c.ico", {"✎", blue}},
    {"b.ico", {"▬", red}},
    {"boxon.ico", {"✔", green, true}},
    {"boxoff.ico", {"☐", grey}},
    {"qkqbe.ico", {"▼", blue}},
    {"qkload.ico", {"☰", blue}},
    {"calendar", {"▦", blue}},
};

// These replace the standard icons of message boxes; icons not listed here come from Fusion.
const std::map<QStyle::StandardPixmap, Glyph> standardGlyphs = {
    {QStyle::SP_MessageBoxInformation, {"i", blue, true}},
    {QStyle::SP_MessageBoxQuestion, {"?", blue, true}},
    {QStyle::SP_MessageBoxWarning, {"!", amber, true}},
    {QStyle::SP_MessageBoxCritical, {"✖", red, true}},
};

QPixmap draw(const Glyph& glyph)
{
    // Drawn large because QIcon scales a pixmap down but not up.
    constexpr int side = 64;
    QPixmap pixmap(side, side);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    QFont font("DejaVu Sans");
    // On a disc the font is 42 pixels instead of 60, to keep the glyph inside the circle.
    font.setPixelSize(glyph.onDisc ? side * 2 / 3 : side - 4);
    font.setBold(true);
    painter.setFont(font);
    if (glyph.onDisc) {
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(glyph.colour));
        painter.drawEllipse(pixmap.rect());
    }
    painter.setPen(glyph.onDisc ? Qt::white : QColor(glyph.colour));
    // Centres the ink itself: glyphs sit at different heights in their line, so centring the line
    // would leave some off the middle. The rectangle is relative to the start of the baseline,
    // where drawText puts the glyph.
    const QRect ink = QFontMetrics(font).tightBoundingRect(glyph.character);
    painter.drawText(pixmap.rect().center() - ink.center(), glyph.character);
    painter.end();
    return pixmap;
}

void markFocus(const QRect& around, const QPalette& palette, QPainter& painter)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(palette.color(QPalette::Highlight), 2));
    painter.setBrush(Qt::NoBrush);
    // The pen is 2 pixels wide and centred on the outline, so moving in by 1 keeps the mark within
    // the given rectangle.
    painter.drawRoundedRect(QRectF(around).adjusted(1, 1, -1, -1), 2, 2);
    painter.restore();
}

class Style : public QProxyStyle {
public:
    Style() : QProxyStyle("Fusion") {}

    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
        QStyleHintReturn* details) const override
    {
        switch (hint) {
        case SH_UnderlineShortcut:
            return true;
        // Zero turns these off: no pop-up laid over the combo box, no change of value by the
        // wheel, no icons in dialog buttons, no etched text and no animation.
        case SH_ComboBox_Popup:
        case SH_ComboBox_AllowWheelScrolling:
        case SH_DialogButtonBox_ButtonsHaveIcons:
        case SH_EtchDisabledText:
        case SH_Widget_Animation_Duration:
            return 0;
        default:
            return QProxyStyle::styleHint(hint, option, widget, details);
        }
    }

    // Air between the columns of a list.
    int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override
    {
        if (metric == PM_HeaderMargin)
            return 6;
        // cellPadding in the list view has to cover this margin on both sides of the text, or
        // measured values would be cut.
        if (metric == PM_FocusFrameHMargin && dynamic_cast<const ListView*>(widget))
            return 5;
        // Room for the mark of the focus, which the header and scroll bars would cover.
        if (metric == PM_DefaultFrameWidth && qobject_cast<const QAbstractScrollArea*>(widget))
            return 2;
        return QProxyStyle::pixelMetric(metric, option, widget);
    }

    // A user who works by keyboard must see where Enter, a letter or F4 goes. Fusion marks the focus faintly
    // or not at all, and on drop lists and tabs only once the user has pressed Tab in that window.
    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
        const QWidget* widget) const override
    {
        const bool button = qobject_cast<const QAbstractButton*>(widget);
        // Fusion's own rectangle is left out for buttons, where the mark takes its place, and for
        // tabs, which drawControl marks.
        const bool ownFocusRect =
            element == PE_FrameFocusRect && (button || qobject_cast<const QTabBar*>(widget));
        if (!ownFocusRect)
            QProxyStyle::drawPrimitive(element, option, painter, widget);
        const bool focused = option->state & State_HasFocus;
        // A button's focus rectangle is requested because it has the focus, so it needs no test of
        // the state; the other elements are drawn with or without it.
        const bool marked = (element == PE_FrameFocusRect && button) ||
            (focused &&
                (element == PE_FrameLineEdit || (element == PE_PanelButtonCommand && button) ||
                    (element == PE_Frame && qobject_cast<const QAbstractScrollArea*>(widget))));
        if (marked)
            markFocus(option->rect, option->palette, *painter);
    }

    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
        const QWidget* widget) const override
    {
        QProxyStyle::drawControl(element, option, painter, widget);
        // After the base call, or the tab would be painted over the mark.
        if (element == CE_TabBarTab && option->state & State_HasFocus)
            markFocus(option->rect, option->palette, *painter);
    }

    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
        const QWidget* widget) const override
    {
        QProxyStyle::drawComplexControl(control, option, painter, widget);
        if (control == CC_ComboBox && option->state & State_HasFocus)
            markFocus(option->rect, option->palette, *painter);
    }

    QIcon standardIcon(StandardPixmap icon, const QStyleOption* option, const QWidget* widget) const override
    {
        const auto glyph = standardGlyphs.find(icon);
        return glyph == standardGlyphs.end() ? QProxyStyle::standardIcon(icon, option, widget)
                                             : draw(glyph->second);
    }
};

QPalette lightPalette()
{
    // Qt derives the other roles from these two colours; the lines below replace some of them.
    QPalette palette(QColor(0xF1F2F4), QColor(0xF1F2F4));
    palette.setColor(QPalette::AlternateBase, QColor(0xF5F8FB));
    palette.setColor(QPalette::Highlight, blue);
    palette.setColor(QPalette::HighlightedText, Qt::white);
    palette.setColor(QPalette::Disabled, QPalette::Base, QColor(0xEBECEE));
    // A disabled entry often holds what the user came to read: a period, a total.
    palette.setColor(QPalette::Disabled, QPalette::Text, QColor(0x45484D));
    for (const auto role : {QPalette::WindowText, QPalette::ButtonText})
        palette.setColor(QPalette::Disabled, role, QColor(0x7C8087));
    return palette;
}

} // namespace

void adoptLook()
{
    // The translator made below is a child of the application even if it finds no file, so its
    // presence shows that this has run.
    if (qApp->findChild<QTranslator*>())
        return;
    const QLocale spanish(QLocale::Spanish, QLocale::Colombia);
    QLocale::setDefault(spanish);
    auto* translator = new QTranslator(qApp);
    if (translator->load(spanish, "qtbase", "_", QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(translator);

    QApplication::setStyle(new Style);
    QApplication::setPalette(lightPalette());
    // One font everywhere, so that a window that fits here fits on every desktop.
    QFont font("Liberation Sans");
    // In pixels, not points, so the size does not follow the screen's resolution setting.
    font.setPixelSize(13);
    QApplication::setFont(font);
}

QIcon iconNamed(const std::string& name)
{
    const auto glyph = glyphs.find(qt(name).toLower());
    if (glyph == glyphs.end())
        return {};
    QPixmap pixmap;
    // The cache may drop a pixmap, and a miss just draws it again. Its key is the lowered name,
    // which all spellings share.
    if (!QPixmapCache::find(glyph->first, &pixmap)) {
        pixmap = draw(glyph->second);
        QPixmapCache::insert(glyph->first, pixmap);
    }
    return pixmap;
}

int widthOfDigits(const QWidget& widget, int count)
{
    return widget.fontMetrics().horizontalAdvance(QString(count, '0'));
}

int widthOfCapitals(const QWidget& widget, int count)
{
    return widget.fontMetrics().horizontalAdvance(QString(count, 'E'));
}

} // namespace vorn
