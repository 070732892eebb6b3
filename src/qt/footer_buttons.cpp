#include "qt/footer_buttons.h"

#include <QApplication>
#include <QClipboard>
#include <QKeySequence>
#include <QLabel>
#include <QPushButton>
#include <QShortcut>

#include "qt/binder.h"
#include "qt/chart_window.h"
#include "qt/compare_window.h"
#include "qt/geometry.h"
#include "qt/page_widget.h"
#include "qt/ranking_window.h"

namespace torvik::qt {

FooterButtons::FooterButtons(Form1& form, QWidget* mainWindow, const WidgetOf& widgetOf)
    : QObject(mainWindow),
      form_(form),
      mainWindow_(mainWindow),
      widgetOf_(widgetOf),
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

    followWindow(extras_->GrafikWindow, chart_);
    followWindow(extras_->BandingkanWindow, compare_);
    followWindow(extras_->PilihPendinginWindow, ranking_);
    showIncrease(extras_->SelisihWattage, form.Hitung);
    showIncrease(extras_->SelisihTemperatur, form.Hitung2);
    form_.watchAnyChange([this] {
        extras_->showIncreases();
        scheduleRefresh();
    });
}

FooterButtons::~FooterButtons() {
    form_.watchAnyChange({});
    delete chart_;
    delete compare_;
    delete ranking_;
}

ChartWindow* FooterButtons::chartWindow() const { return chart_; }
CompareWindow* FooterButtons::compareWindow() const { return compare_; }
RankingWindow* FooterButtons::rankingWindow() const { return ranking_; }

template <class Shown>
void FooterButtons::followWindow(Window& model, QPointer<Shown>& window) {
    model.watch([this, &model, &window] {
        if (!model.visible()) {
            if (window) window->hide();
            return;
        }
        if (!window)
            window = new Shown(*extras_, mainWindow_);
        else
            window->refresh();
        window->show();
        window->raise();
        window->activateWindow();
    });
}

void FooterButtons::showIncrease(Label& model, const Control& onSamePage) {
    auto* page = static_cast<PageWidget*>(widgetOf_(onSamePage)->parentWidget());
    auto* label = new QLabel(page);
    label->setObjectName(QLatin1String(model.look().name));
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    page->place(label, toPixels(model.look().place));
    // A text longer than the page is wide (absurd inputs) is shortened, whole in its tool tip.
    model.watch([label, &model] {
        const QString text = QString::fromStdString(model.caption());
        const QString shown = label->fontMetrics().elidedText(text, Qt::ElideMiddle, label->width());
        label->setText(shown);
        label->setToolTip(shown == text ? QString() : text);
        label->setAccessibleName(text);
    });
}

void FooterButtons::scheduleRefresh() {
    const bool shown = (chart_ && chart_->isVisible()) || (compare_ && compare_->isVisible()) ||
                       (ranking_ && ranking_->isVisible());
    if (!shown || refreshPending_) return;
    refreshPending_ = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            refreshPending_ = false;
            if (chart_ && chart_->isVisible()) chart_->refresh();
            if (compare_ && compare_->isVisible()) compare_->refresh();
            if (ranking_ && ranking_->isVisible()) ranking_->refresh();
        },
        Qt::QueuedConnection);
}

}  // namespace torvik::qt
