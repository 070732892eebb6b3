#include "qt/footer_buttons.h"

#include <QApplication>
#include <QClipboard>
#include <QKeySequence>
#include <QPushButton>
#include <QShortcut>

#include "qt/binder.h"
#include "qt/chart_window.h"
#include "qt/compare_window.h"

namespace torvik::qt {

FooterButtons::FooterButtons(Form1& form, QWidget* mainWindow, const WidgetOf& widgetOf)
    : QObject(mainWindow),
      form_(form),
      mainWindow_(mainWindow),
      extras_(std::make_unique<FooterExtras>(
          form, [](const std::string& text) { QApplication::clipboard()->setText(QString::fromStdString(text)); })) {
    // The buttons are bound like the window's own, in the footer's style; Tab reaches
    // them after "?", which keeps its place right after each page's controls.
    Binder bind(mainWindow);
    QWidget* previous = widgetOf(form.Command1);
    for (const ExtraButton& extra : kExtraButtons) {
        PushButton& control = (*extras_).*extra.button;
        auto* button = static_cast<QPushButton*>(bind(control));
        const QString tip = QString::fromUtf8(extra.toolTip);
        button->setToolTip(tip);
        button->setAccessibleDescription(tip);
        auto* shortcut = new QShortcut(QKeySequence(QString::fromLatin1(extra.shortcut)), mainWindow);
        connect(shortcut, &QShortcut::activated, button, [&control] { control.click(); });
        QWidget::setTabOrder(previous, button);
        previous = button;
    }

    followWindow(extras_->GrafikWindow, true);
    followWindow(extras_->BandingkanWindow, false);
    form_.watchAnyChange([this] { scheduleRefresh(); });
}

FooterButtons::~FooterButtons() {
    form_.watchAnyChange({});
    delete chart_;
    delete compare_;
}

ChartWindow* FooterButtons::chartWindow() const { return chart_; }
CompareWindow* FooterButtons::compareWindow() const { return compare_; }

void FooterButtons::followWindow(Window& model, bool chart) {
    model.watch([this, &model, chart] {
        QWidget* window = chart ? static_cast<QWidget*>(chart_) : static_cast<QWidget*>(compare_);
        if (!model.visible()) {
            if (window) window->hide();
            return;
        }
        if (!window) {
            if (chart)
                window = chart_ = new ChartWindow(*extras_, mainWindow_);
            else
                window = compare_ = new CompareWindow(*extras_, mainWindow_);
        } else if (chart) {
            chart_->refresh();
        } else {
            compare_->refresh();
        }
        window->show();
        window->raise();
        window->activateWindow();
    });
}

void FooterButtons::scheduleRefresh() {
    const bool shown = (chart_ && chart_->isVisible()) || (compare_ && compare_->isVisible());
    if (!shown || refreshPending_) return;
    refreshPending_ = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            refreshPending_ = false;
            if (chart_ && chart_->isVisible()) chart_->refresh();
            if (compare_ && compare_->isVisible()) compare_->refresh();
        },
        Qt::QueuedConnection);
}

}  // namespace torvik::qt
