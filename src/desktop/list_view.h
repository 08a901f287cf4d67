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
        int width = 0;
        bool setByUser = false;
    };

    int firstInSightOf(const ListState& next) const;
    void fitColumns();
    int leastWidth(int column) const;
    void revealCurrent();
    void askForMoreAtEdge();
    void reportRow(Input::Kind kind, int row);

    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent*) override {}
    void mouseReleaseEvent(QMouseEvent*) override {}
    void showEvent(QShowEvent* event) override;

    ListModel* model_;
    std::vector<ColumnFit> fits_;
    bool askedForMore_ = false;
};

} // namespace vorn
