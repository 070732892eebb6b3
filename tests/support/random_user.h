#pragma once
// A random user of the main window: the next action from the window's state, biased
// towards what a real user does (a model, plausible numbers, a press of "HITUNG") with
// mistyped and absurd texts mixed in. Seeded: the same seed gives the same session.

#include <cstdint>
#include <random>
#include <string>

#include "numbers/number_text.h"
#include "support/session.h"

namespace torvik::support {

class RandomUser {
public:
    explicit RandomUser(std::uint32_t seed) : rng_(seed) {}

    Action next(Form1& f) {
        // Relative weights of the actions, in the order of Op.
        static constexpr int kWeights[kOpCount] = {
            3,  2,  10, 8, 8, 12,  // Vendor, Logo, PickModel, TypeFrequency, TypeVoltage, Hitung
            3,  5,  4,  4, 6, 8,   // Mode, PickCooler, TypeCustom, TypeDefault, TypeCase, Hitung2
            5,  5,  3,  3, 3, 3,   // PickRefrigerant, PickDiameter, spin arrows
            1,  1,  1,  8, 2,      // TypeTe, TypeTk, ClickBox, Hitung3, ShowPage
            1,  1,  1,             // About, AboutOk, AboutClose
        };
        // Once a wattage is shown, the later pages get their turn more often than the
        // CPU inputs that would empty it again.
        int weights[kOpCount];
        const bool wattageShown = IsNumericText(f.WattOC.caption());
        int total = 0;
        for (int op = 0; op < kOpCount; ++op) {
            const bool cpuInput = op <= static_cast<int>(Op::TypeVoltage);
            weights[op] = wattageShown && cpuInput ? (kWeights[op] + 2) / 3 : kWeights[op];
            total += weights[op];
        }
        int roll = below(total);
        int op = 0;
        while (roll >= weights[op]) roll -= weights[op++];

        Action a;
        a.op = static_cast<Op>(op);
        switch (a.op) {
            case Op::Vendor: case Op::Logo: case Op::Mode: a.index = below(3); break;
            case Op::PickModel: a.index = pick(f.ComboTipe.count()); break;
            case Op::PickCooler: a.index = pick(f.MerkHSF.count()); break;
            case Op::PickRefrigerant: a.index = pick(4); break;
            case Op::PickDiameter: a.index = pick(4); break;
            case Op::ClickBox: a.index = below(7); break;
            case Op::ShowPage: a.index = below(3); break;
            case Op::TypeFrequency:
                a.text = text(f.TextBoxFrek.text(), [&] { return scaled(f.FrekDef.caption(), 0.8, 2.0, 0); });
                break;
            case Op::TypeVoltage:
                a.text = text(f.TextBoxVolt.text(), [&] { return scaled(f.VoltDef.caption(), 0.9, 1.4, 3); });
                break;
            case Op::TypeCustom: a.text = text(f.CWHSF.text(), [&] { return decimal(0.05, 0.6, 3); }); break;
            case Op::TypeDefault: a.text = text(f.DefTemp.text(), [&] { return decimal(25, 80, 1); }); break;
            case Op::TypeCase: a.text = text(f.CaseTemp.text(), [&] { return decimal(-10, 45, 1); }); break;
            case Op::TypeTe: a.text = text(f.TE.text(), [&] { return decimal(-40, 10, 1); }); break;
            case Op::TypeTk: a.text = text(f.TK.text(), [&] { return decimal(15, 70, 1); }); break;
            default: break;
        }
        return a;
    }

private:
    int below(int n) { return static_cast<int>(rng_() % static_cast<std::uint32_t>(n)); }
    bool chance(int percent) { return below(100) < percent; }

    // Mostly an item of the list, now and then a pick outside it.
    int pick(int count) {
        if (count == 0 || chance(3)) return below(count + 3) - 1;
        return below(count);
    }

    std::string decimal(double low, double high, int decimals) {
        const double x = low + (high - low) * (rng_() / 4294967296.0);
        std::string out = NumberToText(x);
        // Cut to the wanted decimals, as a user would type them.
        if (const auto point = out.find('.'); point != std::string::npos && out.find('E') == std::string::npos)
            out = out.substr(0, decimals == 0 ? point : point + 1 + static_cast<std::size_t>(decimals));
        return out;
    }

    // A number near the model's default, or a plain one when no model is picked.
    std::string scaled(const std::string& base, double low, double high, int decimals) {
        const double b = IsNumericText(base) ? TextToNumber(base) : 1000;
        return decimal(b * low, b * high, decimals);
    }

    // The next text of a box: mostly a plausible number, otherwise an edit of the
    // current text or an absurd one.
    template <class Plausible>
    std::string text(const std::string& current, Plausible plausible) {
        static constexpr const char* kKeys[] = {"0", "1", "5", "9", ".", "-", "e", " ", "E"};
        static constexpr const char* kAbsurd[] = {"",      "abc", "1E300", "1e400", "-0",   "0",      ".",
                                                  "-",     " ",   "1e-400", "+5",   "12a",  "1,5",    "inf",
                                                  "nan",   "0x1F", "1e99999999999999999999", "-1E300", "9e307",
                                                  "00000000000000000000000000000000000000001"};
        const int roll = below(100);
        if (roll < 70) return plausible();
        if (roll < 82) return current + kKeys[below(std::size(kKeys))];
        if (roll < 88) return current.empty() ? current : current.substr(0, current.size() - 1);
        return kAbsurd[below(std::size(kAbsurd))];
    }

    std::mt19937 rng_;
};

}  // namespace torvik::support
