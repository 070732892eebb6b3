// Random user sessions through the real widgets on Qt's offscreen platform: mouse
// clicks and keys on what a user sees (the options and their arrow keys, the lists
// closed and open, typing and pasting into the boxes, the spin arrows and the
// picture's keys, the tabs, "?" and the about box, the footer's buttons and their
// shortcuts, and every control of the windows they open: Grafik's boxes and buttons,
// the tables' cells and rows, Prosesor lain's fields and steps, Tab, Enter, Escape and
// the close boxes). After every event each widget of every window must show exactly its
// control's state, each open window what the core computes from the inputs of all of
// them, and the window model must hold its invariants. Message boxes are answered with
// OK as they open, file dialogs cancelled.
//
// Each session is one seed; TORVIK_GUI_SEED=<seed> runs that session alone, and
// TORVIK_GUI_TRACE=1 prints every event with the results after it.

#include <QAbstractItemView>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFileDialog>
#include <QMenu>
#include <QMessageBox>
#include <QPointer>
#include <QStandardPaths>
#include <QTabBar>
#include <QTableWidget>
#include <QTimer>
#include <QtTest>
#include <array>
#include <random>
#include <string>
#include <vector>

#include "gui_support.h"
#include "parts/part_limits.h"
#include "parts/parts_texts.h"
#include "support/invariants.h"
#include "support/window_views_check.h"
#include "widget_agreement.h"

using namespace torvik;
using namespace torvik::guitest;
using torvik::qt::MainWindow;

namespace {

// The focus after an event: on a visible, enabled control of the active window, the one
// the window manager keeps on top (no window keeps the focus while another is active).
std::string focusDisagreement() {
    QWidget* focused = QApplication::focusWidget();
    // An open list's popup holds the focus while it is open: the list's own.
    if (!focused || QApplication::activePopupWidget() || (focused->window()->windowFlags() & Qt::Popup) == Qt::Popup)
        return {};
    const std::string name = focused->objectName().toStdString();
    if (!focused->isVisible()) return "the focus is on the hidden " + name;
    if (!focused->isEnabled()) return "the focus is on the disabled " + name;
    if (focused->window() != QApplication::activeWindow())
        return "the focus is on " + name + ", outside the active window";
    return {};
}

constexpr int kSessions = 24;
constexpr int kActionsPerSession = 200;

// What a user types into each box: plausible values, so that results get computed (and
// names that look like markup, which every widget shows as written)...
struct Plausible {
    const char* box;
    const char* texts[3];
};
constexpr Plausible kPlausible[] = {
    {"TextBoxFrek", {"2300", "5000", "1800"}},
    {"TextBoxVolt", {"1.75", "1.5", "1.35"}},
    {"CWHSF", {"0.25", "0.18", "0.4"}},
    {"DefTemp", {"45", "60", "38"}},
    {"CaseTemp", {"30", "25", "35"}},
    {"BatasTemperatur", {"70", "45", "90"}},
    {"JamPerHari", {"8", "24", "2"}},
    {"HargaListrik", {"1444.7", "2000", "500"}},
    {"CustomName", {"Ryzen 7", "<img src=/dev/zero>WWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWW", "X"}},
    {"CustomMHz", {"4500", "3800", "5000"}},
    {"CustomVolt", {"1.2", "1.35", "1.1"}},
    {"CustomWatt", {"105", "65", "125"}},
    {"CoolerName", {"NH-D15", "<h1>x</h1> &amp;", "X"}},
    {"CoolerCW", {"0.12", "0.2", "0.3"}},
    {"LainTE", {"-30", "-40", "-20"}},
    {"LainTK", {"40", "35", "45"}},
    {"LainSuperheat", {"5", "8", "3"}},
    {"LainSubcooling", {"5", "3", "8"}},
    {"LainDiameter", {"0.6", "0,7", "0.8"}},
};

// The titles of Prosesor lain's refusals (their texts are the core's, tested there).
const char* const kPartsTitles[] = {parts::kMhzLimit.Title,       parts::kVoltLimit.Title,
                                    parts::kWattLimit.Title,      parts::kCwLimit.Title,
                                    "Nama Prosesor Error",        "Nama Heatsink Fan Error",
                                    "Prosesor Tersimpan Error",   "Heatsink Fan Tersimpan Error",
                                    parts::kStoreFailedTitle,     parts::kExportFailedTitle,
                                    parts::kImportUnreadableTitle};

bool IsProgramsMessage(const support::Message& message) {
    if (support::IsKnownMessage(message)) return true;
    if (message.text == kSaveFailedText && message.title == kSaveFailedTitle) return true;
    for (const char* title : kPartsTitles)
        if (message.title == title && !message.text.empty()) return true;
    for (const char* title : phase::kModelRefusalTitles)
        if (message.title == title && !message.text.empty()) return true;
    return false;
}

// ...and mistakes, other scripts' digits, symbols and letters.
const char* const kTexts[] = {"-5", "1e3", "1,5", "12.", ".5", "0", "00.7", "abc", " 4", "9999999999999999999999",
                             "1.7976931348623157e309", "NaN", "inf", "--1", "\u00B0C", "\u00E9", "\u0663\u0664",
                             "\uFF15", "\u4E8C", "\U0001F600", "5\u00A0000"};
// Pasted whole: long texts, a line break, a right-to-left mark.
const char* const kPastes[] = {"3.14159265358979323846264338327950288419716939937510", "12\n34", "\u200F42", "\u00A0"};

struct Recorded {
    int shown = 0;        // message boxes answered during the current event
    std::string unknown;  // the first one that is not the program's own
};

class Sessions {
public:
    Sessions(unsigned seed, Recorded& messages) : random_(seed), messages_(messages) {}

