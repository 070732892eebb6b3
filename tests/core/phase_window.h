#pragma once
// A started window for the phase-cooling tests, with its message boxes recorded.

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "window/form1.h"
#include "support/message.h"

namespace torvik::phase_test {

using support::Message;

// The five result labels of the page.
struct Results {
    std::string BP, PK, CC, PanjangKap, Pesan3;
    bool operator==(const Results&) const = default;
};

inline std::ostream& operator<<(std::ostream& out, const Results& r) {
    return out << "BP \"" << r.BP << "\", PK \"" << r.PK << "\", CC \"" << r.CC << "\", PanjangKap \""
               << r.PanjangKap << "\", Pesan3 \"" << r.Pesan3 << '"';
}

inline constexpr int kR22 = 0, kR12 = 1, kR404a = 2, kR134a = 3;
inline constexpr int kMm06 = 0, kMm07 = 1, kMm08 = 2, kMm09 = 3;

class PhaseWindow : public ::testing::Test {
protected:
    void SetUp() override { form.load(); }

    Results results() const {
        return {form.BP.caption(), form.PK.caption(), form.CC.caption(), form.PanjangKap.caption(),
                form.Pesan3.caption()};
    }

    // WattOC as the CPU page shows it, without going through that page.
    void showWattage(const std::string& text) { form.WattOC.setCaption(text); }

    void pick(int refrigerant, int diameter) {
        form.Refrigeran.pick(refrigerant);
        form.KapDiameter.pick(diameter);
    }

    // Steps a spin with its arrows towards v; it stops at the spin's limits.
    static void spinTo(SpinButton& spin, int v) {
        for (int i = 0; i < 40 && spin.value() < v; ++i) spin.up();
        for (int i = 0; i < 40 && spin.value() > v; ++i) spin.down();
    }

    // A full press: wattage, refrigerant and bore picked, TE at spin value teValue.
    void compute(const std::string& watt, int refrigerant, int diameter, int teValue = 6) {
        showWattage(watt);
        pick(refrigerant, diameter);
        spinTo(form.SpinTE, teValue);
        form.Hitung3.click();
    }

    std::vector<Message> messages;
    Form1 form{[this](const std::string& text, const std::string& title) { messages.push_back({text, title}); }};
};

}  // namespace torvik::phase_test
