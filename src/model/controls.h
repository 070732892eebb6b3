#pragma once
// The control kinds of the window model. A control owns its state, knows the handlers
// that its events raise, and tells one watcher (the binding) after every change of
// what it shows. Changes made by code raise handlers at once, inside the setting step:
//  - choosing an option that is not chosen raises its click handler;
//  - setting a text box to a different text raises its change handler;
//  - clearing or filling a list, setting a caption, an enabled state or a colour
//    raises nothing.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "model/callback.h"
#include "model/control_set.h"
#include "model/look.h"

namespace torvik {

enum class BackColour { Window, ButtonFace };

using Handler = Callback<void()>;

class Control {
public:
    // Each kind's constructor is out of line: a window makes a hundred controls, and
    // each one made in place would cost the web module its stores again.
    // Appends the control to the set of the window it belongs to.
    Control(ControlSet& set, const Look& look, ControlKind kind);
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;

    const Look& look() const { return look_; }

    // The one watcher, called after every change of the control's shown state.
    void watch(Handler watcher) { watcher_ = std::move(watcher); }
    // A watcher shared by every control of a window, called after the control's own:
    // the views that follow the whole window (a chart, a comparison) hang on it.
    void watchWindow(const Handler* windowWatcher) { windowWatcher_ = windowWatcher; }

protected:
    // A window itself, which belongs to no set.
    explicit Control(const Look& look);

    void notify() const {
        if (watcher_) watcher_();
        if (windowWatcher_ && *windowWatcher_) (*windowWatcher_)();
    }
    static void raise(const Handler& handler) {
        if (handler) handler();
    }
    // Gives a member of the shown state its new value and notifies, unless it already
    // has it; true when it changed.
    template <class T, class V>
    bool change(T& member, V&& value) {
        if (member == value) return false;
        member = std::forward<V>(value);
        notify();
        return true;
    }

private:
    Look look_;
    Handler watcher_;
    const Handler* windowWatcher_ = nullptr;
};

class OptionButton;

// Options in one container: at most one is chosen.
class OptionGroup {
public:
    void add(OptionButton& option) { members_.push_back(&option); }
    const std::vector<OptionButton*>& members() const { return members_; }

private:
    std::vector<OptionButton*> members_;
};

class OptionButton : public Control {
public:
    OptionButton(ControlSet& set, const Look& look, OptionGroup& group);

    bool chosen() const { return chosen_; }
    // A user click: chooses the option when it is not chosen yet; a click on the
    // option that is already chosen raises nothing.
    void click() { setChosen(true); }

    // By code: choosing an option that is not chosen raises its click handler once
    // the others of its group are cleared; anything else raises nothing.
    void setChosen(bool chosen);
    void onClick(Handler handler) { onClick_ = std::move(handler); }

private:
    void setFlag(bool chosen);

    OptionGroup& group_;
    bool chosen_ = false;
    Handler onClick_;
};

class Image : public Control {
public:
    explicit Image(ControlSet& set, const Look& look);
    void click() const { raise(onClick_); }
    void onClick(Handler handler) { onClick_ = std::move(handler); }

private:
    Handler onClick_;
};

// A pick-only drop-down list. Item texts are views of constant data, or texts the list
// owns itself (fillTexts: names that the user keeps).
class DropDownList : public Control {
public:
    explicit DropDownList(ControlSet& set, const Look& look);

    int count() const { return static_cast<int>(items_.size()); }
    std::string item(int i) const;
    int selectedIndex() const { return selected_; }
    std::string text() const { return selected_ < 0 ? std::string() : item(selected_); }
    bool textEmpty() const { return selected_ < 0 || items_[static_cast<std::size_t>(selected_)].empty(); }
    bool enabled() const { return enabled_; }
    BackColour background() const { return background_; }
    // Changes whenever the items change, so that a view refills only then.
    unsigned itemsRevision() const { return itemsRevision_; }

    // A user pick of item i. A pick of the item already selected, a pick outside the
    // list and any pick while disabled raise nothing.
    void pick(int i);

    void clear();
    // Appends items whose texts live as long as the program (constant tables).
    void append(std::string_view constantText);
    template <class Range, class Projection>
    void fill(const Range& rows, Projection text) {
        items_.clear();
        owned_.clear();
        items_.reserve(std::size(rows));
        for (const auto& row : rows) items_.push_back(text(row));
        selected_ = -1;
        ++itemsRevision_;
        notify();
    }
    // Items whose texts the list keeps itself; they stay valid until the next fill.
    // Nothing is selected afterwards.
    void fillTexts(std::vector<std::string> texts);
    // What the list shows while nothing is picked; empty for a blank field.
    const std::string& placeholder() const { return placeholder_; }
    void setPlaceholder(std::string_view text);
    // By code: selects item i (-1 for none); raises nothing.
    void setSelectedIndex(int i);
    void setEnabled(bool enabled);
    void setBackground(BackColour colour);
    void onClick(Handler handler) { onClick_ = std::move(handler); }

private:
    std::vector<std::string> owned_;
    std::string placeholder_;
    std::vector<std::string_view> items_;
    unsigned itemsRevision_ = 0;
    int selected_ = -1;
    bool enabled_ = true;
    BackColour background_ = BackColour::Window;
    Handler onClick_;
};

class TextBox : public Control {
public:
    TextBox(ControlSet& set, const Look& look, const char* text = "", bool enabled = true, bool userEditable = true);

