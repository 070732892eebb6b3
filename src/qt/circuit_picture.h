#pragma once
// The phase-cooling page's picture box: the drawing of the cooling circuit with the
// leader lines to the TE and TK fields, both in the palette's text colour. It takes the
// keyboard focus from the temperature boxes and their spin controls and shows it with a
// focus frame; the keys it takes are the window table's (keyboard.cpp).

#include "qt/svg_picture.h"

namespace torvik::qt {

class CircuitPicture : public SvgWidget {
    Q_OBJECT
public:
    explicit CircuitPicture(QWidget* parent = nullptr);

signals:
    void focusGained();
    void focusLost();

protected:
    void paintEvent(QPaintEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
};

}  // namespace torvik::qt
