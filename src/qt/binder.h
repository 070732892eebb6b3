#pragma once
// One binder per control kind: it makes the real widget for a control of the window
// model, keeps the widget in step with the control through the control's watcher, and
// forwards only what the user does (never the signals a widget also emits when the
// binder itself updates it).

#include <array>
#include <vector>

#include "model/controls.h"

class QRect;
class QTabWidget;
class QWidget;

namespace torvik::qt {

class PageWidget;

class Binder {
public:
    // Controls whose parent is `self` (a window) are placed in `window`; the labels among
    // `results` show texts that the program writes while it runs.
    Binder(QWidget* window, Parent self, std::vector<const Label*> results = {});

    QWidget* operator()(TabControl& control);
    QWidget* operator()(OptionButton& control);
    QWidget* operator()(Image& control);
    QWidget* operator()(DropDownList& control);
    QWidget* operator()(TextBox& control);
    QWidget* operator()(Label& control);
    QWidget* operator()(PushButton& control);
    QWidget* operator()(Frame& control);
    QWidget* operator()(PictureBox& control);
    QWidget* operator()(SpinButton& control);
    QWidget* operator()(Picture& control);
    QWidget* operator()(Table& control);

private:
    QWidget* container(Parent parent) const { return containers_[static_cast<int>(parent)]; }
    // The container that a control's widget is made in (its page, frame or window).
    QWidget* parentFor(const Control& control) const;
    // Names, parents, places, fonts the widget as the control's look says; returns its
    // place, in its container's terms.
    QRect adopt(QWidget* widget, const Control& control);

    std::array<QWidget*, kParentCount> containers_{};
    std::vector<PageWidget*> pages_;
    std::vector<const Label*> results_;
    QWidget* tabs_ = nullptr;
    // What a control keeps free of the tab control's right edge: the same margin as
    // the pages have on the left.
    static constexpr int kPageMargin = 8;
};

}  // namespace torvik::qt
