#include "qt/result_label.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <algorithm>
#include <utility>

namespace torvik::qt {
namespace {

// What a result keeps free of the control or caption beside it.
constexpr int kGap = 4;

// A text shortened to `width` with "…" where digits are left out: the leading digits
// stay, and so does the exponent of a number written with one ("1.79…E+308", or
// "…E+308" where no digit of the mantissa fits).
QString shortened(const QFontMetrics& metrics, const QString& text, int width) {
    const qsizetype exponent = text.lastIndexOf(QLatin1Char('E'));
    const bool signedPower = exponent > 0 && exponent + 1 < text.size() &&
                             (text[exponent + 1] == QLatin1Char('+') || text[exponent + 1] == QLatin1Char('-'));
    if (signedPower) {
        const QString power = text.mid(exponent);
        const int left = width - metrics.horizontalAdvance(power);
        const QString mantissa = metrics.elidedText(text.left(exponent), Qt::ElideRight, left);
        if (!mantissa.isEmpty()) return mantissa + power;
    }
    return metrics.elidedText(text, Qt::ElideRight, width);
}

// The part of a sibling that a result may not cover: a caption's drawn text, a result's
// own place, any other control's rectangle; nothing for an empty caption.
QRect taken(const QWidget* sibling) {
    if (const auto* result = qobject_cast<const ResultLabel*>(sibling)) return result->geometry();
    const auto* label = qobject_cast<const QLabel*>(sibling);
    if (!label || label->wordWrap()) return sibling->geometry();
    if (label->text().isEmpty()) return {};
    const QSize text(label->fontMetrics().horizontalAdvance(label->text()), label->height());
    return QStyle::alignedRect(label->layoutDirection(), label->alignment() & Qt::AlignHorizontal_Mask, text,
                               label->geometry());
}

}  // namespace

void ResultLabel::setPlace(const QRect& place, Placer placer) {
    place_ = place;
    placer_ = std::move(placer);
}

ResultLabel::Room ResultLabel::measureRoom() const {
    // Measured while the label stands at its place.
    const QRect at = geometry();
    const QRect inside = parentWidget()->contentsRect();
    int left = inside.left() + kGap;
    int right = inside.right() - kGap;
    for (const QObject* child : parentWidget()->children()) {
        const auto* sibling = qobject_cast<const QWidget*>(child);
        if (!sibling || sibling == this || sibling->isWindow()) continue;
        const QRect other = taken(sibling);
        if (other.isEmpty() || other.bottom() < at.top() || other.top() > at.bottom()) continue;
        if (other.right() < at.left()) left = std::max(left, other.right() + 1 + kGap);
        if (other.left() > at.right()) right = std::min(right, other.left() - 1 - kGap);
    }
    return {std::max(0, at.left() - left), std::max(0, right - at.right())};
}

void ResultLabel::showText(const QString& text, const QString& explanation) {
    setText(text);
    setAccessibleDescription(explanation);
    if (wordWrap()) {
        // Wraps within its place; should a font need more lines than the place holds,
        // the whole text is at hand as the tool tip.
        const QRect needed = fontMetrics().boundingRect(contentsRect(), Qt::TextWordWrap, text);
        setToolTip(needed.height() > contentsRect().height() ? text : explanation);
        return;
    }
    int left = 0;
    int right = 0;
    shortened_.clear();
    if (!text.isEmpty()) {
        const int missing = fontMetrics().horizontalAdvance(text) - place_.width();
        if (missing > 0) {
            if (!room_) room_ = measureRoom();
            const Qt::Alignment align = QStyle::visualAlignment(layoutDirection(), alignment());
            const int roomLeft = align & Qt::AlignLeft ? 0 : room_->left;
            const int roomRight = align & Qt::AlignRight ? 0 : room_->right;
            // A centred label grows to both sides, as evenly as the room allows.
            left = std::min(roomLeft, std::max(missing - roomRight, roomRight ? missing / 2 : missing));
            right = std::min(roomRight, missing - left);
            if (left + right < missing)
                shortened_ = shortened(fontMetrics(), text, place_.width() + left + right);
        }
    }
    // How the result came about, after the whole text when the label had to shorten it.
    if (shortened_.isEmpty())
        setToolTip(explanation);
    else
        setToolTip(explanation.isEmpty() ? text : text + QLatin1Char('\n') + explanation);
    if (left != grownLeft_ || right != grownRight_) {
        grownLeft_ = left;
        grownRight_ = right;
        placer_(place_.adjusted(-left, 0, right, 0));
    }
    update();
}

void ResultLabel::paintEvent(QPaintEvent* event) {
    if (shortened_.isEmpty()) {
        QLabel::paintEvent(event);
        return;
    }
    // As a plain label draws its text, and as a selected whole while selected.
    QPainter painter(this);
    const bool selected = hasSelectedText();
    const QRect all = contentsRect();
    const Qt::Alignment align = QStyle::visualAlignment(layoutDirection(), alignment());
    if (selected) {
        const QSize size(fontMetrics().horizontalAdvance(shortened_), fontMetrics().height());
        painter.fillRect(QStyle::alignedRect(layoutDirection(), align, size, all), palette().brush(QPalette::Highlight));
    }
    style()->drawItemText(&painter, all, static_cast<int>(align), palette(), isEnabled(), shortened_,
                          selected ? QPalette::HighlightedText : foregroundRole());
}

void ResultLabel::selectWhole() {
    setSelection(0, static_cast<int>(text().size()));
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (hasSelectedText() && clipboard->supportsSelection()) clipboard->setText(text(), QClipboard::Selection);
    update();
}

// A shortened text is selected as a whole: any press of the mouse on it selects it all.
void ResultLabel::mousePressEvent(QMouseEvent* event) {
    if (shortened_.isEmpty() || textInteractionFlags() == Qt::NoTextInteraction) return QLabel::mousePressEvent(event);
    selectWhole();
    event->accept();
}

void ResultLabel::mouseMoveEvent(QMouseEvent* event) {
    if (shortened_.isEmpty()) return QLabel::mouseMoveEvent(event);
    event->accept();
}

void ResultLabel::mouseReleaseEvent(QMouseEvent* event) {
    if (shortened_.isEmpty()) return QLabel::mouseReleaseEvent(event);
    event->accept();
}

// A double click selects the whole result, not the word under the mouse ("." of "96.4").
void ResultLabel::mouseDoubleClickEvent(QMouseEvent* event) {
    if (textInteractionFlags() == Qt::NoTextInteraction || event->button() != Qt::LeftButton)
        return QLabel::mouseDoubleClickEvent(event);
    selectWhole();
    event->accept();
}

}  // namespace torvik::qt
