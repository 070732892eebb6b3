#pragma once
// A page of the tab control. The places of its controls count from the tab control's
// own top-left corner, tab strip included, so the page shifts them by its own offset
// whenever the tab control lays it out.

#include <QRect>
#include <QWidget>
#include <utility>
#include <vector>

namespace torvik::qt {

class PageWidget : public QWidget {
public:
    PageWidget(QWidget* tabControl, QWidget* parent = nullptr) : QWidget(parent), tabControl_(tabControl) {}

    // Places a direct child at a rectangle given in the tab control's coordinates.
    void place(QWidget* child, const QRect& inTabControl);
    // Moves a child placed before to another rectangle, in the same terms.
    void placeAgain(QWidget* child, const QRect& inTabControl);

protected:
    void moveEvent(QMoveEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void placeChildren();

    QWidget* tabControl_;
    std::vector<std::pair<QWidget*, QRect>> children_;
    QPoint offset_;
    bool placed_ = false;
};

}  // namespace torvik::qt
