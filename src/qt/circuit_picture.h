#pragma once
// The phase-cooling page's picture box: the drawing of the cooling circuit with the
// leader lines to the TE and TK fields. It takes the keyboard focus from the
// temperature boxes and their spin controls.

#include <QWidget>
#include <memory>

class QSvgRenderer;

namespace torvik::qt {

class CircuitPicture : public QWidget {
    Q_OBJECT
public:
    explicit CircuitPicture(QWidget* parent = nullptr);
    ~CircuitPicture() override;

signals:
    void focusLost();

protected:
    void paintEvent(QPaintEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    std::unique_ptr<QSvgRenderer> drawing_;
};

}  // namespace torvik::qt
