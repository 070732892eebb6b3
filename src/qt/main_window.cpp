#include "qt/main_window.h"

#include <QApplication>
#include <QCloseEvent>
#include <utility>
#include <vector>

#include "qt/accessible_widgets.h"
#include "qt/app_icon.h"
#include "qt/binder.h"
#include "qt/fonts.h"
#include "qt/footer_menu.h"
#include "qt/geometry.h"
#include "qt/keyboard.h"
#include "qt/message_box.h"
#include "qt/own_parts.h"
#include "qt/plain_text.h"
#include "qt/view_hooks.h"
#include "qt/window_binder.h"
#include "qt/window_dialog.h"
#include "window/link.h"
#include "window/window_tables.h"

// The pictures are compiled into the static torvik_qt library, which must register them.
static void registerPictures() { Q_INIT_RESOURCE(pictures); }

namespace torvik::qt {

MainWindow::MainWindow(PartsFile partsFile)
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                           Qt::MSWindowsFixedSizeDialogHint),
      form_(std::make_unique<Form1>(
          [this](const std::string& text, const std::string& title) { showModalMessage(this, text, title); })) {
    registerPictures();
    installFontSubstitutes();
    makeWindowFontTheDefault();
    setObjectName(QLatin1String(form_->window.look().name));
    setPlainWindowTitle(this, QLatin1String(Form1::kTitle));
    setFont(fontFor(Font::Sans));
    setFixedSize(toPixels(Form1::kClientArea).size());

    // The views follow every window from the first change on.
    views_ = std::make_unique<WindowViews>(*form_, desktopViewHooks(this, [this](bool ok) { views_->copied(ok); }));
    // Start-up runs before the widgets exist, so each widget is filled once, from
    // the state start-up leaves.
    form_->load();
    installAccessibleInterfaces();
    std::vector<const Label*> results;
    for (Label Form1::*result : kResults) results.push_back(&(*form_.*result));
    for (Label Form1::*result : kAddedResults) results.push_back(&(*form_.*result));
    Binder bind(this, Parent::Form1, std::move(results));
    auto bindEach = [this, &bind](auto& control) { widgets_.insert(&control, bind(control)); };
    form_->forEachControl(bindEach);
    form_->forEachAddedControl(bindEach);
    bindEach(form_->footerMenu());
    applyKeyboardAndCaptions(*form_, [this](const Control& control) { return widgetFor(control); });
    bindFooterMenu(*form_, [this](const Control& control) { return widgetFor(control); });
    ownParts_ = new OwnParts(*form_, this, std::move(partsFile));

    form_->window.watch([this] {
        if (!form_->window.visible()) {
            hide();
            return;
        }
        show();
        raise();
        activateWindow();
        if (const Control* focus = form_->window.focusRequest()) {
            if (QWidget* widget = widgetFor(*focus)) widget->setFocus(Qt::OtherFocusReason);
        } else if (!opened_) {
            // Opened, the focus on the CPU page's first stop, marked as Tab marks it (the
            // window may become active only later, which would not count as a key's move).
            widgetFor(OpeningFocus(*form_))->setFocus(Qt::TabFocusReason);
            setAttribute(Qt::WA_KeyboardFocusChange);
        }
        opened_ = true;
    });
    form_->watchAboutBox([this] { followAboutBox(); });
    form_->watchWindows([this] { followWindows(); });
}

bool MainWindow::openLink(const std::string& link) { return torvik::openLink(*form_, link); }

MainWindow::~MainWindow() {
    // Nothing writes into the windows while their widgets go.
    views_.reset();
    form_->watchWindows({});
    // The widgets report to the model as they go (a picture losing the focus tells
    // Picture1): delete them, and the windows opened from this one, while the model
    // still exists.
    for (QWidget* child : findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) delete child;
    form_.reset();
}

WindowDialog* MainWindow::windowFor(const Window& model) const {
    for (const BoundWindow& bound : windows_)
        if (bound.model == &model) return bound.dialog;
    return nullptr;
}

void MainWindow::followWindows() {
    follow(form_->grafikWindow(), windows_[0]);
    follow(form_->bandingkanWindow(), windows_[1]);
    follow(form_->pilihPendinginWindow(), windows_[2]);
    follow(form_->prosesorLainWindow(), windows_[3]);
    follow(form_->refrigeranLainWindow(), windows_[4]);
}

template <class W>
void MainWindow::follow(W* model, BoundWindow& bound) {
    const Window* shown = model ? &model->window : nullptr;
    if (shown == bound.model) return;
    if (bound.dialog) bound.dialog->retire();
    bound.model = shown;
    if (!model) {
        bound.dialog = nullptr;
        return;
    }
    // A footer button stands in the footer's menu: the focus comes back to the menu's button.
    QWidget* opener = widgetFor((*form_).*windowTableOf(*model).opener);
    if (opener->isHidden()) opener = widgetFor(form_->footerMenu());
    bound.dialog = bindWindow(*model, this, opener);
}

void MainWindow::followAboutBox() {
    Form2* model = form_->aboutBox();
    if (model && !aboutBox_) {
        aboutBox_ = bindWindow(*model, this, widgetFor((*form_).*kAboutTable.opener));
        // Its name for a screen reader, which would otherwise read its blank title.
        aboutBox_->setAccessibleName(QString::fromUtf8(kAboutButtonName));
    } else if (!model && aboutBox_) {
        aboutBox_->retire();
        aboutBox_ = nullptr;
    }
}

void MainWindow::paintEvent(QPaintEvent* event) {
    QWidget::paintEvent(event);
    // The icon is drawn and set once the first frame is out, so that the window does
    // not wait for it; the about box shows it too.
    if (iconPending_) {
        iconPending_ = false;
        QMetaObject::invokeMethod(this, [this] { setWindowIcon(applicationIcon()); }, Qt::QueuedConnection);
    }
    if (!pendingLink_.empty())
        QMetaObject::invokeMethod(
            this, [this, link = std::exchange(pendingLink_, {})] { openLink(link); }, Qt::QueuedConnection);
}

void MainWindow::closeEvent(QCloseEvent* event) {
    // Closing the main window ends the program, whatever other window is open.
    event->accept();
    QApplication::quit();
}

}  // namespace torvik::qt
