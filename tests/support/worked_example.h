#pragma once
// The worked example that the tests of every edition start from, entered as a user
// would: an Athlon XP 2500+ (Barton) (1833 MHz, 1.65 V, 68.3 W) at 2300 MHz and 1.75 V,
// under a Zalman CNPS9500 (Tembaga) (0.18 °C/W) in a 30 °C case. What it gives is
// the core's answer; a test of a binding compares with the core, not with numbers.

#include <string>
#include <vector>

#include "support/message.h"
#include "window/form1.h"

namespace torvik::support {

struct WorkedExample {
    int model;         // ComboTipe's row, AMD
    const char* mhz;   // TextBoxFrek
    const char* volt;  // TextBoxVolt
    int cooler;        // MerkHSF's row
    const char* kase;  // CaseTemp
};
inline constexpr WorkedExample kWorkedExample{24, "2300", "1.75", 7, "30"};

// The CPU page: the model picked, the overclock typed, HITUNG pressed.
inline void ComputeWattage(Form1& form, const char* mhz = kWorkedExample.mhz, const char* volt = kWorkedExample.volt) {
    form.ComboTipe.pick(kWorkedExample.model);
    form.TextBoxFrek.type(mhz);
    form.TextBoxVolt.type(volt);
    form.Hitung.click();
}

// The Heatsink Fan page: the cooler picked, the case typed, HITUNG pressed.
inline void ComputeTemperature(Form1& form, int cooler = kWorkedExample.cooler) {
    form.MerkHSF.pick(cooler);
    form.CaseTemp.type(kWorkedExample.kase);
    form.Hitung2.click();
}

// Both pages: the wattage, then the cooler and the case on the Heatsink Fan page.
inline void ComputeWorkedExample(Form1& form) {
    ComputeWattage(form);
    ComputeTemperature(form);
}

// The Phase Cooling page: the refrigerant and the capillary's bore picked, HITUNG pressed.
inline void ComputePhase(Form1& form, int refrigerant, int diameter) {
    form.Refrigeran.pick(refrigerant);
    form.KapDiameter.pick(diameter);
    form.Hitung3.click();
}

// A started window whose message boxes are recorded.
struct StartedWindow {
    StartedWindow() { form.load(); }
    StartedWindow(const StartedWindow&) = delete;
    StartedWindow& operator=(const StartedWindow&) = delete;

    std::vector<Message> messages;
    Form1 form{[this](const std::string& text, const std::string& title) { messages.push_back({text, title}); }};
};

}  // namespace torvik::support
