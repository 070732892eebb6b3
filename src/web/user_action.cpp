#include "web/user_action.h"

#include <charconv>
#include <string>

namespace torvik::web {
namespace {

bool act(OptionButton& option, const UserAction& user) {
    if (user.action == Action::Click) option.click();
    return false;
}

bool act(Image& image, const UserAction& user) {
    if (user.action == Action::Click) image.click();
    return false;
}

bool act(DropDownList& list, const UserAction& user) {
    if (user.action == Action::Pick) list.pick(user.index);
    return false;
}

bool act(TextBox& box, const UserAction& user) {
    if (user.action == Action::Type) box.type(std::string(user.text));
    if (user.action == Action::Click) box.click();
    return false;
}

bool act(PushButton& button, const UserAction& user) {
    if (user.action == Action::Click) button.click();
    return false;
}

bool act(PictureBox& picture, const UserAction& user) {
    if (user.action != Action::FocusLost || !picture.hasFocus()) return false;
    picture.loseFocus();
    return true;
}

bool act(Picture& picture, const UserAction& user) {
    if (user.action == Action::Layout) picture.setLayout(user.index == 1 ? PictureLayout::Narrow : PictureLayout::Wide);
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
    if (user.action == Action::SetCurrent) {
        int column = -1;
        const std::string_view text = user.text;
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), column);
        if (error != std::errc() || end != text.data() + text.size()) column = -1;
        table.setCurrent(user.index, column);
    }
    return false;
}

// Labels, frames and the windows take no action here (a window's close box
// is the window's own, see WebSession).
bool act(Control&, const UserAction&) { return false; }

}  // namespace

bool deliver(const ControlRef& control, const UserAction& user) {
    return std::visit([&user](auto* target) { return act(*target, user); }, control);
}

}  // namespace torvik::web
