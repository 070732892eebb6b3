#pragma once
// Pictures drawn from the program's SVG resources, crisp at any device pixel ratio.
// What a picture draws in `currentColor` (wordmarks, captions) takes the palette's text
// colour, and takes it again when the desktop switches theme.

#include <QByteArray>
#include <QColor>
#include <QString>
#include <QWidget>
#include <memory>

#include "qt/outline_picture.h"

class QPainter;
class QSvgRenderer;

namespace torvik::qt {

// One SVG resource, parsed when first drawn and again only when the text colour changes.
class ThemedSvg {
public:
    explicit ThemedSvg(QString resource);
    ~ThemedSvg();
    void render(QPainter& painter, const QRectF& bounds, const QColor& textColour);
    // The colour the picture was last drawn with; invalid before the first drawing.
    QColor textColour() const { return colour_; }

private:
    QString resource_;
    QByteArray source_;
    QColor colour_;
    std::unique_ptr<QSvgRenderer> renderer_;
};

// True for the events that tell a widget that its palette or the desktop's changed.
bool isPaletteChange(const QEvent* event);

// A widget that shows one such picture over its whole rectangle, drawn again when the
// palette changes; a one-outline picture (a wordmark) is filled without Qt SVG.
class SvgWidget : public QWidget {
protected:
    SvgWidget(const QString& resource, QWidget* parent);
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

    OutlinePicture picture_;
};

// A vendor picture beside its option button: reports a click, like the option.
class ClickablePicture : public SvgWidget {
    Q_OBJECT
public:
    ClickablePicture(const QString& resource, QWidget* parent = nullptr);

signals:
    void clicked();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
};

}  // namespace torvik::qt
