#include "qt/compare_window.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>
#include <iterator>

#include "views/footer_extras.h"

namespace torvik::qt {
namespace {

bool IsDark(const QWidget* widget) { return widget->palette().color(QPalette::Window).lightness() < 128; }

}  // namespace

CompareWindow::CompareWindow(FooterExtras& extras, QWidget* mainWindow)
    : QWidget(mainWindow, Qt::Window), extras_(extras) {
    setObjectName(QLatin1String(extras.BandingkanWindow.look().name));
    setWindowTitle(QString::fromUtf8(kCompareTitle));

    heading_ = new QLabel(this);
    heading_->setObjectName(QStringLiteral("BandingkanJudul"));
    heading_->setTextFormat(Qt::PlainText);
    heading_->setWordWrap(true);

    const int columns = static_cast<int>(std::size(kCompareColumns));
    table_ = new QTableWidget(kRefrigerantCount, columns, this);
    table_->setObjectName(QStringLiteral("BandingkanTabel"));
    QStringList captions;
    for (const char* caption : kCompareColumns) captions << QString::fromUtf8(caption);
    table_->setHorizontalHeaderLabels(captions);
    table_->verticalHeader()->hide();
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->setSelectionMode(QAbstractItemView::ContiguousSelection);
    table_->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    table_->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);
    table_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    table_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

    auto* close = new QPushButton(QString::fromUtf8(kCloseCaption), this);
    close->setObjectName(QStringLiteral("TutupBandingkan"));
    close->setAutoDefault(false);
    auto* bottom = new QHBoxLayout;
    bottom->addStretch(1);
    bottom->addWidget(close);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(heading_);
    layout->addWidget(table_);
    layout->addLayout(bottom);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    connect(close, &QPushButton::clicked, this, [this] { extras_.BandingkanWindow.hide(); });
    refresh();
}

void CompareWindow::refresh() {
    const CompareTable table = extras_.comparison();
    heading_->setText(QString::fromStdString(table.refusal.empty() ? table.heading : table.refusal));
    const bool dark = IsDark(this);
    const QColor recommended = dark ? QColor(0x1f, 0x4d, 0x2a) : QColor(0xd4, 0xf0, 0xd4);
    auto put = [this, &recommended](int row, int column, const CompareCell& cell) {
        auto* item = table_->item(row, column);
        if (!item) table_->setItem(row, column, item = new QTableWidgetItem);
        item->setText(QString::fromStdString(cell.text));
        item->setToolTip(QString::fromStdString(cell.detail));
        item->setTextAlignment(column == 0 ? Qt::AlignLeft | Qt::AlignVCenter : Qt::AlignCenter);
        QFont font = table_->font();
        font.setItalic(cell.refused);
        font.setBold(cell.recommended);
        item->setFont(font);
        item->setBackground(cell.recommended ? QBrush(recommended) : QBrush());
        item->setForeground(cell.refused ? table_->palette().brush(QPalette::Disabled, QPalette::Text) : QBrush());
    };
    for (int r = 0; r < kRefrigerantCount; ++r) {
        const CompareRow& row = table.rows[static_cast<std::size_t>(r)];
        put(r, 0, {row.refrigerant, {}, false, false});
        put(r, 1, row.compressor);
        put(r, 2, row.displacement);
        put(r, 3, row.motor);
        for (int d = 0; d < kDiameterCount; ++d) put(r, 4 + d, row.lengths[static_cast<std::size_t>(d)]);
    }
    table_->resizeColumnsToContents();
    // The cell of the page's own picks is the current one.
    if (table.pickedRefrigerant >= 0 && table.pickedDiameter >= 0)
        table_->setCurrentCell(table.pickedRefrigerant, 4 + table.pickedDiameter);
    else
        table_->setCurrentCell(-1, -1);
}

void CompareWindow::closeEvent(QCloseEvent* event) {
    event->ignore();
    extras_.BandingkanWindow.hide();
}

void CompareWindow::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::PaletteChange) refresh();
}

}  // namespace torvik::qt
