#pragma once
// The CPU page: vendor and model choice over the processor catalogue, and the
// overclock wattage.

#include <string_view>

#include "model/controls.h"
#include "model/message.h"

namespace torvik::cpu {

// The window's controls that the page reads and writes, and what it tells the window.
struct CpuPage {
    OptionButton& AMD;
    OptionButton& Intel;
    OptionButton& VIA;
    Image& Image1;
    Image& Image2;
    Image& Image4;
    DropDownList& ComboTipe;
    Label& FrekDef;
    Label& VoltDef;
    Label& WattDef;
    TextBox& TextBoxFrek;
    TextBox& TextBoxVolt;
    Label& WattOC;
    PushButton& Hitung;
    Label& NamaProsesor;  // the name of the other processor while its values are shown
    const ShowMessageFn& showMessage;
    // Runs right after WattOC has been emptied, so that the later pages empty what
    // they computed from it.
    Handler wattageCleared;
};

// Connects the page's handlers to its controls; the page must outlive them.
void wire(CpuPage& page);

// A processor of "Prosesor lain", its values already checked (each above 0 and finite): its
// defaults take the place of a model's, with the same emptying of every result and
// the same Hitung rule; the list then shows no model and NamaProsesor the name.
void pickOtherProcessor(CpuPage& page, std::string_view name, double defaultMHz, double defaultVolt,
                        double defaultWatt);

}  // namespace torvik::cpu
