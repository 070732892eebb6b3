#include "window/form1.h"

#include <utility>

namespace torvik {

Form1::Form1(ShowMessageFn showMessage) : showMessage_(std::move(showMessage)) {
    // The pages hold this function by reference and call it without a check.
    if (!showMessage_) showMessage_ = [](const std::string&, const std::string&) {};
    Command1.onClick([this] { openAboutBox(); });
    forEachControl([this](Control& control) { control.watchWindow(&anyChange_); });
    ProsesorLain.onClick([this] {
        if (partsDialog_) partsDialog_();
    });
    cpu::wire(cpuPage_);
    heatsink::wire(heatsinkPage_);
    phase::wire(phasePage_);
}

Form1::~Form1() = default;

void Form1::load() {
    AMD.setChosen(true);
    Cek1.setChosen(true);
}

Form2* Form1::aboutBox() { return about_.get(); }

void Form1::ShowMessage(const std::string& text, const std::string& title) const { showMessage_(text, title); }

void Form1::wattageCleared() {
    heatsink::wattageCleared(heatsinkPage_);
    phase::clearPhaseResults(phasePage_);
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
