#pragma once
// "Bandingkan" as a real window: the core's table of every refrigerant and bore, each
// cell's explanation or reason as its tool tip. Follows the main window's inputs
// through refresh(); made only when first opened.

#include <QWidget>

class QLabel;
class QTableWidget;

namespace torvik {
class FooterExtras;
}

namespace torvik::qt {

class CompareWindow : public QWidget {
    Q_OBJECT
public:
    CompareWindow(FooterExtras& extras, QWidget* mainWindow);

    void refresh();

protected:
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    FooterExtras& extras_;
    QLabel* heading_;
    QTableWidget* table_;
};

}  // namespace torvik::qt
