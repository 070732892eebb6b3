#pragma once
// The heatsink page: the cooler catalogue, the three input modes, and the CPU
// temperature at the overclock wattage.

#include "heatsink/heatsink_mode.h"
#include "heatsink/heatsink_table.h"

namespace torvik {

class Form1;

// Connects the handlers of the page to the window's controls.
void wireHeatsinkPage(Form1& form);

namespace heatsink {

void modeClick(Form1& form, HeatsinkMode mode);  // Cek1, Cek2 and Cek3
void merkClick(Form1& form);                     // MerkHSF
void customChange(Form1& form);                  // CWHSF
void defaultTemperatureChange(Form1& form);      // DefTemp
void caseTemperatureChange(Form1& form);         // CaseTemp
void hitungClick(Form1& form);                   // Hitung2

// The mode of the chosen option; ByBrand while none is chosen yet.
HeatsinkMode chosenMode(const Form1& form);

}  // namespace heatsink
}  // namespace torvik
