#pragma once
// "Pilih pendingin" as a real window: the core's ranking of the coolers, those under
// the chart's limit marked; a double click or Enter on a row puts that cooler on the
// Heatsink Fan page and brings the main window back with HITUNG at hand. Follows the
// main window's inputs through refresh(); made only when first opened.

#include <QWidget>

#include "views/cooler_ranking.h"

class QLabel;
class QTableWidget;

namespace torvik {
class FooterExtras;
}

namespace torvik::qt {

class RankingWindow : public QWidget {
    Q_OBJECT
public:
    RankingWindow(FooterExtras& extras, QWidget* mainWindow);

    void refresh();
    // Picks the cooler of shown row `row`, as a double click on it does.
    void pickRow(int row);

protected:
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    FooterExtras& extras_;
    QWidget* mainWindow_;
    CoolerRanking ranking_;
    QLabel* heading_;
    QLabel* limit_;
    QTableWidget* table_;
};

}  // namespace torvik::qt
