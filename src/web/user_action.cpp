#include "web/user_action.h"

#include <string>

namespace torvik::web {
namespace {

// The column the page names: a whole number in an int, as std::from_chars reads one
// (digits, a "-" before them at most); anything else is none (-1). Read here: from_chars
// itself would bring some 500 B of the library's code into the module for this one use.
int columnOf(std::string_view text) {
    const bool negative = !text.empty() && text.front() == '-';
    if (negative) text.remove_prefix(1);
    if (text.empty()) return -1;
    long long magnitude = 0;
    for (const char c : text) {
        if (c < '0' || c > '9') return -1;
        magnitude = magnitude * 10 + (c - '0');
        if (magnitude > 2147483648LL) return -1;
    }
    if (!negative && magnitude > 2147483647LL) return -1;
    return static_cast<int>(negative ? -magnitude : magnitude);
}

// Option buttons, pictures and push buttons: a click is all they take.
template <class Clickable>
bool clicked(Clickable& control, const UserAction& user) {
    if (user.action == Action::Click) control.click();
    return false;
}

bool act(OptionButton& option, const UserAction& user) { return clicked(option, user); }
bool act(Image& image, const UserAction& user) { return clicked(image, user); }
bool act(PushButton& button, const UserAction& user) { return clicked(button, user); }

bool act(DropDownList& list, const UserAction& user) {
    if (user.action == Action::Pick) list.pick(user.index);
    return false;
}

bool act(TextBox& box, const UserAction& user) {
    if (user.action == Action::Type) box.type(std::string(user.text));
    if (user.action == Action::Click) box.click();
    return false;
}

bool act(PictureBox& picture, const UserAction& user) {
    if (user.action != Action::FocusLost || !picture.hasFocus()) return false;
    picture.loseFocus();
    return true;
}

bool act(Picture& picture, const UserAction& user) {
    if (user.action == Action::Layout) picture.setLayout(user.index == 1 ? PictureLayout::Narrow : PictureLayout::Wide);
    if (user.action == Action::Theme) picture.setTheme(user.index == 1 ? PictureTheme::Dark : PictureTheme::Light);
    return false;
}

bool act(SpinButton& spin, const UserAction& user) {
    if (user.action == Action::SpinUp) spin.up();
    if (user.action == Action::SpinDown) spin.down();
    return false;
}

bool act(TabControl& tabs, const UserAction& user) {
    if (user.action == Action::ShowPage) tabs.show(user.index);
    return false;
}

bool act(Table& table, const UserAction& user) {
    if (user.action == Action::Activate) table.activate(user.index);
    if (user.action == Action::SetCurrent) table.setCurrent(user.index, columnOf(user.text));
    return false;
}

// Labels, frames and the windows take no action here (a window's close box
// is the window's own, see WebSession).
bool act(Control&, const UserAction&) { return false; }

}  // namespace

bool deliver(const ControlRef& control, const UserAction& user) {
    return visitControl(control, [&user](auto& target) { return act(target, user); });
}

}  // namespace torvik::web
