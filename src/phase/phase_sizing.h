#pragma once
// What a press of Hitung3 writes after its wattage check, as one plain function: the
// page's handler and the comparison of every refrigerant and bore use it, so that they
// cannot disagree.

#include <optional>
#include <string>

#include "model/message.h"
#include "phase/refrigerant.h"

namespace torvik::phase {

struct PhaseInputs {
    Refrigerant refrigerant;
    double wattOC;  // as WattOC shows it
    double te;
    double tk;
    int diameter;  // position in KapDiameter
};

// A result label's text and how it came about.
struct Shown {
    std::string text;
    std::string explanation;
};

struct PhaseShown {
    Shown pk;                         // written even when the wattage is refused
    std::optional<Refusal> refusal;   // wattage outside the refrigerant's range: nothing below is written
    Shown bp;
    Shown cc;
    bool noBand = false;              // the load lies outside the capillary database
    Shown length;                     // PanjangKap, whole centimetres
    std::string advice;               // Pesan3
};

PhaseShown SizePhaseCooler(const PhaseInputs& in);

// The refusal of a press while WattOC shows no number.
inline constexpr const char* kNoWattageText = "Hitung wattage CPU (overclock) terlebih dahulu di tab CPU";
inline constexpr const char* kNoWattageTitle = "Wattage CPU Error";

// Shown in Pesan3 when the load lies outside the capillary database.
inline constexpr const char* kNoBandText = "Beban panas di luar database kapiler, panjang kapiler tidak dapat dihitung";

}  // namespace torvik::phase
