// Contrast as drawn: every window in a light and a dark theme, rendered, and measured
// pixel by pixel against what lies behind. Every text reads at 4.5 : 1; every indicator
// (the focus on a tab, a result or an option, an option's circle, a field's edge, a
// table's current cell) stands out at 3 : 1. A list's placeholder is text too. Controls
// out of use are exempt; a cell that says why a figure is missing is text. A theme with a
// planted faint text and highlight must be caught, so that a measure that sees nothing
// cannot pass.

#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QTabBar>
#include <QtTest>
#include <cmath>
#include <functional>
#include <map>
#include <utility>
#include <vector>

#include "gui_support.h"
#include "qt/model_table.h"
#include "qt/result_label.h"
#include "qt/theme_colours.h"

using namespace torvik;
using namespace torvik::guitest;
using torvik::qt::contrastRatio;
using torvik::qt::MainWindow;

namespace {

constexpr double kText = 4.5;
constexpr double kIndicator = 3.0;

enum class Theme { Light, Dark, Planted };

QPalette paletteOf(Theme theme) {
    if (theme == Theme::Dark) return darkPalette();
    QPalette palette = QApplication::style()->standardPalette();
    if (theme == Theme::Planted)
        for (const auto group : {QPalette::Active, QPalette::Inactive}) {
            palette.setColor(group, QPalette::WindowText, QColor(0xc8, 0xc8, 0xc8));
            palette.setColor(group, QPalette::Highlight, QColor(0xdc, 0xdc, 0xe4));
        }
    return palette;
}

// A widget's rectangle in the image of its window, in the image's pixels.
QRect inImage(const QWidget* widget, const QWidget* window, const QImage& image, QRect rect = {}) {
    if (rect.isNull()) rect = widget->rect();
    const qreal ratio = image.devicePixelRatio();
    const QRect at(widget->mapTo(window, rect.topLeft()), rect.size());
    return QRect(qRound(at.left() * ratio), qRound(at.top() * ratio), qRound(at.width() * ratio),
                 qRound(at.height() * ratio))
        .intersected(image.rect());
}

// The colour most pixels of `area` have: what lies behind its text.
QColor commonest(const QImage& image, const QRect& area) {
    std::map<QRgb, int> counts;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) ++counts[image.pixel(x, y)];
    if (counts.empty()) return {};
    return QColor(
        std::max_element(counts.begin(), counts.end(), [](auto& a, auto& b) { return a.second < b.second; })->first);
}

// The strongest contrast any pixel of `area` has against `behind`.
double strongest(const QImage& image, const QRect& area, const QColor& behind) {
    double best = 1;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            best = std::max(best, contrastRatio(QColor(image.pixel(x, y)), behind));
    return best;
}

// The strongest change of any pixel of `area` from one image to the other: what a mark adds.
double strongestChange(const QImage& before, const QImage& after, const QRect& area) {
    double best = 1;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            best = std::max(best, contrastRatio(QColor(before.pixel(x, y)), QColor(after.pixel(x, y))));
    return best;
}

QString textOf(const QWidget* widget) {
    if (auto* label = qobject_cast<const QLabel*>(widget)) return label->text();
    if (auto* button = qobject_cast<const QAbstractButton*>(widget)) return button->text();
    if (auto* edit = qobject_cast<const QLineEdit*>(widget)) return edit->text();
    return {};
}

class Measure {
public:
    explicit Measure(QWidget* window) : window_(window) {}

    QImage grab() const {
        QCoreApplication::processEvents();
        return window_->grab().toImage();
    }

