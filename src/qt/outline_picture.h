#pragma once
// A picture that is one filled outline in the text colour (the vendors' wordmarks),
// drawn from its SVG's path data with QPainter alone, exactly as Qt SVG draws it: the
// start-up's logos then parse and run nothing of Qt SVG. Any other SVG is drawn by Qt
// SVG.

#include <QColor>
#include <QPainterPath>
#include <QRectF>
#include <QString>
#include <memory>
#include <optional>
#include <string_view>

class QPainter;

namespace torvik::qt {

class ThemedSvg;

// The view box and the path of an SVG that holds one path filled in `currentColor`, given
// by absolute M, L, C and Z commands; none for anything else.
struct Outline {
    QRectF viewBox;
    QPainterPath path;
};
std::optional<Outline> readOutline(std::string_view svg);

class OutlinePicture {
public:
    explicit OutlinePicture(QString resource);
    ~OutlinePicture();
    void render(QPainter& painter, const QRectF& bounds, const QColor& textColour);

private:
    QString resource_;
    bool read_ = false;
    std::optional<Outline> outline_;
    std::unique_ptr<ThemedSvg> other_;
};

}  // namespace torvik::qt
