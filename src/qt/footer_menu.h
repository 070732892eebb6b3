#pragma once
// The footer's menu button on the desktop's fixed window: the footer's buttons do not fit
// beside the version label and "?", so they are hidden and each is an entry of the menu
// that the button opens, in the footer's order, with its shortcut and tool tip.

#include <functional>

class QWidget;

namespace torvik {
class Control;
class Form1;
}  // namespace torvik

namespace torvik::qt {

void bindFooterMenu(Form1& form, const std::function<QWidget*(const Control&)>& widgetFor);

}  // namespace torvik::qt
