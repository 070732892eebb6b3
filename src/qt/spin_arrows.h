#pragma once
// A vertical spin control: an up arrow above a down arrow, with no text field of its
// own (the value shows in the text box beside it).

#include <QWidget>

namespace torvik::qt {

class SpinArrows : public QWidget {
    Q_OBJECT
public:
    explicit SpinArrows(QWidget* parent = nullptr);

    void setLimits(bool canStepUp, bool canStepDown);
    bool canStepUp() const { return canStepUp_; }
    bool canStepDown() const { return canStepDown_; }
    QSize sizeHint() const override { return {17, 21}; }

signals:
    void upClicked();
    void downClicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    enum class Arrow { None, Up, Down };
    Arrow arrowAt(const QPoint& point) const;
    QRect arrowRect(Arrow arrow) const;

    Arrow pressed_ = Arrow::None;
    bool canStepUp_ = true;
    bool canStepDown_ = true;
};

}  // namespace torvik::qt
