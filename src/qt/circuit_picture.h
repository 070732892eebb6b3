#pragma once
// The phase-cooling page's picture box: the drawing of the cooling circuit with the
// leader lines to the TE and TK fields, both in the palette's text colour. It takes the
// keyboard focus from the temperature boxes and their spin controls, shows it with a
// focus frame, and while it has it, Up and Down and Page Up and Page Down report steps.

#include <QWidget>

#include "qt/svg_picture.h"

namespace torvik::qt {

class CircuitPicture : public QWidget {
    Q_OBJECT
public:
    explicit CircuitPicture(QWidget* parent = nullptr);
    ~CircuitPicture() override;

signals:
    void focusGained();
    void focusLost();
    // +1 for Up, -1 for Down.
    void arrowStep(int direction);
    // +1 for Page Up, -1 for Page Down.
    void pageStep(int direction);

protected:
    void paintEvent(QPaintEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    ThemedSvg drawing_;
};

}  // namespace torvik::qt
