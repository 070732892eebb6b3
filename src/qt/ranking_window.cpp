/*
 * Builds a table window once and refills it from extras_.ranking() at each refresh(), which runs
 * at the end of construction and on a palette change. The result is held in ranking_, which both
 * the table and pickRow() read, so a row number on screen stays an index into ranking_.rows until
 * the next refresh. A pick travels back through extras_.pickCooler(), after which the main window
 * is brought forward. Both ways of closing end in PilihPendinginWindow.hide(), so the object lives
 * on and can be shown again.
 */
#include "qt/ranking_window.h"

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

// Lightness runs from 0 to 255, so 128 splits it in half: a window of #202020 gives 32 and counts
// as dark, one of #f0f0f0 gives 240 and does not.
bool IsDark(const QWidget* widget) { return widget->palette().color(QPalette::Window).lightness() < 128; }

// Plain text keeps a `<` in a ranking's text from being read as markup.
QLabel* TextLabel(QWidget* parent, const char* name) {
    auto* label = new QLabel(parent);
    label->setObjectName(QLatin1String(name));
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    return label;
}

}  // namespace

// Qt::Window makes this a window of its own although it has a parent; the main window still owns
// it and deletes it.
RankingWindow::RankingWindow(FooterExtras& extras, QWidget* mainWindow)
    : QWidget(mainWindow, Qt::Window), extras_(extras), mainWindow_(mainWindow) {
    setObjectName(QLatin1String(extras.PilihPendinginWindow.look().name));
    setWindowTitle(QString::fromUtf8(kRankingTitle));

    heading_ = TextLabel(this, "PilihPendinginJudul");
    QFont bold = heading_->font();
    bold.setBold(true);
    heading_->setFont(bold);
    limit_ = TextLabel(this, "PilihPendinginBatas");

    const int columns = static_cast<int>(std::size(kRankingColumns));
    table_ = new QTableWidget(0, columns, this);
    table_->setObjectName(QStringLiteral("PilihPendinginTabel"));
    QStringList captions;
    for (const char* caption : kRankingColumns) captions << QString::fromUtf8(caption);
    table_->setHorizontalHeaderLabels(captions);
    table_->verticalHeader()->hide();
    // Rows as high as a line of text, so that all of them fit on most screens.
    table_->verticalHeader()->setDefaultSectionSize(table_->fontMetrics().height() + 6);
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->setSelectionBehavior(QAbstractItemView::SelectRows);
    table_->setSelectionMode(QAbstractItemView::SingleSelection);
    // Tab leaves the table for the next control instead of walking through its cells.
    table_->setTabKeyNavigation(false);
    table_->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    // No sideways scrolling is needed because the columns take the width of their contents and the
    // table asks for room for all of them, which adjustSize() in refresh() passes on to the
    // window.
    table_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    table_->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);
    table_->setToolTip(QString::fromUtf8(kRankingHint));

    auto* hint = TextLabel(this, "PilihPendinginPetunjuk");
    hint->setText(QString::fromUtf8(kRankingHint));
    auto* close = new QPushButton(QString::fromUtf8(kCloseCaption), this);
    close->setObjectName(QStringLiteral("TutupPilihPendingin"));
    close->setAutoDefault(false);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(hint, 1);
    bottom->addWidget(close);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(heading_);
    layout->addWidget(limit_);
    layout->addWidget(table_, 1);
    layout->addLayout(bottom);
    // Double click and Enter both activate a row.
    connect(table_, &QAbstractItemView::activated, this, [this](const QModelIndex& index) { pickRow(index.row()); });
    connect(close, &QPushButton::clicked, this, [this] { extras_.PilihPendinginWindow.hide(); });
    // Comes last, as it writes to the labels and the table made above.
    refresh();
}

void RankingWindow::refresh() {
    ranking_ = extras_.ranking();
    // A non-empty `missing` takes the heading's place, and the limit and the table are hidden with
    // it.
    const bool missing = !ranking_.missing.empty();
    heading_->setText(QString::fromStdString(missing ? ranking_.missing : ranking_.heading));
    limit_->setText(QString::fromStdString(ranking_.limit));
    limit_->setVisible(!missing);
    table_->setVisible(!missing);

    const QColor under = IsDark(this) ? QColor(0x1f, 0x4d, 0x2a) : QColor(0xd4, 0xf0, 0xd4);
    // Read before the row count changes, since removing rows can move the current cell.
    const int current = table_->currentRow();
    table_->setRowCount(static_cast<int>(ranking_.rows.size()));
    for (int r = 0; r < table_->rowCount(); ++r) {
        const CoolerChoice& row = ranking_.rows[static_cast<std::size_t>(r)];
        const std::string name = row.underLimit ? std::string(kUnderLimitMark) + " " + row.name : row.name;
        // The third cell shows the temperature, or the reason for refusal where there is none.
        const std::string texts[] = {name, row.thermalResistance, row.temperature.empty() ? row.refusal : row.temperature};
        for (int c = 0; c < static_cast<int>(std::size(texts)); ++c) {
            auto* item = table_->item(r, c);
            // Items are made only for new rows and reused afterwards, so everything set below must
            // be set for both cases, or a row would keep the look of the cooler it showed before.
            if (!item) table_->setItem(r, c, item = new QTableWidgetItem);
            item->setText(QString::fromStdString(texts[c]));
            item->setTextAlignment(c == 0 ? Qt::AlignLeft | Qt::AlignVCenter : Qt::AlignRight | Qt::AlignVCenter);
            item->setToolTip(QString::fromStdString(row.refusal));
            QFont font = table_->font();
            font.setBold(row.underLimit);
            font.setItalic(!row.refusal.empty());
            item->setFont(font);
            // The empty brush takes away a tint left from an earlier ranking.
            item->setBackground(row.underLimit ? QBrush(under) : QBrush());
        }
    }
    table_->resizeColumnsToContents();
    // The row is kept by its number, not by its cooler; if the list is now too short for it,
    // nothing is set.
    if (current >= 0 && current < table_->rowCount()) table_->setCurrentCell(current, 0);
    adjustSize();
}

void RankingWindow::pickRow(int row) {
    // An invalid index has row -1, which ends here too.
    if (row < 0 || row >= static_cast<int>(ranking_.rows.size())) return;
    // Copied: the pick changes the page, and the window follows with a new ranking.
    const CoolerSource source = ranking_.rows[static_cast<std::size_t>(row)].source;
    extras_.pickCooler(source);
    mainWindow_->raise();
    mainWindow_->activateWindow();
    // The button is looked up by object name at each pick; if it is not found or is disabled, the
    // focus stays as it is.
    if (auto* compute = mainWindow_->findChild<QPushButton*>(QStringLiteral("Hitung2")); compute && compute->isEnabled())
        compute->setFocus(Qt::OtherFocusReason);
}

// The event is refused so that Qt does not close the window itself; hiding goes the same way as
// for the close button.
void RankingWindow::closeEvent(QCloseEvent* event) {
    event->ignore();
    extras_.PilihPendinginWindow.hide();
}

// The row tint is chosen from the palette inside refresh(), so a switch between light and dark
// needs the rows filled again.
void RankingWindow::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::PaletteChange) refresh();
}

}  // namespace torvik::qt
