#pragma once
// Pictures drawn from the program's SVG resources, crisp at any device pixel ratio.

#include <QString>
#include <QWidget>
#include <memory>

class QSvgRenderer;

namespace torvik::qt {

// A vendor picture beside its option button: reports a click, like the option.
class ClickablePicture : public QWidget {
    Q_OBJECT
public:
    ClickablePicture(const QString& resource, QWidget* parent = nullptr);
    ~ClickablePicture() override;

signals:
    void clicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    std::unique_ptr<QSvgRenderer> renderer_;
};

}  // namespace torvik::qt
