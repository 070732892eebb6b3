// The floor for the start-up benchmark: a bare Qt Widgets window of 502 x 320 with the
// same kinds and numbers of widgets as the calculator's window, in the same containers
// and about the same places, with the same captions and list items, and no logic at
// all: no window model, no binder, no fonts of its own, no pictures (plain QWidgets
// stand in for the three logos, the cooling-circuit drawing and the two spin arrows).
//
//   torvik_bare_window                       shows the window until it is closed
//   torvik_bare_window --exit-at-first-frame leaves once the first frame is painted
//   torvik_bare_window --census              prints the widgets it holds and leaves

#include <QApplication>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStringList>
#include <QTabWidget>
#include <QWidget>
#include <cstring>
#include <initializer_list>

#include "window/app_version.h"

#include "first_frame.h"

namespace {

// Places in twips (15 to a pixel), as the calculator keeps them.
QRect px(int left, int top, int width, int height) { return {left / 15, top / 15, width / 15, height / 15}; }

// Page children count from the tab control's corner, tab strip included.
QRect onPage(int left, int top, int width, int height) { return px(left, top, width, height).translated(-2, -24); }

// Hands the widget to its parent, which then owns and deletes it, so the callers' bare new needs
// no matching delete. It returns the widget under its own type, so a caller can nest children in
// it or set its frame style in the next line.
template <class W>
W* put(W* widget, QWidget* parent, const QRect& rect) {
    // The parent comes first because the rectangle counts from the parent's corner. setParent also
    // leaves the widget hidden; it appears with the window only because everything is built before
    // window.show().
    widget->setParent(parent);
    widget->setGeometry(rect);
    return widget;
}

QLabel* label(QWidget* parent, const char* text, const QRect& rect) {
    return put(new QLabel(QString::fromUtf8(text)), parent, rect);
}

// Fills the list with "Item 0 (list entry)" up to number items - 1.
QComboBox* list(QWidget* parent, int items, const QRect& rect) {
    QStringList texts;
    for (int i = 0; i < items; ++i) texts.push_back(QStringLiteral("Item %1 (list entry)").arg(i));
    auto* combo = put(new QComboBox, parent, rect);
    combo->addItems(texts);
    // Adding items to an empty combo box selects the first one; -1 undoes that, so the list starts
    // with nothing chosen.
    combo->setCurrentIndex(-1);
    return combo;
}

// Builds straight into a page that the tab widget already holds. Direct children are placed with
// onPage, children of a frame with px, since their places count from the frame's corner.
void buildCpuPage(QWidget* page) {
    // Worked through: 120, 480, 6975, 615 twips become 8, 32, 465, 41 pixels, and the shift by the
    // tab control's corner gives 6, 8, 465, 41.
    auto* frame3 = put(new QFrame, page, onPage(120, 480, 6975, 615));
    // Sharing frame3 as parent makes the three buttons one exclusive group; none is checked at the
    // start.
    for (int left : {480, 3000, 5280}) put(new QRadioButton, frame3, px(left, 240, 255, 255));
    for (int left : {720, 3240, 5520}) put(new QWidget, frame3, px(left, 120, 1125, 450));
    label(page, "Tipe", onPage(240, 1260, 315, 195));
    // The length shows up in the census, whose list line reads 4 4 33 72 for the three pages
    // together.
    list(page, 72, onPage(1800, 1140, 5415, 315));
    label(page, "Frekuensi Default", onPage(240, 1740, 1320, 195));
    label(page, "", onPage(1800, 1740, 450, 195));
    label(page, "MHz", onPage(2520, 1740, 330, 195));
    label(page, "Voltase Default", onPage(240, 2220, 1080, 195));
    label(page, "", onPage(1800, 2220, 330, 195));
    label(page, "volt", onPage(2520, 2220, 255, 195));
    label(page, "Frekuensi Overclock", onPage(240, 2700, 1560, 195));
    put(new QLineEdit, page, onPage(1800, 2580, 615, 315));
    label(page, "MHz", onPage(2520, 2700, 330, 195));
    label(page, "Voltase Overclock", onPage(240, 3180, 1305, 195));
    put(new QLineEdit, page, onPage(1800, 3060, 495, 315));
    label(page, "volt", onPage(2520, 3180, 255, 195));
    auto* frame1 = put(new QFrame, page, onPage(4320, 2100, 2775, 975));
    // A QFrame draws no border by default, so frame3 above stays invisible while this one shows a
    // sunken box.
    frame1->setFrameStyle(QFrame::Box | QFrame::Sunken);
    label(frame1, "Wattage Default", px(120, 240, 1170, 195));
    label(frame1, "", px(1560, 240, 690, 195));
    label(frame1, "watt", px(2400, 240, 300, 195));
    label(frame1, "Wattage Overclock", px(120, 600, 1455, 255));
    label(frame1, "", px(1560, 600, 690, 195));
    label(frame1, "watt", px(2400, 600, 300, 195));
    put(new QPushButton(QStringLiteral("HITUNG")), page, onPage(6000, 3240, 1095, 375));
    // Added to the original window: the user's own processor and the increase over stock.
    put(new QPushButton(QStringLiteral("Prosesor lain")), page, onPage(5760, 1620, 1455, 315));
    // Ends at 2940 + 2700 = 5640 twips, 8 pixels short of the "Prosesor lain" button at 5760.
    label(page, "", onPage(2940, 1740, 2700, 195));
    label(page, "", onPage(120, 3720, 6975, 195));
}

// The three radio buttons are direct children of the page, so they exclude one another although
// other widgets are created between them.
void buildHeatsinkPage(QWidget* page) {
    put(new QRadioButton(QStringLiteral("Merk Heatsink Fan")), page, onPage(120, 1020, 1695, 195));
    list(page, 33, onPage(2880, 900, 4335, 315));
    put(new QRadioButton(QStringLiteral("Heatsink Fan Custom")), page, onPage(120, 1500, 1815, 195));
    put(new QLineEdit, page, onPage(2880, 1380, 615, 315));
    label(page, " \u00BAC/W", onPage(3600, 1500, 450, 195));
    put(new QRadioButton(QStringLiteral("Temperatur CPU kondisi default")), page, onPage(120, 1980, 2595, 195));
    put(new QLineEdit, page, onPage(2880, 1860, 615, 315));
    label(page, " \u00BAC", onPage(3600, 1980, 450, 195));
    label(page, "Temperatur ruang / case", onPage(360, 2460, 1770, 195));
    put(new QLineEdit, page, onPage(2280, 2340, 615, 315));
    label(page, " \u00BAC", onPage(3000, 2460, 330, 195));
    auto* frame2 = put(new QFrame, page, onPage(3960, 2460, 3135, 615));
    frame2->setFrameStyle(QFrame::Box | QFrame::Sunken);
    label(frame2, "Temperatur CPU (overclock)", px(120, 240, 2025, 195));
    label(frame2, "", px(2280, 240, 405, 195));
    label(frame2, " \u00BAC", px(2760, 240, 210, 195));
    put(new QPushButton(QStringLiteral("HITUNG")), page, onPage(6000, 3240, 1095, 375));
    label(page, "", onPage(120, 3720, 6975, 195));
}

void buildPhasePage(QWidget* page) {
    label(page, "Jenis Refrigeran", onPage(240, 600, 1140, 195));
    list(page, 4, onPage(1560, 480, 3375, 315));
    label(page, "Diameter Kapiler", onPage(240, 1080, 1155, 195));
    list(page, 4, onPage(1560, 960, 1935, 315));
    auto* picture = put(new QWidget, page, onPage(240, 1320, 3885, 3000));
    label(picture, "TK", px(3120, 1560, 255, 255));
    put(new QLineEdit(QStringLiteral("35")), picture, px(3120, 1800, 495, 315));
    put(new QWidget, picture, px(2880, 1800, 255, 315));
    label(picture, " \u00BAC", px(3600, 1920, 330, 195));
    label(picture, "TE", px(1200, 2400, 255, 255));
    put(new QLineEdit(QStringLiteral("-23.3")), picture, px(1200, 2640, 495, 315));
    put(new QWidget, picture, px(960, 2640, 255, 315));
    label(picture, " \u00BAC", px(1680, 2760, 330, 195));
    label(page, "", onPage(4440, 1080, 2625, 375));
    auto* frame5 = put(new QFrame, page, onPage(4320, 1440, 2775, 1695));
    frame5->setFrameStyle(QFrame::Box | QFrame::Sunken);
    label(frame5, "Jenis Kompresor", px(120, 240, 1185, 195));
    label(frame5, "", px(1680, 240, 975, 255));
    label(frame5, "Motor Kompresor", px(120, 600, 1335, 255));
    label(frame5, "", px(1440, 600, 855, 255));
    label(frame5, "PK", px(2400, 600, 255, 255));
    label(frame5, "Displacement", px(120, 960, 960, 195));
    label(frame5, "", px(1560, 960, 1095, 255));
    label(frame5, "Panjang Kapiler", px(120, 1320, 1335, 255));
    label(frame5, "", px(1800, 1320, 495, 255));
    label(frame5, "cm", px(2400, 1320, 255, 255));
    label(page, "TK = Temperatur Kondensasi", onPage(4680, 3720, 2070, 195));
    label(page, "TE = Temperatur Evaporator", onPage(4680, 4080, 2025, 195));
    put(new QPushButton(QStringLiteral("HITUNG")), page, onPage(6000, 3240, 1095, 375));
}

}  // namespace