    const std::string& text() const { return text_; }
    bool enabled() const { return enabled_; }
    bool userEditable() const { return userEditable_; }
    BackColour background() const { return background_; }

    // One user edit that leaves newText in the box; nothing while the box is
    // disabled or read-only for the user.
    void type(const std::string& newText);
    // A user click into the box (only an enabled box takes it).
    void click() const;

    // By code: a different text raises the change handler at once.
    void setText(std::string_view text);
    void setText(const std::string& text);  // the view taken here, as Label::setCaption
    void setText(const char* text) { setText(std::string_view(text)); }
    void setEnabled(bool enabled);
    void setBackground(BackColour colour);
    void onChange(Handler handler) { onChange_ = std::move(handler); }
    void onClick(Handler handler) { onClick_ = std::move(handler); }

private:
    std::string text_;
    bool enabled_;
    bool userEditable_;
    BackColour background_ = BackColour::Window;
    Handler onChange_;
    Handler onClick_;
};

class Label : public Control {
public:
    explicit Label(ControlSet& set, const Look& look);

    const std::string& caption() const { return caption_; }
    // How a result came about, written with it; empty for a plain caption.
    const std::string& description() const { return description_; }
    // A caption without a description: any description it had is emptied with it.
    void setCaption(std::string_view caption) { setCaption(caption, {}); }
    // The same for texts held in strings and for constants: a string's view is taken inside,
    // not inline at each of the many callers.
    void setCaption(const std::string& caption);
    void setCaption(const char* caption) { setCaption(std::string_view(caption)); }
    void setCaption(const std::string& caption, const std::string& description);
    void setCaption(const char* caption, std::string_view description) {
        setCaption(std::string_view(caption), description);
    }
    // A result and how it came about, in one change; an empty caption keeps no description.
    void setCaption(std::string_view caption, std::string_view description);

private:
    std::string caption_;
    std::string description_;
};

class PushButton : public Control {
public:
    PushButton(ControlSet& set, const Look& look, bool enabled = true);

    bool enabled() const { return enabled_; }
    // A user click: raises the handler only while enabled.
    void click() const {
        if (enabled_) raise(onClick_);
    }
    void setEnabled(bool enabled);
    void onClick(Handler handler) { onClick_ = std::move(handler); }

private:
    bool enabled_;
    Handler onClick_;
};

// A container that draws itself: frames and the picture box.
class Frame : public Control {
public:
    Frame(ControlSet& set, const Look& look, Parent self, bool border);
    Parent self() const { return self_; }
    bool border() const { return border_; }

protected:
    Frame(ControlSet& set, const Look& look, Parent self, bool border, ControlKind kind);

private:
    Parent self_;
    bool border_;
};

// The picture box of the phase-cooling page: a container that can take the focus.
class PictureBox : public Frame {
public:
    PictureBox(ControlSet& set, const Look& look, Parent self);
    bool hasFocus() const { return focused_; }
    void setFocus();
    // The focus moved elsewhere (reported by the binding).
    void loseFocus() { focused_ = false; }

private:
    bool focused_ = false;
};

// A vertical up/down arrow pair with an integer value and step 1.
class SpinButton : public Control {
public:
    SpinButton(ControlSet& set, const Look& look, int minimum, int maximum, int value);

    int value() const { return value_; }
    int minimum() const { return minimum_; }
    int maximum() const { return maximum_; }

    // A click on an arrow: the spin takes the focus, then steps unless at its limit.
    void up() { step(+1); }
    void down() { step(-1); }

    // By code: a different value raises the value-change handler; limits raise nothing.
    void setValue(int value);
    void setMinimum(int minimum);
    void onValueChange(Handler handler) { onValueChange_ = std::move(handler); }
    void onFocus(Handler handler) { onFocus_ = std::move(handler); }

    // What a screen reader says of it: its value as the quantity it stands for
    // ("-23.3 °C", the step number means nothing to a listener), and each arrow's name.
    const std::string& valueText() const { return valueText_; }
    void setValueText(std::string text);  // raises nothing
    const char* upName() const { return upName_; }
    const char* downName() const { return downName_; }
    // The names live as long as the program.
    void nameArrows(const char* up, const char* down);

private:
    void step(int delta);

