#pragma once
// The electricity part of "Grafik": hours a day and the price of a kWh typed into the
// model, and the core's extra power, energy and cost of the overclock; a bad input's
// reason stands where the figures would, as the chart does for its limit.

#include <QWidget>

class QLabel;
class QLineEdit;

namespace torvik {
class FooterExtras;
}

namespace torvik::qt {

class ElectricityPanel : public QWidget {
    Q_OBJECT
public:
    ElectricityPanel(FooterExtras& extras, QWidget* parent);
    ~ElectricityPanel() override;

    void refresh();

private:
    FooterExtras& extras_;
    QLineEdit* hours_;
    QLineEdit* price_;
    QLabel* power_;
    QLabel* energy_;
    QLabel* cost_;
    QLabel* reason_;
};

}  // namespace torvik::qt