int main(int argc, char* argv[]) {
    // Must exist before the first widget. It also takes Qt's own options out of argc and argv, so
    // argv[1] below is the first argument left over.
    QApplication app(argc, argv);
    const bool census = argc > 1 && std::strcmp(argv[1], "--census") == 0;
    const bool exitAtFirstFrame = argc > 1 && std::strcmp(argv[1], "--exit-at-first-frame") == 0;

    // Lives on the stack after app, so it is destroyed first and takes its child widgets with it.
    QWidget window;
    window.setWindowTitle(QStringLiteral("Torvik Kalkulator"));
    window.setFixedSize(502, 320);

    auto* tabs = put(new QTabWidget, &window, px(120, 0, 7335, 4455));
    QWidget* pages[3] = {new QWidget, new QWidget, new QWidget};
    // addTab takes over the parentless pages and sizes them. The first one added becomes current,
    // so the first frame paints the CPU page alone, while the census also counts the hidden two.
    tabs->addTab(pages[0], QStringLiteral("CPU"));
    tabs->addTab(pages[1], QStringLiteral("Heatsink Fan"));
    tabs->addTab(pages[2], QStringLiteral("Phase Cooling"));
    buildCpuPage(pages[0]);
    buildHeatsinkPage(pages[1]);
    buildPhasePage(pages[2]);
    // The footer belongs to the window, so px applies without the page shift. Its top, 4560 / 15 =
    // 304, lies below the tabs' bottom edge at 297, and neighbours in the row stand 30 twips (2
    // pixels) apart.
    put(new QPushButton(QStringLiteral("?")), &window, px(7200, 4560, 255, 180));
    // Added to the original window: the footer's extra buttons.
    put(new QPushButton(QStringLiteral("Grafik")), &window, px(4530, 4560, 420, 180));
    put(new QPushButton(QStringLiteral("Bandingkan")), &window, px(4980, 4560, 690, 180));
    put(new QPushButton(QStringLiteral("Pendingin")), &window, px(5700, 4560, 585, 180));
    put(new QPushButton(QStringLiteral("Salin ringkasan")), &window, px(6315, 4560, 855, 180));
    // TORVIK_VERSION has to be a string literal, because it is joined to the caption at compile
    // time.
    label(&window, "Torvik Kalkulator - Versi " TORVIK_VERSION, px(120, 4560, 4380, 150));

    // Counts before the window is shown, as torvik_startup_window does, so the two listings
    // describe the same stage.
    if (census) {
        torvik::bench::printCensus(window);
        return 0;
    }
    // Installed before show() so that the first paint event cannot slip past. The window owns the
    // object, and in this mode the process ends inside exec(), which never returns.
    if (exitAtFirstFrame) new torvik::bench::ExitAtFirstFrame(&window);
    window.show();
    return QApplication::exec();
}