    // One random user action, as one or more events; after each event `check` runs.
    template <class Check>
    void act(MainWindow& window, Check&& check) {
        Form1& f = window.form();
        const int page = f.SSTab2.page();
        auto* aboutBox = window.aboutBox();
        const bool aboutShown = aboutBox && aboutBox->isVisible();
        const int choice = below(120);

        if (choice < 16) {  // the page in front filled in and computed, as a user means to
            careful_ = true;
            fillPage(window, page, check);
            careful_ = false;
        } else if (choice < 22) {  // a tab, with the mouse or Ctrl+Tab
            if (chance(2)) {
                auto* bar = window.findChild<QTabBar*>();
                // Mostly on to the next page, as the pages build on one another.
                const int tab = chance(3) ? below(bar->count()) : (page + 1) % bar->count();
                click("click tab " + std::to_string(tab), bar, check, bar->tabRect(tab).center());
            } else {
                const bool back = chance(2);
                event(back ? "Ctrl+Shift+Tab" : "Ctrl+Tab", check, [&] {
                    QTest::keyClick(focus(window), Qt::Key_Tab,
                                    back ? Qt::ControlModifier | Qt::ShiftModifier : Qt::ControlModifier);
                });
            }
        } else if (choice < 30) {  // an option of the page in front, or the vendor's picture
            if (page == 2) return act(window, check);
            if (page == 0 && chance(4)) {
                const char* logos[] = {"Image1", "Image2", "Image4"};
                const char* name = logos[below(3)];
                click(std::string("click ") + name, widget<QWidget>(window, name), check);
                return;
            }
            const char* options[2][3] = {{"AMD", "Intel", "VIA"}, {"Cek1", "Cek2", "Cek3"}};
            const char* name = options[page][below(3)];
            click(std::string("click ") + name, widget<QWidget>(window, name), check);
        } else if (choice < 38) {  // a list of the page in front, opened and picked from
            const char* lists[3][2] = {
                {"ComboTipe", "ComboTipe"}, {"MerkHSF", "MerkHSF"}, {"Refrigeran", "KapDiameter"}};
            auto* list = widget<QComboBox>(window, lists[page][below(2)]);
            pickFromOpenList(list, check);
        } else if (choice < 52) {  // typing into a box of the page in front
            const char* boxes[3][3] = {
                {"TextBoxFrek", "TextBoxVolt", "TextBoxVolt"}, {"CWHSF", "DefTemp", "CaseTemp"}, {"TE", "TK", "TK"}};
            auto* box = widget<QLineEdit>(window, boxes[page][below(3)]);
            click("click " + box->objectName().toStdString(), box, check);
            typeInto(focus(window), check);
        } else if (choice < 62) {  // a key at whatever has the focus
            keyAtFocus(window, check);
        } else if (choice < 72) {  // the spin arrows
            if (page != 2) return act(window, check);
            auto* arrows = widget<QWidget>(window, chance(2) ? "SpinTE" : "SpinTK");
            const bool up = chance(2);
            const QPoint at(arrows->width() / 2, up ? arrows->height() / 4 : arrows->height() * 3 / 4);
            click("click " + arrows->objectName().toStdString() + (up ? " up" : " down"), arrows, check, at);
        } else if (choice < 84) {  // the page's "HITUNG"
            const char* buttons[] = {"Hitung", "Hitung2", "Hitung3"};
            click(std::string("click ") + buttons[page], widget<QWidget>(window, buttons[page]), check);
        } else if (choice < 90) {  // "?"
            click("click ?", widget<QWidget>(window, "Command1"), check);
        } else if (choice < 100) {  // the about box: OK, its close box, Escape
            if (!aboutShown) return act(window, check);
            const int how = below(3);
            if (how == 0)
                click("click about OK", aboutBox->findChild<QPushButton*>(QStringLiteral("Command1")), check);
            else if (how == 1)
                event("close the about box", check, [&] { aboutBox->close(); });
            else
                event("Escape in the about box", check, [&] { QTest::keyClick(aboutBox, Qt::Key_Escape); });
        } else {  // the windows opened from the footer and from "Prosesor lain"
            actInAWindow(window, check);
        }
    }

