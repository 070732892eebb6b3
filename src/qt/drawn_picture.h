#pragma once
// A picture that the core draws as SVG (the chart), shown at its place as it is: the
// light or the dark drawing, whichever matches the palette, again when the theme changes.

#include <QByteArray>
#include <QWidget>

class QSvgRenderer;

namespace torvik::qt {

class DrawnPicture : public QWidget {
    Q_OBJECT
public:
    explicit DrawnPicture(QWidget* parent = nullptr);

    // Both drawings; the one for the palette is shown.
    void setDrawings(QByteArray light, QByteArray dark);
    // The drawing on screen now.
    const QByteArray& shown() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void load();

    QByteArray light_;
    QByteArray dark_;
    const QByteArray* loaded_ = nullptr;
    QSvgRenderer* renderer_;
};

// The SVG drawn into a PNG of `size` pixels; empty when it cannot be drawn.
QByteArray renderPng(const QByteArray& svg, const QSize& size);

}  // namespace torvik::qt
