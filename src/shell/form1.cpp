#include "shell/form1.h"

#include <utility>

#include "cpu/cpu_page.h"
#include "heatsink/heatsink_page.h"
#include "phase/phase_lists.h"
#include "phase/phase_page.h"

namespace torvik {

Form1::Form1(ShowMessageFn showMessage) : showMessage_(std::move(showMessage)) {
    // The phase-cooling lists are part of the window as it is created.
    for (std::string_view item : kRefrigerantItems) Refrigeran.append(item);
    for (std::string_view item : kDiameterItems) KapDiameter.append(item);

    Command1.onClick([this] { openAboutBox(); });
    wireCpuPage(*this);
    wireHeatsinkPage(*this);
    wirePhasePage(*this);
}

Form1::~Form1() = default;

void Form1::load() {
    AMD.setChosen(true);
    Cek1.setChosen(true);
}

Form2* Form1::aboutBox() { return about_.get(); }

void Form1::ShowMessage(const std::string& text, const std::string& title) const {
    if (showMessage_) showMessage_(text, title);
}

void Form1::openAboutBox() {
    if (!about_) {
        about_ = std::make_unique<Form2>(window, [this] { closeAboutBox(); });
        if (aboutWatcher_) aboutWatcher_();
    }
    about_->window.show();
}

void Form1::closeAboutBox() {
    // Called from inside Form2::close(): destroying the box ends that call.
    about_.reset();
    if (aboutWatcher_) aboutWatcher_();
}

}  // namespace torvik