    void texts() {
        const QImage image = grab();
        for (QWidget* widget : window_->findChildren<QWidget*>()) {
            if (!widget->isVisible() || !widget->isEnabled() || textOf(widget).trimmed().isEmpty()) continue;
            const QRect area = inImage(widget, window_, image, widget->rect().adjusted(2, 2, -2, -2));
            if (area.isEmpty()) continue;
            check(strongest(image, area, commonest(image, area)), kText, widget->objectName() + " text");
        }
        // A list's shown text, its placeholder while nothing is picked: the field's text
        // alone, clear of its arrow and edge.
        for (auto* list : window_->findChildren<QComboBox*>()) {
            const QString shown = list->currentIndex() < 0 ? list->placeholderText() : list->currentText();
            if (!list->isVisible() || !list->isEnabled() || shown.trimmed().isEmpty()) continue;
            QStyleOptionComboBox option;
            option.initFrom(list);
            const QRect field =
                list->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, list);
            const QRect area = inImage(list, window_, image, field.adjusted(1, 1, -1, -1));
            if (area.isEmpty()) continue;
            check(strongest(image, area, commonest(image, area)), kText, list->objectName() + " text");
        }
        for (auto* table : window_->findChildren<qt::ModelTable*>()) {
            if (!table->isVisible()) continue;
            for (int r = 0; r < table->rowCount(); ++r)
                for (int c = 0; c < table->columnCount(); ++c) {
                    const QRect cell = table->visualRect(table->model()->index(r, c)).adjusted(2, 2, -2, -2);
                    if (!table->item(r, c) || table->item(r, c)->text().isEmpty() ||
                        !table->viewport()->rect().contains(cell))
                        continue;
                    const QRect area = inImage(table->viewport(), window_, image, cell);
                    check(strongest(image, area, commonest(image, area)), kText,
                          QStringLiteral("%1 cell %2,%3").arg(table->objectName()).arg(r).arg(c));
                }
        }
    }

    // The focus on tabs, results and options, as what taking the focus by Tab changes.
    void focusMarks() {
        for (QWidget* widget : window_->findChildren<QWidget*>()) {
            const bool marked = qobject_cast<QTabBar*>(widget) || qobject_cast<qt::ResultLabel*>(widget) ||
                                qobject_cast<QRadioButton*>(widget);
            if (!marked || !widget->isVisible() || !widget->isEnabled() || !(widget->focusPolicy() & Qt::TabFocus) ||
                (qobject_cast<QLabel*>(widget) && textOf(widget).isEmpty()))
                continue;
            window_->setFocus(Qt::OtherFocusReason);
            const QImage before = grab();
            widget->setFocus(Qt::TabFocusReason);
            const QImage after = grab();
            const QRect area = inImage(widget, window_, after, widget->rect().adjusted(-2, -2, 2, 2));
            check(strongestChange(before, after, area), kIndicator, widget->objectName() + " focus");
        }
    }

    void circlesAndEdges() {
        const QImage image = grab();
        for (auto* radio : window_->findChildren<QRadioButton*>()) {
            if (!radio->isVisible() || !radio->isEnabled()) continue;
            QStyleOptionButton option;
            option.initFrom(radio);
            const QRect circle = radio->style()->subElementRect(QStyle::SE_RadioButtonIndicator, &option, radio);
            const QRect area = inImage(radio, window_, image, circle);
            const QColor pane = commonest(image, inImage(radio, window_, image));
            check(strongest(image, area, pane), kIndicator, radio->objectName() + " circle");
        }
        // Fields and lists (a list's own field is part of the list).
        for (QWidget* edit : window_->findChildren<QWidget*>()) {
            auto* field = qobject_cast<QLineEdit*>(edit);
            const bool list = qobject_cast<QComboBox*>(edit);
            if (!(field && field->hasFrame() && !qobject_cast<QComboBox*>(edit->parentWidget())) && !list) continue;
            if (!edit->isVisible() || !edit->isEnabled()) continue;
            // The top edge against the pane a little above it (a style may draw a shadow
            // right next to it); spin arrows sit beside some fields.
            const QRect pane = inImage(edit, window_, image, QRect(0, -8, edit->width(), 4));
            const QRect edge = inImage(edit, window_, image, QRect(2, 0, edit->width() - 4, 2));
            check(strongest(image, edge, commonest(image, pane)), kIndicator, edit->objectName() + " edge");
        }
    }

    // The current cell against the cells beside it (plain or tinted).
    void currentCells() {
        for (auto* table : window_->findChildren<qt::ModelTable*>()) {
            if (!table->isVisible() || table->rowCount() < 3 || table->columnCount() < 2) continue;
            const int row = 1, column = table->selectionBehavior() == QAbstractItemView::SelectRows ? 0 : 1;
            table->setCurrentCell(row, column);
            const QImage image = grab();
            auto background = [&](int r, int c) {
                const QRect cell = table->visualRect(table->model()->index(r, c));
                return QColor(image.pixel(inImage(table->viewport(), window_, image, cell).topLeft() + QPoint(2, 2)));
            };
            std::vector<std::pair<int, int>> beside = {{row - 1, column}, {row + 1, column}};
            // A list of rows marks its whole current row; a grid its cell.
            if (table->selectionBehavior() != QAbstractItemView::SelectRows) beside.emplace_back(row, column + 1);
            for (const auto& [r, c] : beside)
                check(contrastRatio(background(row, column), background(r, c)), kIndicator,
                      table->objectName() + " current cell");
        }
    }

    const QStringList& faults() const { return faults_; }

