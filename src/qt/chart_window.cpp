/*
 * Shows the model's chart in a window of its own and saves it as a picture or as CSV. Text typed
 * into the limit box goes to the model, whose watcher calls refresh(); that asks for the chart
 * data anew, sets the texts, draws the SVG into svg_ and loads it into the renderer. The canvas
 * and the PNG export both paint from that renderer, while the SVG export writes svg_ itself, so a
 * saved picture shows the same drawing as the screen. Closing goes through the model too, which
 * does the hiding.
 */
#include "qt/chart_window.h"

#include <QCloseEvent>
#include <QFile>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QSvgRenderer>
#include <QVBoxLayout>
#include <utility>

#include "qt/electricity_panel.h"
#include "qt/figure_label.h"
#include "qt/message_box.h"
#include "views/chart_picture.h"
#include "views/footer_extras.h"

namespace torvik::qt {
namespace {

// Paints the renderer's picture at its own size.
class SvgCanvas : public QWidget {
public:
    // The renderer is borrowed from the window. Whoever loads a new drawing into it must also call
    // update() on this widget, which does not listen to the renderer.
    SvgCanvas(QSvgRenderer* renderer, QWidget* parent) : QWidget(parent), renderer_(renderer) {
        setFixedSize(kChartWidth, kChartHeight);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        renderer_->render(&painter, QRectF(rect()));
    }

private:
    QSvgRenderer* renderer_;
};

// Lightness runs from 0 to 255 and is split in the middle: a window colour of #303030 gives 48 and
// counts as dark, #f0f0f0 gives 240 and counts as light.
bool IsDark(const QWidget* widget) { return widget->palette().color(QPalette::Window).lightness() < 128; }

QPushButton* Button(QWidget* parent, const char* caption, const char* name) {
    auto* button = new QPushButton(QString::fromUtf8(caption), parent);
    button->setObjectName(QLatin1String(name));
    button->setAutoDefault(false);
    return button;
}

}  // namespace

// Qt::Window makes this a top-level window although it has a parent, which still deletes it. The
// first refresh() comes last because it fills the fields, the canvas and the panel made before it.
ChartWindow::ChartWindow(FooterExtras& extras, QWidget* mainWindow)
    : QWidget(mainWindow, Qt::Window), extras_(extras), renderer_(new QSvgRenderer(this)) {
    setObjectName(QLatin1String(extras.GrafikWindow.look().name));
    setWindowTitle(QString::fromUtf8(kChartTitle));

    auto* limitCaption = new QLabel(QString::fromUtf8(kLimitCaption), this);
    limit_ = new QLineEdit(this);
    limit_->setObjectName(QLatin1String(extras.BatasTemperatur.look().name));
    limit_->setFixedWidth(60);
    limit_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    limitCaption->setBuddy(limit_);
    maxVoltage_ = makeFigureLabel(this, "VoltaseMaksimum");
    maxFrequency_ = makeFigureLabel(this, "FrekuensiMaksimum");
    canvas_ = new SvgCanvas(renderer_, this);
    canvas_->setObjectName(QStringLiteral("GrafikGambar"));

    auto* top = new QHBoxLayout;
    top->addWidget(limitCaption);
    top->addWidget(limit_);
    top->addWidget(new QLabel(QStringLiteral("\u00B0C"), this));
    top->addStretch(1);
    // The maxima under the chart's two columns; a reason in their place wraps there.
    const ChartData chart = extras_.chart();
    auto* maxima = new QHBoxLayout;
    // The pairs point into `chart`, so it has to be a named variable that lives as long as the
    // loop. Captions are set once, here; refresh() changes only the values.
    for (auto [caption, value] : {std::pair{&chart.voltage.maximumCaption, maxVoltage_},
                                  std::pair{&chart.frequency.maximumCaption, maxFrequency_}}) {
        auto* label = new QLabel(QString::fromStdString(*caption), this);
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        value->setWordWrap(true);
        value->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        // With its width fixed, a long text grows downwards instead of widening the window.
        value->setFixedWidth(kChartWidth / 2 - 130);
        maxima->addWidget(label);
        maxima->addWidget(value);
        maxima->addSpacing(12);
    }
    maxima->addStretch(1);

    auto* saveImage = Button(this, kSaveImageCaption, "SimpanGambar");
    auto* saveData = Button(this, kSaveDataCaption, "SimpanData");
    auto* close = Button(this, kCloseCaption, "TutupGrafik");
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(saveImage);
    bottom->addWidget(saveData);
    bottom->addStretch(1);
    bottom->addWidget(close);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addLayout(maxima);
    layout->addWidget(canvas_);
    layout->addWidget(electricity_ = new ElectricityPanel(extras_, this));
    layout->addLayout(bottom);
    // Keeps the window at the size its contents ask for; the user cannot resize it.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // The limit is a text box of the model: typed here, read back from there.
    TextBox& limitModel = extras_.BatasTemperatur;
    // textEdited comes from typing only, not from the setText() in refresh(), so a text taken from
    // the model is not sent back to it as input.
    connect(limit_, &QLineEdit::textEdited, this, [&limitModel](const QString& text) { limitModel.type(text.toStdString()); });
    limitModel.watch([this] { refresh(); });
    connect(saveImage, &QPushButton::clicked, this, &ChartWindow::askAndSaveImage);
    connect(saveData, &QPushButton::clicked, this, &ChartWindow::askAndSaveData);
    connect(close, &QPushButton::clicked, this, [this] { extras_.GrafikWindow.hide(); });
    refresh();
}

// The watcher captured `this`. Left in place, it would call into a destroyed window at the next
// change of the limit.
ChartWindow::~ChartWindow() { extras_.BatasTemperatur.watch({}); }

void ChartWindow::refresh() {
    const QString limitText = QString::fromStdString(extras_.BatasTemperatur.text());
    // setText() moves the cursor to the end. If the user puts an 8 into "75" to make "785" and the
    // model keeps that text, both sides are equal here and the cursor stays behind the 8.
    if (limit_->text() != limitText) limit_->setText(limitText);
    const ChartData chart = extras_.chart();
    limit_->setToolTip(QString::fromStdString(chart.limitRefusal));
    maxVoltage_->setText(QString::fromStdString(chart.voltage.maximum));
    maxFrequency_->setText(QString::fromStdString(chart.frequency.maximum));
    // The colours are chosen anew at each drawing, so an exported picture also has those of the
    // theme in use when it was drawn.
    svg_ = QByteArray::fromStdString(DrawChartSvg(chart, IsDark(this) ? kDarkChart : kLightChart));
    renderer_->load(svg_);
    canvas_->update();
    if (electricity_) electricity_->refresh();
}

// The ending alone decides: "a.PNG" becomes an image, while a name such as "a.jpg" gets SVG text.
bool ChartWindow::saveImage(const QString& path) const {
    if (path.endsWith(QStringLiteral(".png"), Qt::CaseInsensitive)) {
        // Twice the size on screen, for a sharp picture in a forum post.
        QImage image(2 * kChartWidth, 2 * kChartHeight, QImage::Format_ARGB32);
        // A new QImage has undefined pixels; without this, they would show wherever the drawing
        // paints nothing.
        image.fill(Qt::transparent);
        QPainter painter(&image);
        renderer_->render(&painter);
        painter.end();
        return image.save(path, "PNG");
    }
    QFile file(path);
    // A write that stores fewer bytes than asked counts as a failure as well.
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(svg_) == svg_.size();
}

bool ChartWindow::saveData(const QString& path) const {
    // Only the drawing is kept between refreshes, so the figures are asked for again.
    const QByteArray csv = QByteArray::fromStdString(ChartCsv(extras_.chart()));
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(csv) == csv.size();
}

void ChartWindow::askAndSaveImage() {
    QString filter;
    QString path = QFileDialog::getSaveFileName(this, QString::fromUtf8(kSaveImageCaption),
                                                QStringLiteral("grafik.svg"), QString::fromUtf8(kSaveImageFilter),
                                                &filter, QFileDialog::DontUseNativeDialog);
    // A name without its ending takes the one of the chosen kind.
    if (!path.isEmpty() && !path.contains(QLatin1Char('.')))
        path += filter.contains(QStringLiteral("png")) ? QStringLiteral(".png") : QStringLiteral(".svg");
    if (!path.isEmpty() && !saveImage(path)) showModalMessage(this, kSaveFailedText, kSaveFailedTitle);
}

void ChartWindow::askAndSaveData() {
    const QString path = QFileDialog::getSaveFileName(this, QString::fromUtf8(kSaveDataCaption),
                                                      QStringLiteral("grafik.csv"), QString::fromUtf8(kSaveDataFilter),
                                                      nullptr, QFileDialog::DontUseNativeDialog);
    // An empty path means that the dialog was cancelled, which is no failure and shows no message.
    if (!path.isEmpty() && !saveData(path)) showModalMessage(this, kSaveFailedText, kSaveFailedTitle);
}

void ChartWindow::closeEvent(QCloseEvent* event) {
    // The model hides the window; it stays made, for the next opening.
    event->ignore();
    extras_.GrafikWindow.hide();
}

void ChartWindow::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    // A change of theme alters no figure, but the SVG has its colours written into it and must be
    // drawn again.
    if (event->type() == QEvent::PaletteChange) refresh();
}

}  // namespace torvik::qt
