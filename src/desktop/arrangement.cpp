#include "desktop/arrangement.h"

#include "desktop/control_view.h"
#include "desktop/look.h"

#include <QGridLayout>
#include <QLabel>
#include <QTabWidget>

#include <algorithm>

namespace vorn {
namespace {

using Kind = ControlKind;

constexpr int frameMargin = 9;
constexpr int gap = 6;

bool isContainer(const ControlState& control)
{
    return control.kind <= Kind::spacer;
}

bool isCanvas(const ControlState& control)
{
    return control.kind == Kind::list || control.kind == Kind::pages;
}

// Its share of the spare width of a row.
int widthShare(const ControlState& control)
{
    return std::max(control.stretch, int(growsTaller(control) || control.kind == Kind::spacer));
}

// Whether it takes the spare width that no other has a share of.
bool fillsWidth(const ControlState& control)
{
    return isContainer(control) || control.kind == Kind::progress;
}

// Its share of the spare height of a column.
int heightShare(const ControlState& control)
{
    return growsTaller(control) ? std::max(control.stretch, 1) : int(control.kind == Kind::spacer);
}

// The control whose prompt opens this line of a column.
const ControlState& leader(const ControlState& control)
{
    const bool defers = control.kind == Kind::row && control.prompt.empty() && !control.children.empty();
    return defers ? leader(control.children.front()) : control;
}

bool hasPrompts(const ControlState& column)
{
    return std::ranges::any_of(
        column.children, [](const auto& line) { return !leader(line).prompt.empty(); });
}

// A field without a prompt stands under the other fields, not under their prompts.
bool linesUpWithFields(const ControlState& control)
{
    return control.kind >= Kind::display && control.kind <= Kind::checkBox && !control.prominent;
}

// Groups that stand one under another line their fields up with one another.
int widestPromptOfGroups(const ControlState& column, const QFontMetrics& font)
{
    int widest = 0;
    for (const ControlState& group : column.children) {
        if (group.kind != Kind::group)
            continue;
        for (const ControlState& line : group.children)
            widest = std::max(widest, font.size(Qt::TextShowMnemonic, qt(leader(line).prompt)).width());
    }
    return widest;
}

class Arranger {
public:
    PlacedControls placed;

    QWidget* build(const ControlState& control)
    {
        ControlView* view = makeView(control);
        placed[control.id].view = view;
        QWidget& widget = view->widget();
        switch (control.kind) {
        case Kind::column:
            stack(control, widget, 0);
            break;
        case Kind::group:
        case Kind::tab:
            stack(control, widget, control.children.empty() ? 0 : frameMargin);
            break;
        case Kind::row:
        case Kind::buttons:
            lineUp(control, widget);
            break;
        case Kind::sheet:
            for (const ControlState& tab : control.children)
                static_cast<QTabWidget&>(widget).addTab(build(tab), {});
            if (std::ranges::all_of(control.children, [](const auto& tab) { return tab.children.empty(); }))
                reduceToBar(static_cast<QTabWidget&>(widget));
            break;
        default:
            break;
        }
        return &widget;
    }

private:
    // Tabs with nothing on them only choose the order of the list below.
    static void reduceToBar(QTabWidget& sheet)
    {
        sheet.setDocumentMode(true);
        sheet.setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    }

    QGridLayout& gridOf(const ControlState& column)
    {
        return static_cast<QGridLayout&>(*placed[column.id].view->widget().layout());
    }

    // Null when the control has none, or it is placed already.
    QLabel* promptOf(const ControlState& control)
    {
        QLabel*& prompt = placed[control.id].prompt;
        if (control.prompt.empty() || prompt)
            return nullptr;
        prompt = new QLabel;
        prompt->setTextFormat(Qt::PlainText);
        prompt->setBuddy(prompt); // only a label with a buddy underlines its accelerator
        return prompt;
    }

    void stack(const ControlState& column, QWidget& widget, int margin)
    {
        auto* grid = new QGridLayout(&widget);
        grid->setContentsMargins(margin, margin, margin, margin);
        grid->setSpacing(gap);
        grid->setColumnStretch(1, 1);
        const int groupPrompts = widestPromptOfGroups(column, widget.fontMetrics());

        int line = 0;
        int shares = 0;
        for (const ControlState& child : column.children) {
            QLabel* prompt = promptOf(leader(child));
            if (prompt)
                grid->addWidget(prompt, line, 0);
            const bool indented = prompt || (hasPrompts(column) && linesUpWithFields(child));
            auto* cells = new QHBoxLayout;
            grid->addLayout(cells, line, indented ? 1 : 0, 1, indented ? 1 : 2);
            if (!append(child, *cells))
                cells->addStretch(1);
            if (child.kind == Kind::group && hasPrompts(child))
                gridOf(child).setColumnMinimumWidth(0, groupPrompts);
            shares += heightShare(child);
            grid->setRowStretch(line++, heightShare(child));
        }
        if (shares == 0)
            grid->setRowStretch(line, 1);
    }

    void lineUp(const ControlState& row, QWidget& widget)
    {
        auto* cells = new QHBoxLayout(&widget);
        cells->setContentsMargins(0, row.kind == Kind::buttons ? gap / 2 : 0, 0, 0);
        cells->setSpacing(gap);
        bool filled = false;
        bool framedBefore = false;
        for (const ControlState& child : row.children) {
            filled |= append(child, *cells);
            // A display that follows a framed one, such as a month after its year, is a part of its value.
            const bool display = child.kind == Kind::display && !child.prominent;
            if (display && child.prompt.empty() && framedBefore)
                frameAsValue(*placed[child.id].view);
            framedBefore = display && (framedBefore || !child.prompt.empty());
        }
        if (!filled)
            cells->insertStretch(row.kind == Kind::buttons ? 0 : -1, 1);
    }

    // Adds a control with its prompt and companions; answers whether they take up the spare width.
    bool append(const ControlState& control, QHBoxLayout& cells)
    {
        if (QLabel* prompt = promptOf(control)) {
            prompt->setIndent(cells.count() > 0 ? gap : 0);
            cells.addWidget(prompt);
        }
        QWidget* widget = build(control);
        if (fillsWidth(control))
            widget->setSizePolicy(QSizePolicy::Expanding, widget->sizePolicy().verticalPolicy());
        cells.addWidget(widget, widthShare(control));
        bool filled = fillsWidth(control) || widthShare(control) > 0;
        if (!isContainer(control)) {
            for (const ControlState& companion : control.children)
                filled |= append(companion, cells);
        }
        return filled;
    }
};

} // namespace

PlacedControls arrange(const ControlState& root, QWidget& window)
{
    Arranger arranger;
    auto* layout = new QVBoxLayout(&window);
    layout->setContentsMargins(windowMargin, windowMargin, windowMargin, windowMargin);
    layout->addWidget(arranger.build(root));
    return std::move(arranger.placed);
}

bool growsTaller(const ControlState& control)
{
    return isCanvas(control) || std::ranges::any_of(control.children, growsTaller);
}

} // namespace vorn