private:
    void check(double contrast, double needed, const QString& what) {
        if (contrast < needed) faults_ << QStringLiteral("%1 %2:1").arg(what).arg(contrast, 0, 'f', 2);
    }

    QWidget* window_;
    QStringList faults_;
};

}  // namespace

class ContrastTest : public QObject {
    Q_OBJECT

private slots:
    // The ratio rests on sRGB's curve; at every level a channel can hold it is the
    // curve's own value, as the C library's pow gives it, to the last few bits.
    void theRatioFollowsTheSrgbCurveAtEveryLevel() {
        for (int level = 0; level <= 0xffff; ++level) {
            const double channel = static_cast<float>(level) / 65535.0f;  // as QColor gives it, a float
            const double linear = channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
            const double luminance = 0.2126 * linear + 0.7152 * linear + 0.0722 * linear;
            const double expected = (luminance + 0.05) / 0.05;  // a grey against black
            const double ratio = contrastRatio(QColor::fromRgba64(level, level, level), Qt::black);
            if (std::abs(ratio - expected) > 1e-14 * expected)
                QFAIL(qPrintable(QStringLiteral("level %1: %2, not %3")
                                     .arg(level)
                                     .arg(ratio, 0, 'g', 17)
                                     .arg(expected, 0, 'g', 17)));
        }
    }

    void everyTextAndIndicatorStandsOut_data() {
        QTest::addColumn<Theme>("theme");
        QTest::addColumn<QString>("shown");
        const QString windows[] = {"CPU",        "Heatsink Fan", "Phase Cooling", "Form2",          "Grafik",
                                   "Bandingkan", "Pendingin",    "Prosesor lain", "Refrigeran lain"};
        for (const auto& [theme, name] : {std::pair{Theme::Light, "light"}, std::pair{Theme::Dark, "dark"}})
            for (const QString& shown : windows)
                QTest::newRow(qPrintable(shown + QLatin1Char(' ') + QLatin1String(name))) << theme << shown;
        QTest::newRow("planted faint colours") << Theme::Planted << QStringLiteral("CPU");
    }

    void everyTextAndIndicatorStandsOut() {
        QFETCH(Theme, theme);
        QFETCH(QString, shown);
        QApplication::setPalette(paletteOf(theme));
        MainWindow window;
        QVERIFY(openWindow(window));
        computeWattageAndCooler(window);
        Form1& form = window.form();
        const std::map<QString, std::function<QWidget*()>> opened = {
            {"CPU", [&]() -> QWidget* { return showPage(window, 0), &window; }},
            {"Heatsink Fan", [&]() -> QWidget* { return showPage(window, 1), &window; }},
            {"Phase Cooling", [&]() -> QWidget* { return showPage(window, 2), &window; }},
            {"Form2", [&]() -> QWidget* { return form.Command1.click(), window.aboutBox(); }},
            {"Grafik", [&] { return form.Grafik.click(), dialogOf(window, form.grafikWindow()); }},
            {"Bandingkan", [&] { return form.Bandingkan.click(), dialogOf(window, form.bandingkanWindow()); }},
            {"Pendingin", [&] { return form.PilihPendingin.click(), dialogOf(window, form.pilihPendinginWindow()); }},
            {"Prosesor lain", [&] { return form.ProsesorLain.click(), dialogOf(window, form.prosesorLainWindow()); }},
            // R-600a computed: every result shown, the vacuum note in red among them.
            {"Refrigeran lain",
             [&] {
                 form.RefrigeranLain.click();
                 form.refrigeranLainWindow()->LainJenis.pick(1);
                 form.refrigeranLainWindow()->LainHitung.click();
                 return dialogOf(window, form.refrigeranLainWindow());
             }},
        };
        QWidget* measured = opened.at(shown)();
        QVERIFY(measured && QTest::qWaitForWindowExposed(measured));
        Measure measure(measured);
        measure.texts();
        measure.focusMarks();
        measure.circlesAndEdges();
        measure.currentCells();
        if (theme == Theme::Planted) {
            const QString faults = measure.faults().join(QLatin1Char('\n'));
            QVERIFY2(faults.contains(QStringLiteral(" text ")) && faults.contains(QStringLiteral(" focus ")),
                     qPrintable(faults));
        } else {
            QVERIFY2(measure.faults().isEmpty(), qPrintable(measure.faults().join(QLatin1Char('\n'))));
        }
    }
};

QTEST_MAIN(ContrastTest)
#include "contrast_test.moc"
