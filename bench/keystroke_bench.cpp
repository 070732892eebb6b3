// A keystroke in the real window, from the key event to the repainted widgets: the
// calculator's MainWindow is shown, TextBoxFrek has the focus, and each keystroke is a
// QKeyEvent pair (press, release) sent to the line edit; the clock stops once the event
// loop has painted the edit and, where the keystroke emptied it, the WattOC label, and
// has handed the frame to the platform. Runs on whatever platform Qt picks
// (QT_QPA_PLATFORM=offscreen, or xcb on a display).
//
//   torvik_keystroke_bench [keystrokes per case, default 2000]
//
// Three cases, each alternating "0" and Backspace so that every keystroke changes the
// text ("5000" <-> "50000"):
//   typing           nothing to empty: only the edit repaints;
//   clearing-results before each keystroke (not timed) Hitung is pressed and every
//                    later result label written, so the keystroke empties seven labels
//                    and WattOC repaints on the page in front;
//   chart-open       "Grafik" is open: the clock stops once its chart has repainted too.

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QWindow>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "qt/main_window.h"

namespace {

using Clock = std::chrono::steady_clock;

// Counts the paint events of the widgets it watches.
class PaintCounter : public QObject {
public:
    void watch(QWidget* widget) { widget->installEventFilter(this); }
    int count(const QObject* widget) const { return counts_.value(widget); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint) counts_[watched]++;
        return QObject::eventFilter(watched, event);
    }

private:
    QHash<const QObject*, int> counts_;
};

[[noreturn]] void fail(const char* what) {
    std::fprintf(stderr, "keystroke_bench: %s\n", what);
    std::exit(1);
}

template <class T>
T* widget(QWidget& window, const char* name) {
    T* found = window.findChild<T*>(QLatin1String(name));
    if (!found) fail("a widget is missing");
    return found;
}

// Runs the event loop until nothing is left to do right now.
void settle() {
    for (int i = 0; i < 5; ++i) QCoreApplication::processEvents(QEventLoop::AllEvents);
}

void sendKey(QWidget* target, int key, const QString& text) {
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QCoreApplication::sendEvent(target, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
    QCoreApplication::sendEvent(target, &release);
}

struct Summary {
    double median, p90, p99, worst, first;
};

Summary summarise(std::vector<double> us, double first) {
    std::sort(us.begin(), us.end());
    auto at = [&](double q) { return us[static_cast<std::size_t>(q * static_cast<double>(us.size() - 1))]; };
    return {at(0.5), at(0.9), at(0.99), us.back(), first};
}

void print(const char* name, const Summary& s, std::size_t n) {
    std::printf("%-17s n=%zu  median %7.1f us  p90 %7.1f us  p99 %7.1f us  worst %7.1f us  first %7.1f us\n", name,
                n, s.median, s.p90, s.p99, s.worst, s.first);
}

}  // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    const int keystrokes = argc > 1 ? std::max(10, std::atoi(argv[1])) : 2000;
    const int warmUp = 20;

    torvik::qt::MainWindow window;
    torvik::Form1& form = window.form();
    form.window.show();
    for (int i = 0; i < 2000 && !(window.windowHandle() && window.windowHandle()->isExposed()); ++i)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    if (!window.windowHandle()->isExposed()) fail("the window was never exposed");
    settle();

    auto* edit = widget<QLineEdit>(window, "TextBoxFrek");
    auto* wattOC = widget<QLabel>(window, "WattOC");
    PaintCounter paints;
    paints.watch(edit);
    paints.watch(wattOC);

    // Duron 1600 MHz (Applebred) at 5000 MHz and 1.5 V.
    form.ComboTipe.pick(5);
    form.TextBoxFrek.type("5000");
    form.TextBoxVolt.type("1.5");
    window.activateWindow();
    edit->setFocus(Qt::OtherFocusReason);
    edit->end(false);
    settle();

    // One keystroke: "0" after "5000", Backspace after "50000". Returns microseconds.
    QWidget* chart = nullptr;  // the chart's canvas, once "Grafik" is open
    auto keystroke = [&](bool expectLabel) {
        const int editPaints = paints.count(edit);
        const int labelPaints = paints.count(wattOC);
        const int chartPaints = chart ? paints.count(chart) : 0;
        auto chartDone = [&] { return !chart || paints.count(chart) > chartPaints; };
        const bool append = edit->text() == QLatin1String("5000");
        const auto start = Clock::now();
        if (append)
            sendKey(edit, Qt::Key_0, QStringLiteral("0"));
        else
            sendKey(edit, Qt::Key_Backspace, QString());
        for (int i = 0; i < 10000; ++i) {
            if (paints.count(edit) > editPaints && (!expectLabel || paints.count(wattOC) > labelPaints) && chartDone())
                break;
            QCoreApplication::processEvents(QEventLoop::AllEvents);
        }
        const auto stop = Clock::now();
        if (paints.count(edit) == editPaints || (expectLabel && paints.count(wattOC) == labelPaints) || !chartDone())
            fail("a keystroke was never repainted");
        if (form.TextBoxFrek.text() != (append ? "50000" : "5000")) fail("the keystroke did not reach the model");
        return std::chrono::duration<double, std::micro>(stop - start).count();
    };

    // Writes every result that the keystroke then empties (not timed).
    auto computeResults = [&] {
        form.Hitung.click();
        form.OCTemp.setCaption("57.");
        form.BP.setCaption("LBP");
        form.PK.setCaption("1/5");
        form.CC.setCaption("Low");
        form.PanjangKap.setCaption("301");
        form.Pesan3.setCaption("Panjang kapiler diluar rekomendasi, gunakan diameter yang lebih besar");
        if (form.WattOC.caption().empty()) fail("Hitung gave no wattage");
        settle();
    };

    for (const int run : {0, 1, 2}) {
        const bool clearing = run == 1;
        if (run == 2) {
            form.Grafik.click();
            chart = window.findChild<QWidget*>(QStringLiteral("GrafikGambar"));
            if (!chart) fail("the chart did not open");
            paints.watch(chart);
            window.activateWindow();
            edit->setFocus(Qt::OtherFocusReason);
            settle();
        }
        std::vector<double> times;
        times.reserve(static_cast<std::size_t>(keystrokes));
        double first = 0;
        for (int i = 0; i < warmUp + keystrokes; ++i) {
            if (clearing) computeResults();
            const double us = keystroke(clearing);
            if (clearing && !form.WattOC.caption().empty()) fail("the keystroke left the wattage");
            if (i == 0) first = us;
            if (i >= warmUp) times.push_back(us);
            if (!clearing) settle();
        }
        print(run == 2 ? "chart-open" : clearing ? "clearing-results" : "typing", summarise(times, first), times.size());
    }
    std::printf("platform %s; one 60 Hz frame is 16667 us\n", qPrintable(QGuiApplication::platformName()));
    return 0;
}