    const std::vector<std::string>& trace() const { return trace_; }

private:
    // A footer button or its shortcut, or an action in one of the open windows.
    template <class Check>
    void actInAWindow(MainWindow& window, Check& check) {
        Form1& f = window.form();
        std::vector<QWidget*> open;
        for (QWidget* dialog : {static_cast<QWidget*>(dialogOf(window, f.grafikWindow())),
                                static_cast<QWidget*>(dialogOf(window, f.bandingkanWindow())),
                                static_cast<QWidget*>(dialogOf(window, f.pilihPendinginWindow())),
                                static_cast<QWidget*>(dialogOf(window, f.prosesorLainWindow())),
                                static_cast<QWidget*>(dialogOf(window, f.refrigeranLainWindow()))})
            if (dialog && dialog->isVisible()) open.push_back(dialog);
        if (open.empty() || chance(4)) {
            const ShortcutButton& opener = kShortcutButtons[below(std::size(kShortcutButtons))];
            const char* name = (f.*opener.button).look().name;
            if (chance(2)) return click(std::string("click ") + name, widget<QWidget>(window, name), check);
            event(std::string("key ") + opener.shortcut, check, [&] {
                activate(&window);
                QTest::keySequence(&window, QKeySequence(QString::fromLatin1(opener.shortcut)));
            });
            return;
        }
        QWidget* dialog = open[static_cast<std::size_t>(below(static_cast<int>(open.size())))];
        const std::string name = dialog->objectName().toStdString();
        const int how = below(10);
        if (how == 0) {
            event("close " + name, check, [&] { dialog->close(); });
            return;
        }
        if (how <= 2) {  // a key at the window's focus: Tab, Enter, Escape, arrows, ...
            activate(dialog);
            keyAtFocus(window, check);
            return;
        }
        // One of its controls, as a user would use it.
        std::vector<QWidget*> controls;
        for (QWidget* child : dialog->findChildren<QWidget*>())
            if ((qobject_cast<QAbstractButton*>(child) || qobject_cast<QLineEdit*>(child) ||
                 qobject_cast<QComboBox*>(child) || qobject_cast<QTableWidget*>(child)) &&
                !child->objectName().isEmpty() && !child->objectName().startsWith(QLatin1String("qt_")))
                controls.push_back(child);
        QWidget* target = controls[static_cast<std::size_t>(below(static_cast<int>(controls.size())))];
        const std::string control = target->objectName().toStdString();
        if (auto* list = qobject_cast<QComboBox*>(target)) return pickFromOpenList(list, check);
        if (auto* table = qobject_cast<QTableWidget*>(target)) {
            if (table->rowCount() == 0) return click("click " + control, table->viewport(), check);
            const QModelIndex cell = table->model()->index(below(table->rowCount()), below(table->columnCount()));
            table->scrollTo(cell);
            const QPoint at = table->visualRect(cell).center();
            const std::string where = " at " + std::to_string(cell.row()) + "," + std::to_string(cell.column());
            if (chance(3))
                event("double click " + control + where, check, [&] {
                    activate(dialog);
                    QTest::mouseDClick(table->viewport(), Qt::LeftButton, {}, at);
                });
            else
                click("click " + control + where, table->viewport(), check, at);
            return;
        }
        // A button may close the window, which goes once the event is over.
        const bool box = qobject_cast<QLineEdit*>(target);
        const QPointer<QWidget> typed(target);
        click("click " + control, target, check);
        if (box && typed && typed->isVisible()) typeInto(typed, check);
    }

