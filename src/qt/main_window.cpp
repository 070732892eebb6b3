#include "qt/main_window.h"

#include <QApplication>
#include <QCloseEvent>
#include <utility>
#include <vector>

#include "parts/parts_texts.h"
#include "qt/about_box.h"
#include "qt/accessible_widgets.h"
#include "qt/app_icon.h"
#include "qt/binder.h"
#include "qt/fonts.h"
#include "qt/geometry.h"
#include "qt/keyboard.h"
#include "qt/message_box.h"
#include "qt/own_parts.h"
#include "window/window_tables.h"

// The pictures are compiled into the static torvik_qt library, which must register them.
static void registerPictures() { Q_INIT_RESOURCE(pictures); }

namespace torvik::qt {

MainWindow::MainWindow()
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                           Qt::MSWindowsFixedSizeDialogHint),
      form_(std::make_unique<Form1>(
          [this](const std::string& text, const std::string& title) { showModalMessage(this, text, title); })) {
    registerPictures();
    installFontSubstitutes();
    makeWindowFontTheDefault();
    setObjectName(QLatin1String(form_->window.look().name));
    setWindowTitle(QLatin1String(Form1::kTitle));
    setFont(fontFor(Font::Sans));
    setFixedSize(toPixels(Form1::kClientArea).size());

    // Start-up runs before the widgets exist, so each widget is filled once, from
    // the state start-up leaves.
    form_->load();
    installAccessibleInterfaces();
    std::vector<const Label*> results;
    for (Label Form1::*result : kResults) results.push_back(&(*form_.*result));
    Binder bind(this, std::move(results));
    form_->forEachControl([this, &bind](auto& control) { widgets_.insert(&control, bind(control)); });
    applyKeyboardAndCaptions(*form_, [this](const Control& control) { return widgetFor(control); });
    footer_ = new FooterButtons(*form_, this, [this](const Control& control) { return widgetFor(control); });
    bindOwnParts(bind);

    form_->window.watch([this] {
        if (!form_->window.visible()) {
            hide();
            return;
        }
        show();
        raise();
        activateWindow();
    });
    form_->watchAboutBox([this] { followAboutBox(); });
}

MainWindow::~MainWindow() {
    delete footer_;  // and with it the windows it opened, before the model they show
    // The widgets report to the model as they go (a picture losing the focus tells
    // Picture1): delete them while the model still exists.
    for (QWidget* child : findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) delete child;
    form_.reset();
}

void MainWindow::bindOwnParts(Binder& bind) {
    widgets_.insert(&form_->ProsesorLain, bind(form_->ProsesorLain));
    widgets_.insert(&form_->NamaProsesor, bind(form_->NamaProsesor));
    QWidget* button = widgetFor(form_->ProsesorLain);
    button->setToolTip(QString::fromUtf8(parts::kButtonToolTip));
    button->setFocusPolicy(Qt::ClickFocus);  // reached with Ctrl+L; the pages' Tab order stays as it is
    ownParts_ = new OwnParts(*form_, this);
}

void MainWindow::followAboutBox() {
    Form2* model = form_->aboutBox();
    if (model && !aboutBox_) {
        aboutBox_ = new AboutBox(*model, this);
    } else if (!model && aboutBox_) {
        // Told from inside the box's own close event: delete it once that returns.
        aboutBox_->deleteLater();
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
}

void MainWindow::closeEvent(QCloseEvent* event) {
    // Closing the main window ends the program, whatever other window is open.
    event->accept();
    QApplication::quit();
}

}  // namespace torvik::qt
