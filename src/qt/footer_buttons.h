#pragma once
// The footer's extra buttons in the real window, their shortcuts, and the windows
// they open: each window is made when it is first shown, and while one is shown it
// follows every change of the main window, once per turn of the event loop.

#include <QObject>
#include <QPointer>
#include <functional>
#include <memory>

#include "views/footer_extras.h"

class QWidget;

namespace torvik::qt {

class ChartWindow;
class CompareWindow;
class RankingWindow;

class FooterButtons : public QObject {
    Q_OBJECT
public:
    using WidgetOf = std::function<QWidget*(const Control&)>;
    // Makes the buttons in `mainWindow`, after the widgets of `form` are bound.
    FooterButtons(Form1& form, QWidget* mainWindow, const WidgetOf& widgetOf);
    ~FooterButtons() override;

    FooterExtras& extras() { return *extras_; }
    // The windows; null until first opened.
    ChartWindow* chartWindow() const;
    CompareWindow* compareWindow() const;
    RankingWindow* rankingWindow() const;

private:
    template <class Shown>
    void followWindow(Window& model, QPointer<Shown>& window);
    void scheduleRefresh();
    // A line of the increase over stock, on the page of another control.
    void showIncrease(Label& model, const Control& onSamePage);

    Form1& form_;
    QWidget* mainWindow_;
    WidgetOf widgetOf_;
    std::unique_ptr<FooterExtras> extras_;
    QPointer<ChartWindow> chart_;
    QPointer<CompareWindow> compare_;
    QPointer<RankingWindow> ranking_;
    bool refreshPending_ = false;
};

}  // namespace torvik::qt