    template <class Check>
    void fillPage(MainWindow& window, int page, Check& check) {
        const auto clickOn = [&](const char* name) {
            click(std::string("click ") + name, widget<QWidget>(window, name), check);
        };
        const auto typeIn = [&](const char* name) {
            clickOn(name);
            typeInto(widget<QWidget>(window, name), check);
        };
        if (page == 0) {
            if (chance(3)) clickOn(std::array{"AMD", "Intel", "VIA"}[below(3)]);
            pickFromOpenList(widget<QComboBox>(window, "ComboTipe"), check);
            typeIn("TextBoxFrek");
            typeIn("TextBoxVolt");
            clickOn("Hitung");
        } else if (page == 1) {
            const int mode = std::array{0, 0, 1, 2}[below(4)];
            clickOn(std::array{"Cek1", "Cek2", "Cek3"}[mode]);
            if (mode == 0) pickFromOpenList(widget<QComboBox>(window, "MerkHSF"), check);
            if (mode == 1) typeIn("CWHSF");
            if (mode == 2) typeIn("DefTemp");
            typeIn("CaseTemp");
            clickOn("Hitung2");
        } else {
            pickFromOpenList(widget<QComboBox>(window, "Refrigeran"), check);
            pickFromOpenList(widget<QComboBox>(window, "KapDiameter"), check);
            for (int i = below(4); i > 0; --i) {
                auto* arrows = widget<QWidget>(window, chance(2) ? "SpinTE" : "SpinTK");
                const bool up = chance(2);
                click("click " + arrows->objectName().toStdString() + (up ? " up" : " down"), arrows, check,
                      QPoint(arrows->width() / 2, up ? arrows->height() / 4 : arrows->height() * 3 / 4));
            }
            clickOn("Hitung3");
        }
    }

