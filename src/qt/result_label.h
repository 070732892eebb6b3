#pragma once
// A label that shows a result the program writes while it runs. A text wider than the
// label's place takes the free room beside it in its container (to the left of a
// right-aligned label, to the right of a left-aligned one), never closer to another
// control or caption than a small gap; a text that still does not fit is drawn with
// "…" where digits are left out. The label's text and selection stay the whole text,
// and so does its tool tip then. A word-wrapped label keeps its place and wraps within it (with its
// whole text as tool tip should it need more lines than the place holds).

#include <QLabel>
#include <QRect>
#include <functional>
#include <optional>

namespace torvik::qt {

class ResultLabel : public QLabel {
    Q_OBJECT
public:
    // Sets the label at a rectangle given in its container's own terms (a page counts
    // from the tab control's corner).
    using Placer = std::function<void(const QRect&)>;

    explicit ResultLabel(QWidget* parent = nullptr) : QLabel(parent) {}

    // The label's place, as `placer` takes it; the label stands there now.
    void setPlace(const QRect& place, Placer placer);
    // Shows a new text: whole, in more room, or shortened; the explanation of how it came
    // about is its tool tip and accessible description.
    void showText(const QString& text, const QString& explanation = {});
    // What is drawn: the text, or its shortened form.
    QString drawnText() const { return shortened_.isEmpty() ? text() : shortened_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    // The pixels free to the left and to the right of the place, up to the container's
    // edge or the nearest control or caption on the same row.
    struct Room {
        int left = 0;
        int right = 0;
    };
    Room measureRoom() const;
    void selectWhole();

    QRect place_;
    Placer placer_;
    std::optional<Room> room_;  // measured when the first text arrives
    int grownLeft_ = 0;
    int grownRight_ = 0;
    QString shortened_;  // empty while the whole text fits
};

}  // namespace torvik::qt
