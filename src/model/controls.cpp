#include "model/controls.h"

#include <utility>

namespace torvik {

Control::Control(const Look& look) : look_(look) {}

Control::Control(ControlSet& set, const Look& look, ControlKind kind) : look_(look) { set.add({this, kind}); }

OptionButton::OptionButton(ControlSet& set, const Look& look, OptionGroup& group)
    : Control(set, look, ControlKind::OptionButton), group_(group) {
    group.add(*this);
}

Image::Image(ControlSet& set, const Look& look) : Control(set, look, ControlKind::Image) {}

DropDownList::DropDownList(ControlSet& set, const Look& look) : Control(set, look, ControlKind::DropDownList) {}

TextBox::TextBox(ControlSet& set, const Look& look, const char* text, bool enabled, bool userEditable)
    : Control(set, look, ControlKind::TextBox), text_(text), enabled_(enabled), userEditable_(userEditable) {}

Label::Label(ControlSet& set, const Look& look) : Control(set, look, ControlKind::Label), caption_(look.caption) {}

PushButton::PushButton(ControlSet& set, const Look& look, bool enabled)
    : Control(set, look, ControlKind::PushButton), enabled_(enabled) {}

Frame::Frame(ControlSet& set, const Look& look, Parent self, bool border)
    : Frame(set, look, self, border, ControlKind::Frame) {}

Frame::Frame(ControlSet& set, const Look& look, Parent self, bool border, ControlKind kind)
    : Control(set, look, kind), self_(self), border_(border) {}

PictureBox::PictureBox(ControlSet& set, const Look& look, Parent self)
    : Frame(set, look, self, false, ControlKind::PictureBox) {}

SpinButton::SpinButton(ControlSet& set, const Look& look, int minimum, int maximum, int value)
    : Control(set, look, ControlKind::SpinButton), minimum_(minimum), maximum_(maximum), value_(value) {}

TabControl::TabControl(ControlSet& set, const Look& look, std::span<const char* const> captions)
    : Control(set, look, ControlKind::TabControl), captions_(captions) {}

Picture::Picture(ControlSet& set, const Look& look) : Control(set, look, ControlKind::Picture) {}

Table::Table(ControlSet& set, const Look& look, bool selectsRows, std::span<const TableColumn> columns)
    : Control(set, look, ControlKind::Table), selectsRows_(selectsRows) {
    for (const TableColumn& column : columns) {
        columns_.emplace_back(column.caption);
        columnWidths_.push_back(column.width);
    }
}

Window::Window(const Look& look) : Control(look) {}

void OptionButton::setFlag(bool chosen) { change(chosen_, chosen); }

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

void DropDownList::fillTexts(std::vector<std::string> texts) {
    owned_ = std::move(texts);
    items_.assign(owned_.begin(), owned_.end());
    selected_ = -1;
    ++itemsRevision_;
    notify();
}

void DropDownList::setPlaceholder(std::string_view text) { change(placeholder_, text); }

void DropDownList::setSelectedIndex(int i) {
    if (i < -1 || i >= count()) i = -1;
    change(selected_, i);
}

void DropDownList::setEnabled(bool enabled) { change(enabled_, enabled); }

void DropDownList::setBackground(BackColour colour) { change(background_, colour); }

void TextBox::type(const std::string& newText) {
    if (!enabled_ || !userEditable_) return;
    setText(newText);
}

void TextBox::click() const {
    if (enabled_) raise(onClick_);
}

void TextBox::setText(const std::string& text) { setText(std::string_view(text)); }

void TextBox::setText(std::string_view text) {
    if (change(text_, text)) raise(onChange_);
}

void TextBox::setEnabled(bool enabled) { change(enabled_, enabled); }

void TextBox::setBackground(BackColour colour) { change(background_, colour); }

void Label::setCaption(const std::string& caption) { setCaption(std::string_view(caption), {}); }

void Label::setCaption(const std::string& caption, const std::string& description) {
    setCaption(std::string_view(caption), std::string_view(description));
}

void Label::setCaption(std::string_view caption, std::string_view description) {
    if (caption_ == caption && description_ == (caption.empty() ? std::string_view() : description)) return;
    caption_.assign(caption);
    // An empty result explains nothing.
    description_.assign(caption.empty() ? std::string_view() : description);
    notify();
}

void PushButton::setEnabled(bool enabled) { change(enabled_, enabled); }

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
    if (change(value_, value)) raise(onValueChange_);
}

void SpinButton::setMinimum(int minimum) { change(minimum_, minimum); }

void SpinButton::setValueText(std::string text) { change(valueText_, std::move(text)); }

void SpinButton::nameArrows(const char* up, const char* down) {
    upName_ = up;
    downName_ = down;
    notify();
}

void TabControl::show(int page) {
    if (page < 0 || page >= pageCount() || page == page_) return;
    page_ = page;
    notify();
}

void Picture::setSvg(std::string svg) { change(svg_, std::move(svg)); }

void Picture::setLayout(PictureLayout layout) { change(layout_, layout); }

void Picture::setTheme(PictureTheme theme) { change(theme_, theme); }

const TableCell& Table::cell(int r, int c) const {
    static const TableCell kNone;
    if (r < 0 || r >= rowCount()) return kNone;
    const std::vector<TableCell>& row = rows_[static_cast<std::size_t>(r)];
    if (c < 0 || c >= static_cast<int>(row.size())) return kNone;
    return row[static_cast<std::size_t>(c)];
}

void Table::setRows(std::vector<std::vector<TableCell>> rows) {
    if (rows_ == rows) return;
    rows_ = std::move(rows);
    ++rowsRevision_;
    if (currentRow_ >= rowCount()) currentRow_ = currentColumn_ = -1;
    notify();
}

void Table::setCurrentCell(int row, int column) {
    if (row < 0 || row >= rowCount() || column < 0 || column >= columnCount()) row = column = -1;
    if (row == currentRow_ && column == currentColumn_) return;
    currentRow_ = row;
    currentColumn_ = column;
    notify();
}

void Window::show(const Control* focus) {
    visible_ = true;
    focus_ = focus;
    ++frontRequests_;
    notify();
}

void Window::hide() { change(visible_, false); }

}  // namespace torvik
