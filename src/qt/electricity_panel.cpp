#include "qt/electricity_panel.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>

#include "qt/figure_label.h"
#include "views/footer_extras.h"

namespace torvik::qt {
namespace {

// A box typed into its model text box, shown back from there.
QLineEdit* Input(QWidget* parent, TextBox& model, int width) {
    auto* box = new QLineEdit(parent);
    box->setObjectName(QLatin1String(model.look().name));
    box->setFixedWidth(width);
    box->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    QObject::connect(box, &QLineEdit::textEdited, box, [&model](const QString& text) { model.type(text.toStdString()); });
    return box;
}

}  // namespace

ElectricityPanel::ElectricityPanel(FooterExtras& extras, QWidget* parent) : QWidget(parent), extras_(extras) {
    setObjectName(QStringLiteral("Listrik"));
    hours_ = Input(this, extras.JamPerHari, 50);
    price_ = Input(this, extras.HargaListrik, 80);
    auto* hoursCaption = new QLabel(QString::fromUtf8(kHoursCaption), this);
    auto* priceCaption = new QLabel(QString::fromUtf8(kPriceCaption), this);
    hoursCaption->setBuddy(hours_);
    priceCaption->setBuddy(price_);

    auto* inputs = new QHBoxLayout;
    inputs->addWidget(hoursCaption);
    inputs->addWidget(hours_);
    inputs->addWidget(new QLabel(QString::fromUtf8(kHoursUnit), this));
    inputs->addSpacing(16);
    inputs->addWidget(priceCaption);
    inputs->addWidget(new QLabel(QString::fromUtf8(kPriceUnit), this));
    inputs->addWidget(price_);
    inputs->addStretch(1);

    power_ = makeFigureLabel(this, "TambahanDaya");
    energy_ = makeFigureLabel(this, "TambahanEnergi");
    cost_ = makeFigureLabel(this, "TambahanBiaya");
    reason_ = makeFigureLabel(this, "ListrikAlasan");
    reason_->setWordWrap(true);
    auto* figures = new QGridLayout;
    int row = 0;
    for (auto [caption, value] : {std::pair{kExtraPowerCaption, power_}, std::pair{kExtraEnergyCaption, energy_},
                                  std::pair{kExtraCostCaption, cost_}}) {
        figures->addWidget(new QLabel(QString::fromUtf8(caption), this), row, 0);
        figures->addWidget(value, row++, 1);
    }
    figures->addWidget(reason_, row, 0, 1, 3);
    figures->setColumnStretch(2, 1);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addLayout(inputs);
    layout->addLayout(figures);

    extras_.JamPerHari.watch([this] { refresh(); });
    extras_.HargaListrik.watch([this] { refresh(); });
    refresh();
}

ElectricityPanel::~ElectricityPanel() {
    extras_.JamPerHari.watch({});
    extras_.HargaListrik.watch({});
}

void ElectricityPanel::refresh() {
    for (auto [box, model] : {std::pair{hours_, &extras_.JamPerHari}, std::pair{price_, &extras_.HargaListrik}}) {
        const QString text = QString::fromStdString(model->text());
        if (box->text() != text) box->setText(text);
    }
    const ElectricityCost cost = extras_.electricity();
    hours_->setToolTip(QString::fromStdString(cost.hoursRefusal));
    price_->setToolTip(QString::fromStdString(cost.priceRefusal));
    power_->setText(QString::fromStdString(cost.extraPower));
    energy_->setText(QString::fromStdString(cost.extraEnergy));
    cost_->setText(QString::fromStdString(cost.extraCost));
    energy_->setToolTip(QString::fromStdString(cost.explanation));
    cost_->setToolTip(QString::fromStdString(cost.explanation));
    reason_->setText(QString::fromStdString(cost.refusal));
    reason_->setVisible(!cost.refusal.empty());
}

}  // namespace torvik::qt
