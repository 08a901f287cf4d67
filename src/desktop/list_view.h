// A list: a table over the rows that the procedure has in memory, which asks for more at its edges.
#pragma once

#include "desktop/control_view.h"

#include <QTableView>

namespace vorn {

class ListModel;

class ListView : public ViewOf<QTableView> {
public:
    ListView();
    ~ListView() override;

    void draw(const ControlState& state) override;
    bool takeKey(QKeyEvent& key) override;

    const ListState& state() const;
    int rowsInSight() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

private:
    struct ColumnFit {
        int width = 0;  // for the values in sight so far, and room for the usual ones
        int needed = 0; // for its heading and those values alone
        int shown = 0;  // as it was last set, which the last column may stretch beyond
        bool setByUser = false;
    };

    int firstInSightOf(const ListState& next) const;
    void fitColumns();
    int headingWidth(int column) const;
    int leastWidth(int column) const;
    // When that lets them fit, the columns give up their spare room to the view's width.
    void shareRoom();
    void revealCurrent();
    void askForMoreAtEdge();
    void reportRow(Input::Kind kind, int row);

    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent*) override {}
    void mouseReleaseEvent(QMouseEvent*) override {}
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

    ListModel* model_;
    std::vector<ColumnFit> fits_;
    bool askedForMore_ = false;
};

} // namespace vorn
