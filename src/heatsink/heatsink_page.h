#pragma once
// The heatsink page: the cooler catalogue, the three input modes, and the CPU
// temperature at the overclock wattage.

#include "heatsink/octemp_text.h"
#include "model/controls.h"
#include "model/message.h"

namespace torvik::heatsink {

// The window's controls that the page reads and writes.
struct HeatsinkPage {
    OptionButton& Cek1;
    DropDownList& MerkHSF;
    OptionButton& Cek2;
    TextBox& CWHSF;
    OptionButton& Cek3;
    TextBox& DefTemp;
    TextBox& CaseTemp;
    Label& OCTemp;
    PushButton& Hitung2;
    const Label& WattOC;   // the CPU page's results, read as shown
    const Label& WattDef;
    const ShowMessageFn& showMessage;
};

// Connects the page's handlers to its controls; the page must outlive them.
void wire(HeatsinkPage& page);

// The page's inputs as shown, for the views that compute as Hitung2 would.
CoolerInputs CoolerInputsOf(const HeatsinkPage& page);

// WattOC was emptied: empties the temperature computed from it.
void wattageCleared(HeatsinkPage& page);

}  // namespace torvik::heatsink