    int below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random_); }
    bool chance(int oneIn) { return below(oneIn) == 0; }

    static QWidget* focus(MainWindow& window) {
        if (QWidget* focused = QApplication::focusWidget()) return focused;
        if (QWidget* active = QApplication::activeWindow()) return active;
        return &window;
    }

    // What the window manager does before a click reaches a window: it activates it.
    static void activate(QWidget* window) {
        if (QApplication::activeWindow() == window || (window->windowFlags() & Qt::Popup) == Qt::Popup) return;
        // A list left open in another window closes as the user goes elsewhere: while it is
        // open that window keeps the activation, and focus moves in the other one go untold.
        if (QWidget* popup = QApplication::activePopupWidget()) popup->close();
        window->activateWindow();
        QCoreApplication::processEvents();
    }

    template <class Check, class Event>
    void event(std::string what, Check& check, Event&& send) {
        messages_.shown = 0;
        trace_.push_back(std::move(what));
        // A key or click that opens the footer's menu runs its loop: closed at once, as by Escape.
        QTimer::singleShot(0, [] {
            if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) menu->close();
        });
        send();
        // What a returning event loop would do: posted events, repaints, deletions.
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // A window that goes leaves its owner active, as window managers do.
        if (!QApplication::activeWindow())
            for (QWidget* top : QApplication::topLevelWidgets())
                if (qobject_cast<MainWindow*>(top) && top->isVisible()) activate(top);
        check(trace_.back());
    }

    // A mouse click on `target` at `at` (its centre when null).
    template <class Check>
    void click(std::string what, QWidget* target, Check& check, QPoint at = {}) {
        event(std::move(what), check, [&] {
            activate(target->window());
            QTest::mouseClick(target, Qt::LeftButton, {}, at);
        });
    }

    template <class Check>
    void pickFromOpenList(QComboBox* list, Check& check) {
        const std::string name = list->objectName().toStdString();
        click("click " + name, list, check);
        if (!list->view()->isVisible()) return;  // a disabled list does not open
        QAbstractItemView* view = list->view();
        const int how = careful_ ? 1 + below(2) : below(4);
        if (how == 0) {
            event("Escape in " + name, check, [&] { QTest::keyClick(view, Qt::Key_Escape); });
            return;
        }
        if (how == 1 && list->count() > 0) {
            const int row = below(list->count());
            const QModelIndex index = view->model()->index(row, 0);
            view->scrollTo(index);
            const QPoint at = view->visualRect(index).center();
            QTest::mouseMove(view->viewport(), at);
            click("click item " + std::to_string(row) + " of " + name, view->viewport(), check, at);
            if (view->isVisible()) event("Escape in " + name, check, [&] { QTest::keyClick(view, Qt::Key_Escape); });
            return;
        }
        const Qt::Key keys[] = {Qt::Key_Down, Qt::Key_Down, Qt::Key_Up, Qt::Key_PageDown, Qt::Key_Home, Qt::Key_End};
        for (int i = below(6); i > 0; --i) {
            const Qt::Key key = keys[below(6)];
            event("key " + QKeySequence(key).toString().toStdString() + " in " + name, check,
                  [&] { QTest::keyClick(view, key); });
        }
        event("Return in " + name, check, [&] { QTest::keyClick(view, Qt::Key_Return); });
    }

    template <class Check>
    void typeInto(QWidget* target, Check& check) {
        const int how = careful_ ? 9 : below(10);
        if (how == 0) {
            QString paste = QString::fromUtf8(kPastes[below(std::size(kPastes))]);
            if (chance(2)) paste = paste.repeated(1 + below(800));  // up to 40 000 characters
            QGuiApplication::clipboard()->setText(paste);
            event("paste " + std::to_string(paste.size()) + " characters", check,
                  [&] { QTest::keyClick(target, Qt::Key_V, Qt::ControlModifier); });
            return;
        }
        if (how == 1) {
            event("Ctrl+A", check, [&] { QTest::keyClick(target, Qt::Key_A, Qt::ControlModifier); });
            event("Delete", check, [&] { QTest::keyClick(target, Qt::Key_Delete); });
            return;
        }
        if (how == 2) {
            event("Ctrl+Z", check, [&] { QTest::keyClick(target, Qt::Key_Z, Qt::ControlModifier); });
            return;
        }
        if (how == 3) {
            for (int i = 1 + below(3); i > 0; --i)
                event("Backspace", check, [&] { QTest::keyClick(target, Qt::Key_Backspace); });
            return;
        }
        // Character by character, each its own key event (a surrogate pair is one);
        // mostly over the whole text, selected first.
        const char* text = kTexts[below(std::size(kTexts))];
        for (const Plausible& plausible : kPlausible)
            if (target->objectName() == QLatin1String(plausible.box) && (careful_ || below(3) != 0))
                text = plausible.texts[below(3)];
        if (careful_ || below(4) != 0)
            event("Ctrl+A", check, [&] { QTest::keyClick(target, Qt::Key_A, Qt::ControlModifier); });
        const QString typing = QString::fromUtf8(text);
        for (int i = 0; i < typing.size(); ++i) {
            const int length = typing.at(i).isHighSurrogate() && i + 1 < typing.size() ? 2 : 1;
            const QString typed = typing.mid(i, length);
            i += length - 1;
            event("type " + quoted(typed), check, [&] {
                QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, typed);
                QKeyEvent release(QEvent::KeyRelease, 0, Qt::NoModifier, typed);
                QApplication::sendEvent(target, &press);
                QApplication::sendEvent(target, &release);
            });
        }
    }

    // Keys as a user presses them at the focused widget: arrows and pages (options,
    // lists, the picture, the tabs), type-ahead letters, Space and Enter, Tab.
    template <class Check>
    void keyAtFocus(MainWindow& window, Check& check) {
        struct Press {
            Qt::Key key;
            Qt::KeyboardModifiers modifiers;
            const char* text;
        };
        static const Press kPresses[] = {
            {Qt::Key_Up, {}, ""},       {Qt::Key_Down, {}, ""},   {Qt::Key_Left, {}, ""},
            {Qt::Key_Right, {}, ""},    {Qt::Key_PageUp, {}, ""}, {Qt::Key_PageDown, {}, ""},
            {Qt::Key_Home, {}, ""},     {Qt::Key_End, {}, ""},    {Qt::Key_Space, {}, " "},
            {Qt::Key_Return, {}, "\r"}, {Qt::Key_Tab, {}, "\t"},  {Qt::Key_Backtab, Qt::ShiftModifier, ""},
            {Qt::Key_A, {}, "a"},       {Qt::Key_I, {}, "i"},     {Qt::Key_Z, {}, "z"},
            {Qt::Key_R, {}, "r"},       {Qt::Key_0, {}, "0"},     {Qt::Key_Escape, {}, ""},
        };
        QWidget* target = focus(window);
        const Press& press = kPresses[below(std::size(kPresses))];
        const std::string name =
            target->objectName().isEmpty() ? target->metaObject()->className() : target->objectName().toStdString();
        event("key " + QKeySequence(press.key | press.modifiers).toString().toStdString() + " at " + name, check, [&] {
            QKeyEvent down(QEvent::KeyPress, press.key, press.modifiers, QString::fromLatin1(press.text));
            QKeyEvent up(QEvent::KeyRelease, press.key, press.modifiers, QString::fromLatin1(press.text));
            QApplication::sendEvent(target, &down);
            QApplication::sendEvent(target, &up);
        });
    }

    std::mt19937 random_;
    bool careful_ = false;  // no mistakes: plausible values typed over the whole text, lists picked from
    Recorded& messages_;
    std::vector<std::string> trace_;
};

}  // namespace

