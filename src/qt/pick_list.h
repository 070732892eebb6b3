#pragma once
// A pick-only drop-down list whose field shortens a selected text that does not fit
// with "…" and then shows the whole text as its tool tip (the open list shows every
// item whole). It opens below its field as a scrolling list of its visible-item count,
// whatever the style. Typing while it is closed picks the first item that starts with
// the letters typed in a row, spaces among them ("Athlon XP 2500"); a space that starts
// the typing opens the list, as in any list.

#include <QComboBox>
#include <QElapsedTimer>
#include <QString>

namespace torvik::qt {

class PickList : public QComboBox {
public:
    explicit PickList(QWidget* parent = nullptr);

    // Call after the selection changes: sets or clears the tool tip.
    void selectionChanged();
    void showPopup() override;

    // The model's items revision that the items shown were filled from.
    unsigned shownRevision = 0;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    int fieldWidth() const;

    QString typed_;         // the letters typed in a row
    QElapsedTimer lastKey_;  // since the last of them
};

}  // namespace torvik::qt
