#include "model/controls.h"

namespace torvik {

void OptionButton::setFlag(bool chosen) {
    if (chosen_ == chosen) return;
    chosen_ = chosen;
    notify();
}

void OptionButton::setChosen(bool chosen) {
    if (!chosen) {
        setFlag(false);
        return;
    }
    if (chosen_) return;
    for (OptionButton* other : group_.members())
        if (other != this) other->setFlag(false);
    setFlag(true);
    raise(onClick_);
}

std::string DropDownList::item(int i) const {
    if (i < 0 || i >= count()) return {};
    return std::string(items_[static_cast<std::size_t>(i)]);
}

void DropDownList::pick(int i) {
    if (!enabled_ || i < 0 || i >= count() || i == selected_) return;
    selected_ = i;
    notify();
    raise(onClick_);
}

void DropDownList::clear() {
    if (items_.empty() && selected_ < 0) return;
    items_.clear();
    selected_ = -1;
    ++itemsRevision_;
    notify();
}

void DropDownList::append(std::string_view constantText) {
    items_.push_back(constantText);
    ++itemsRevision_;
    notify();
}

void DropDownList::setEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    notify();
}

void DropDownList::setBackground(BackColour colour) {
    if (background_ == colour) return;
    background_ = colour;
    notify();
}

void TextBox::type(const std::string& newText) {
    if (!enabled_ || !userEditable_) return;
    setText(newText);
}

void TextBox::click() const {
    if (enabled_) raise(onClick_);
}

void TextBox::setText(std::string_view text) {
    if (text_ == text) return;
    text_.assign(text);
    notify();
    raise(onChange_);
}

void TextBox::setEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    notify();
}

void TextBox::setBackground(BackColour colour) {
    if (background_ == colour) return;
    background_ = colour;
    notify();
}

void Label::setCaption(std::string_view caption, std::string_view description) {
    if (caption_ == caption && description_ == (caption.empty() ? std::string_view() : description)) return;
    caption_.assign(caption);
    // An empty result explains nothing.
    description_.assign(caption.empty() ? std::string_view() : description);
    notify();
}

void PushButton::setEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    notify();
}

void PictureBox::setFocus() {
    focused_ = true;
    notify();
}

void SpinButton::step(int delta) {
    raise(onFocus_);
    const int next = value_ + delta;
    if (next < minimum_ || next > maximum_) return;
    setValue(next);
}

void SpinButton::setValue(int value) {
    if (value_ == value) return;
    value_ = value;
    notify();
    raise(onValueChange_);
}

void SpinButton::setMinimum(int minimum) {
    if (minimum_ == minimum) return;
    minimum_ = minimum;
    notify();
}

void TabControl::show(int page) {
    if (page < 0 || page >= pageCount() || page == page_) return;
    page_ = page;
    notify();
}

void Window::show() {
    visible_ = true;
    ++frontRequests_;
    notify();
}

void Window::hide() {
    if (!visible_) return;
    visible_ = false;
    notify();
}

}  // namespace torvik
