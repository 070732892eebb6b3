#include "qt/palette_indicators.h"

#include <QApplication>
#include <QPainter>
#include <QProxyStyle>
#include <QRadioButton>
#include <QStyleOption>
#include <QWidget>
#include <algorithm>

#include "qt/proxy_style.h"
#include "qt/theme_colours.h"

namespace torvik::qt {
namespace {

constexpr double kIndicatorContrast = 3.2;  // a little above 3 : 1, for antialiased edges

// Whether a mark reads on the pane: the window's colour, or the lighter one a tab page's
// pane is drawn in (Fusion: 125 %), since a control does not know which it sits on.
bool readsOn(const QColor& mark, const QColor& pane) {
    return std::min(contrastRatio(mark, pane), contrastRatio(mark, pane.lighter(125))) >= kIndicatorContrast;
}
QColor backgroundBehind(const QWidget* widget, const QPalette& palette) {
    const QWidget* parent = widget ? widget->parentWidget() : nullptr;
    return (parent ? parent->palette() : palette).color(QPalette::Window);
}

// A field's edge in `ink`, as faint as still reads 3 : 1 on the pane: a frame, not a second text.
void drawEdge(QPainter* painter, const QRect& rect, const QColor& ink, const QColor& pane) {
    QColor edge = ink;
    for (int percent = 45; percent <= 100; percent += 5) {
        const auto mix = [&](int a, int b) { return (a * percent + b * (100 - percent)) / 100; };
        const QColor blend(mix(ink.red(), pane.red()), mix(ink.green(), pane.green()), mix(ink.blue(), pane.blue()));
        if (readsOn(blend, pane)) {
            edge = blend;
            break;
        }
    }
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing, false);
    painter->setPen(edge);
    painter->setBrush(Qt::NoBrush);
    painter->drawRect(rect.adjusted(0, 0, -1, -1));
    painter->restore();
}

class PaletteIndicatorStyle : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override {
        if (element == PE_FrameFocusRect) return drawFocusMark(option, painter, widget);
        if (element == PE_IndicatorRadioButton) return drawRadio(option, painter, widget);
        QProxyStyle::drawPrimitive(element, option, painter, widget);
        if (element == PE_FrameLineEdit || element == PE_PanelLineEdit) drawFrame(option, painter, widget);
    }

    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override {
        QProxyStyle::drawControl(element, option, painter, widget);
        // Some styles mark the tab that has the focus with a faint tint only (Fusion: 1.8 : 1).
        if (element == CE_TabBarTabLabel && (option->state & State_HasFocus) &&
            (option->state & State_KeyboardFocusChange)) {
            painter->save();
            painter->setRenderHint(QPainter::Antialiasing, false);
            painter->setBrush(Qt::NoBrush);
            painter->setPen(QPen(focusColour(option, widget), 1));
            painter->drawRect(QRect(option->rect).adjusted(3, 3, -4, -4));
            painter->restore();
        }
    }

private:
    // The focus mark: the highlight where it reads on the pane, else the window's text.
    static QColor focusColour(const QStyleOption* option, const QWidget* widget) {
        const QColor highlight = option->palette.color(QPalette::Highlight);
        return readsOn(highlight, backgroundBehind(widget, option->palette))
                   ? highlight
                   : option->palette.color(QPalette::WindowText);
    }

    // The colour of a circle, dot or frame: the window's text, as it reads on the pane.
    static QColor ink(const QStyleOption* option, const QWidget* widget) {
        const QPalette& palette = option->palette;
        const QColor pane = backgroundBehind(widget, palette);
        const QColor text = palette.color(QPalette::WindowText);
        const QColor highlight = palette.color(QPalette::Highlight);
        if (option->state & State_HasFocus && readsOn(highlight, pane)) return highlight;
        return text;
    }

    static void drawRadio(const QStyleOption* option, QPainter* painter, const QWidget* widget) {
        // Room for the 1.5-wide pen, half of which falls outside the box: a 16-pixel rectangle
        // gives a 13-pixel circle, 14.5 with its ring.
        const QRectF box = QRectF(option->rect).adjusted(1.5, 1.5, -1.5, -1.5);
        const bool enabled = option->state & State_Enabled;
        QColor ring = ink(option, widget);
        if (!enabled) ring = option->palette.color(QPalette::Disabled, QPalette::WindowText);
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing, true);
        painter->setPen(QPen(ring, 1.5));
        painter->setBrush(option->palette.color(QPalette::Base));
        painter->drawEllipse(box);
        if (option->state & State_On) {
            // A 13-pixel circle gets an inset of 3.51 on each side, so a dot of about 6.
            const qreal inset = box.width() * 0.27;
            painter->setPen(Qt::NoPen);
            painter->setBrush(ring);
            painter->drawEllipse(box.adjusted(inset, inset, -inset, -inset));
        }
        painter->restore();
    }

    // The focus on an option (around its caption, or its circle where it has none) or on a
    // result: a frame that reads at least 3 : 1 on the pane, where some styles draw a faint
    // tint.
    static void drawFocusMark(const QStyleOption* option, QPainter* painter, const QWidget* widget) {
        if (!(option->state & State_KeyboardFocusChange)) return;
        const QColor mark = focusColour(option, widget);
        painter->save();
        painter->setBrush(Qt::NoBrush);
        const auto* radio = qobject_cast<const QRadioButton*>(widget);
        if (radio && radio->text().isEmpty()) {
            // No caption: the circle itself is drawn in the mark's colour, thicker.
            painter->setRenderHint(QPainter::Antialiasing, true);
            painter->setPen(QPen(mark, 2));
            painter->drawEllipse(QRectF(option->rect).adjusted(-0.5, -0.5, 0.5, 0.5));
        } else {
            painter->setRenderHint(QPainter::Antialiasing, false);
            painter->setPen(QPen(mark, 1));
            painter->drawRect(QRect(option->rect).adjusted(0, 0, -1, -1));
        }
        painter->restore();
    }

    static void drawFrame(const QStyleOption* option, QPainter* painter, const QWidget* widget) {
        drawEdge(painter, option->rect, ink(option, widget), backgroundBehind(widget, option->palette));
    }
};

}  // namespace

QStyle* paletteIndicatorStyle() { return sharedProxyStyle<PaletteIndicatorStyle>(); }

void drawFieldEdge(QPainter* painter, const QWidget* field) {
    const QPalette& palette = field->palette();
    const QColor highlight = palette.color(QPalette::Highlight);
    const QColor pane = backgroundBehind(field, palette);
    const QColor ink = field->hasFocus() && readsOn(highlight, pane) ? highlight : palette.color(QPalette::WindowText);
    drawEdge(painter, field->rect(), ink, pane);
}

void drawIndicatorsFromPalette(QWidget* widget) {
    if (widget->style() == QApplication::style()) widget->setStyle(paletteIndicatorStyle());
}

}  // namespace torvik::qt