class RandomWidgetSessionTest : public QObject {
    Q_OBJECT

private slots:
    void widgetsAgreeWithTheModel() {
        const QByteArray only = qgetenv("TORVIK_GUI_SEED");
        const bool tracing = qEnvironmentVariableIsSet("TORVIK_GUI_TRACE");
        const int first = only.isEmpty() ? 1 : only.toInt();
        const int last = only.isEmpty() ? kSessions : first;
        for (int seed = first; seed <= last; ++seed) {
            runSession(static_cast<unsigned>(seed), tracing);
            if (QTest::currentTestFailed()) return;
        }
    }

private:
    void runSession(unsigned seed, bool tracing) {
        Recorded messages;
        // Answers each message box with OK as soon as it is up.
        QTimer answer;
        answer.setInterval(0);
        connect(&answer, &QTimer::timeout, this, [&messages] {
            QWidget* modal = QApplication::activeModalWidget();
            if (!modal) return;
            if (auto* files = qobject_cast<QFileDialog*>(modal)) {
                files->reject();  // the user changes their mind
                return;
            }
            auto* box = qobject_cast<QMessageBox*>(modal);
            const support::Message shown{box ? box->text().toStdString() : "not a message box",
                                         modal->windowTitle().toStdString()};
            ++messages.shown;
            if (messages.unknown.empty() && !IsProgramsMessage(shown))
                messages.unknown = shown.text + " / " + shown.title;
            if (box)
                box->button(QMessageBox::Ok)->click();
            else
                modal->close();
        });
        answer.start();

        // Prosesor lain stores what is kept: in a folder of the test's own, empty at the start.
        QStandardPaths::setTestModeEnabled(true);
        QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)).removeRecursively();
        MainWindow window;
        window.form().window.show();
        QVERIFY(QTest::qWaitForWindowActive(&window));

        Sessions session(seed, messages);
        std::string failure;
        std::string closedLimit = kDefaultTemperatureLimit;
        auto check = [&](const std::string& what) {
            if (tracing)
                qInfo("%u: %-40s %s%s", seed, what.c_str(), support::Results::of(window.form()).describe().c_str(),
                      messages.shown ? " (message box)" : "");
            if (!failure.empty()) return;
            std::string why = disagreement(window);
            if (why.empty() && !messages.unknown.empty()) why = "unknown message box " + messages.unknown;
            if (why.empty() && messages.shown > 1)
                why = std::to_string(messages.shown) + " message boxes for one event";
            if (why.empty()) why = focusDisagreement();
            if (why.empty()) why = support::CheckWindow(window.form());
            if (why.empty()) why = support::CheckAboutBox(window.form());
            if (why.empty()) why = support::CheckResultsBelong(window.form());
            if (why.empty()) why = support::CheckWindowViews(window.form(), closedLimit);
            // The ranking reads the limit last typed in Grafik once that is closed.
            if (const GrafikWindow* chart = window.form().grafikWindow()) closedLimit = chart->BatasTemperatur.text();
            if (!why.empty()) failure = why;
        };
        for (int i = 0; i < kActionsPerSession && failure.empty(); ++i) session.act(window, check);

        if (!failure.empty()) {
            std::string report = "session " + std::to_string(seed) + ", after event " +
                                 std::to_string(session.trace().size()) + ":\n  " + failure + "\nthe last events:";
            const auto& trace = session.trace();
            for (std::size_t i = trace.size() > 25 ? trace.size() - 25 : 0; i < trace.size(); ++i)
                report += "\n  " + std::to_string(i + 1) + ". " + trace[i];
            QFAIL(report.c_str());
        }
    }
};

QTEST_MAIN(RandomWidgetSessionTest)
#include "random_widget_session_test.moc"
