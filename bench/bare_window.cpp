// The floor for the start-up benchmark: a bare Qt Widgets window with the same widgets
// as the calculator's window, made from the same window model: for each control of the
// main window (its kind, container, place, caption, text and list items as start-up
// leaves them) the plain Qt widget the program makes for that kind, and the footer's
// menu with its entries. Nothing else: no binder, no watcher, no fonts of its own, no
// pictures (plain QWidgets stand in for the logos, the cooling-circuit drawing and the
// spin arrows). Since it reads the window tables, its census cannot drift from the
// program's. With --window-fonts each widget also takes the face its look names, made
// as the program makes it (src/qt/fonts.cpp): the floor for the same window in the same
// faces, to tell what the faces cost from what the program adds.
//
//   torvik_bare_window                       shows the window until it is closed
//   torvik_bare_window --exit-at-first-frame leaves once the first frame is painted
//   torvik_bare_window --census              prints the widgets it holds and leaves
//   torvik_bare_window --window-fonts [--exit-at-first-frame]

#include <QApplication>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QWidget>
#include <array>
#include <cstring>
#include <string>
#include <unordered_map>

#include "window/form1.h"
#include "window/window_tables.h"

#include "first_frame.h"
#include "qt/fonts.h"

namespace {

using namespace torvik;

QString textOf(const char* text) { return QString::fromUtf8(text); }
QString textOf(const std::string& text) { return QString::fromStdString(text); }

// Makes each control's plain widget in its container, at its place.
class BareWindow {
public:
    BareWindow(QWidget* window, bool windowFonts) : windowFonts_(windowFonts) {
        containers_[static_cast<int>(Parent::Form1)] = window;
    }

    QWidget* operator()(const TabControl& control) {
        auto* tabs = put(new QTabWidget(parentOf(control)), control);
        for (int i = 0; i < control.pageCount(); ++i) {
            auto* page = new QWidget(tabs);
            containers_[static_cast<int>(kPageContainers[i])] = page;
            tabs->addTab(page, QLatin1String(control.caption(i)));
        }
        return tabs;
    }
    QWidget* operator()(const OptionButton& control) {
        return put(new QRadioButton(textOf(control.look().caption), parentOf(control)), control);
    }
    QWidget* operator()(const DropDownList& control) {
        auto* list = put(new QComboBox(parentOf(control)), control);
        for (int i = 0; i < control.count(); ++i) list->addItem(textOf(control.item(i)));
        list->setCurrentIndex(control.selectedIndex());
        return list;
    }
    QWidget* operator()(const TextBox& control) {
        return put(new QLineEdit(textOf(control.text()), parentOf(control)), control);
    }
    QWidget* operator()(const Label& control) {
        return put(new QLabel(textOf(control.caption()), parentOf(control)), control);
    }
    QWidget* operator()(const PushButton& control) {
        return put(new QPushButton(textOf(control.look().caption), parentOf(control)), control);
    }
    QWidget* operator()(const Frame& control) {
        QWidget* frame = nullptr;
        if (*control.look().caption) {
            frame = new QGroupBox(textOf(control.look().caption), parentOf(control));
        } else {
            auto* plain = new QFrame(parentOf(control));
            plain->setFrameStyle(control.border() ? QFrame::Box | QFrame::Sunken : QFrame::NoFrame);
            frame = plain;
        }
        containers_[static_cast<int>(control.self())] = frame;
        return put(frame, control);
    }
    QWidget* operator()(const PictureBox& control) {
        auto* picture = new QWidget(parentOf(control));
        containers_[static_cast<int>(control.self())] = picture;
        return put(picture, control);
    }
    // The logos, the spin arrows and a drawn picture: widgets that paint themselves.
    QWidget* operator()(const Control& control) { return put(new QWidget(parentOf(control)), control); }
    QWidget* operator()(const Table& control) { return put(new QTableWidget(parentOf(control)), control); }

private:
    QWidget* parentOf(const Control& control) const { return containers_[static_cast<int>(control.look().parent)]; }

    template <class W>
    W* put(W* widget, const Control& control) {
        const Place& place = control.look().place;
        QRect rect(place.left / kTwipsPerPixel, place.top / kTwipsPerPixel, place.width / kTwipsPerPixel,
                   place.height / kTwipsPerPixel);
        // A page's places count from the tab control's corner, tab strip included.
        const Parent parent = control.look().parent;
        if (parent == Parent::PageCpu || parent == Parent::PageHeatsink || parent == Parent::PagePhase)
            rect.translate(-2, -24);
        widget->setGeometry(rect);
        if (windowFonts_ && control.look().font != Font::Sans) widget->setFont(qt::fontFor(control.look().font));
        return widget;
    }

    bool windowFonts_;
    std::array<QWidget*, kParentCount> containers_{};
};

}  // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    const auto given = [argc, argv](const char* option) {
        for (int i = 1; i < argc; ++i)
            if (std::strcmp(argv[i], option) == 0) return true;
        return false;
    };
    const bool census = given("--census");
    const bool exitAtFirstFrame = given("--exit-at-first-frame");
    const bool windowFonts = given("--window-fonts");
    if (windowFonts) qt::makeWindowFontTheDefault();

    // The window model, loaded as the program loads it, only to be read.
    Form1 form([](const std::string&, const std::string&) {});
    form.load();

    QWidget window;
    window.setWindowTitle(QLatin1String(Form1::kTitle));
    window.setFixedSize(Form1::kClientArea.width / kTwipsPerPixel, Form1::kClientArea.height / kTwipsPerPixel);
    BareWindow bare(&window, windowFonts);
    std::unordered_map<const Control*, QWidget*> widgets;
    auto make = [&bare, &widgets](auto& control) { return widgets[&control] = bare(control); };
    form.forEachControl(make);
    form.forEachAddedControl(make);
    // The footer's buttons stand, hidden, in the menu of its menu button.
    auto* menuButton = static_cast<QPushButton*>(make(form.footerMenu()));
    auto* menu = new QMenu(menuButton);
    for (const ShortcutButton& entry : kFooterButtons) {
        const PushButton& button = form.*entry.button;
        widgets[&button]->hide();
        menu->addAction(textOf(button.look().caption) + QLatin1Char('\t') + QLatin1String(entry.shortcut));
    }
    menuButton->setMenu(menu);

    if (census) {
        torvik::bench::printCensus(window);
        return 0;
    }
    if (exitAtFirstFrame) new torvik::bench::ExitAtFirstFrame(&window);
    window.show();
    return QApplication::exec();
}
