#pragma once
// "Grafik" as a real window: the limit typed into the model, the maxima it gives, the
// chart that the core draws as SVG, rendered as it is, and what the overclock costs in
// electricity. Follows the main window's
// inputs through refresh(); made only when first opened.

#include <QByteArray>
#include <QWidget>

class QLabel;
class QLineEdit;
class QSvgRenderer;

namespace torvik {
class FooterExtras;
}

namespace torvik::qt {

class ElectricityPanel;

class ChartWindow : public QWidget {
    Q_OBJECT
public:
    ChartWindow(FooterExtras& extras, QWidget* mainWindow);
    ~ChartWindow() override;

    // Asks the core again and shows what it gives.
    void refresh();
    // The chart as last drawn, as SVG text.
    const QByteArray& svg() const { return svg_; }
    // Write the chart (SVG, or PNG for a name ending in .png) or its data (CSV) to a
    // file; false when the file cannot be written.
    bool saveImage(const QString& path) const;
    bool saveData(const QString& path) const;

protected:
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void askAndSaveImage();
    void askAndSaveData();

    FooterExtras& extras_;
    QLineEdit* limit_;
    QLabel* maxVoltage_;
    QLabel* maxFrequency_;
    QWidget* canvas_;
    QSvgRenderer* renderer_;
    ElectricityPanel* electricity_ = nullptr;
    QByteArray svg_;
};

}  // namespace torvik::qt
