#include "qt/pick_list.h"

#include <QApplication>
#include <QKeyEvent>
#include <QProxyStyle>
#include <QStyleOptionComboBox>
#include <QStylePainter>

#include "qt/palette_indicators.h"
#include "qt/plain_text.h"
#include "qt/proxy_style.h"

namespace torvik::qt {
namespace {

// The desktop's style, except that a list opens below its field as a scrolling list of
// at most its visible-item count: some styles open it over the field instead, as tall
// as every item needs (up to the whole screen).
class OpensBelowStyle : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;

    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returned) const override {
        if (hint == SH_ComboBox_Popup) return 0;
        return QProxyStyle::styleHint(hint, option, widget, returned);
    }
};

}  // namespace

PickList::PickList(QWidget* parent) : QComboBox(parent) { setEditable(false); }

void PickList::showPopup() {
    // Given the style when it first opens: a style change makes the list build its
    // popup, which start-up can do without.
    QStyle* const below = sharedProxyStyle<OpensBelowStyle>();
    if (style() != below) setStyle(below);
    QComboBox::showPopup();
}

int PickList::fieldWidth() const {
    QStyleOptionComboBox option;
    initStyleOption(&option);
    // The label is drawn one pixel in from each side of the field.
    return style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, this).width() - 2;
}

void PickList::selectionChanged() {
    const QString text = currentText();
    setPlainToolTip(this, fontMetrics().horizontalAdvance(text) > fieldWidth() ? text : QString());
}

void PickList::paintEvent(QPaintEvent*) {
    // As QComboBox paints itself, with the label shortened to the field.
    QStylePainter painter(this);
    painter.setPen(palette().color(QPalette::Text));
    QStyleOptionComboBox option;
    initStyleOption(&option);
    painter.drawComplexControl(QStyle::CC_ComboBox, option);
    // While nothing is picked, the placeholder, in the field's own text colour as on the web
    // page: it reads as text (4.5 : 1), which the palette's faint placeholder colour does not
    // in every theme, and its brackets say that it is no item: "(belum ada yang tersimpan)".
    if (currentIndex() < 0 && !placeholderText().isEmpty()) option.currentText = placeholderText();
    option.currentText = fontMetrics().elidedText(option.currentText, Qt::ElideRight, fieldWidth());
    painter.drawControl(QStyle::CE_ComboBoxLabel, option);
    drawFieldEdge(&painter, this);
}

void PickList::keyPressEvent(QKeyEvent* event) {
    const QString text = event->text();
    const bool letter = !text.isEmpty() && text.at(0).isPrint() &&
                        !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
    if (!letter) return QComboBox::keyPressEvent(event);
    if (!lastKey_.isValid() || lastKey_.elapsed() > QApplication::keyboardInputInterval()) typed_.clear();
    // A space that starts the typing opens the list; within it, it is part of the name.
    if (typed_.isEmpty() && text == QLatin1String(" ")) return QComboBox::keyPressEvent(event);
    typed_ += text;
    lastKey_.start();
    const int found = findText(typed_, Qt::MatchStartsWith);
    if (found >= 0 && found != currentIndex()) {
        setCurrentIndex(found);
        emit activated(found);
    }
    event->accept();
}

void PickList::resizeEvent(QResizeEvent* event) {
    QComboBox::resizeEvent(event);
    selectionChanged();
}

}  // namespace torvik::qt
