#pragma once
// A pick-only drop-down list whose field shortens a selected text that does not fit
// with "…" and then shows the whole text as its tool tip (the open list shows every
// item whole). It opens below its field as a scrolling list of its visible-item count,
// whatever the style.

#include <QComboBox>

namespace torvik::qt {

class PickList : public QComboBox {
public:
    explicit PickList(QWidget* parent = nullptr);

    // Call after the selection changes: sets or clears the tool tip.
    void selectionChanged();
    void showPopup() override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    int fieldWidth() const;
};

}  // namespace torvik::qt