    int minimum_;
    int maximum_;
    int value_;
    std::string valueText_;
    const char* upName_ = "";
    const char* downName_ = "";
    Handler onValueChange_;
    Handler onFocus_;
};

class TabControl : public Control {
public:
    // The captions of the pages, in page order; they live as long as the program.
    TabControl(ControlSet& set, const Look& look, std::span<const char* const> captions);

    int pageCount() const { return static_cast<int>(captions_.size()); }
    const char* caption(int page) const { return captions_[static_cast<std::size_t>(page)]; }
    int page() const { return page_; }
    // Brings a page to the front; raises nothing.
    void show(int page);

private:
    std::span<const char* const> captions_;
    int page_ = 0;
};

// How a picture is laid out: at its place in the window, or narrow, for a screen about
// a phone's width (its parts one under another, its text larger).
enum class PictureLayout : std::uint8_t { Wide, Narrow };

// The colours a picture is drawn in: those of the light or of the dark theme.
enum class PictureTheme : std::uint8_t { Light, Dark };

// A picture that the core draws as SVG, in the colours of the theme the binding shows
// and in the layout that suits the room it shows the picture in: the binding picks
// both. Its look's caption names it.
class Picture : public Control {
public:
    explicit Picture(ControlSet& set, const Look& look);
    // The drawing, in theme() and layout().
    const std::string& svg() const { return svg_; }
    void setSvg(std::string svg);
    PictureLayout layout() const { return layout_; }
    PictureTheme theme() const { return theme_; }
    // The binding's picks; the views draw the picture again in them.
    void setLayout(PictureLayout layout);
    void setTheme(PictureTheme theme);

private:
    std::string svg_;
    PictureLayout layout_ = PictureLayout::Wide;
    PictureTheme theme_ = PictureTheme::Light;
};

// How a table's cell is drawn: plain; dim (refused: the disabled text colour, italic);
// marked (recommended or under the limit: bold on a green tint).
enum class CellMark : std::uint8_t { Plain, Dim, Marked };

struct TableCell {
    std::string text;
    std::string detail;  // its tool tip and description
    CellMark mark = CellMark::Plain;
    bool operator==(const TableCell&) const = default;
};

// One column of a Table: its caption and its width in twips; a text wider than its
// column is shortened, whole in its tool tip.
struct TableColumn {
    const char* caption;
    int width;
};

// A read-only grid with column captions and one current cell. Its look's caption names it.
class Table : public Control {
public:
    // selectsRows: the current cell stands for its whole row (a list to pick from).
    // columns: in order.
    Table(ControlSet& set, const Look& look, bool selectsRows, std::span<const TableColumn> columns);

    const std::vector<std::string>& columns() const { return columns_; }
    int columnCount() const { return static_cast<int>(columns_.size()); }
    int rowCount() const { return static_cast<int>(rows_.size()); }
    // The cell at row r, column c; an empty one outside the rows.
    const TableCell& cell(int r, int c) const;
    int currentRow() const { return currentRow_; }        // -1 for none
    int currentColumn() const { return currentColumn_; }  // -1 for none
    bool selectsRows() const { return selectsRows_; }
    std::span<const int> columnWidths() const { return columnWidths_; }
    // Changes whenever the rows change, so that a view refills only then.
    unsigned rowsRevision() const { return rowsRevision_; }

    // The user moved the current cell; raises nothing. A cell outside the table is none.
    void setCurrent(int row, int column) { setCurrentCell(row, column); }
    // A double click or Enter on a row: raises the activate handler with the row.
    void activate(int row) const {
        if (row >= 0 && row < rowCount() && onActivate_) onActivate_(row);
    }

    // By code; raise nothing.
    // The rows, each as many cells as there are columns; a current cell beyond the new
    // rows is none afterwards.
    void setRows(std::vector<std::vector<TableCell>> rows);
    void setCurrentCell(int row, int column);
    void onActivate(Callback<void(int row)> handler) { onActivate_ = std::move(handler); }

private:
    std::vector<std::string> columns_;
    std::vector<std::vector<TableCell>> rows_;
    int currentRow_ = -1;
    int currentColumn_ = -1;
    bool selectsRows_;
    std::vector<int> columnWidths_;
    unsigned rowsRevision_ = 0;
    Callback<void(int)> onActivate_;
};

// A top-level window as far as the logic sees it: shown or hidden, and brought to
// the front on request, with the control that should take the focus then.
class Window : public Control {
public:
    explicit Window(const Look& look);
    bool visible() const { return visible_; }
    int frontRequests() const { return frontRequests_; }
    // The control the last front request puts the focus on; nullptr: the binding's own choice.
    const Control* focusRequest() const { return focus_; }
    // Shows the window and brings it to the front, the focus on `focus` if given.
    void show(const Control* focus = nullptr);
    void hide();

private:
    bool visible_ = false;
    int frontRequests_ = 0;
    const Control* focus_ = nullptr;
};

inline Window* ControlRef::window() const {
    return kind_ == ControlKind::Window ? static_cast<Window*>(control_) : nullptr;
}

}  // namespace torvik
