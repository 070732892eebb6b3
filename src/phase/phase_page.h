#pragma once
// The phase-cooling page: refrigerant, capillary bore, TE and TK inputs, and the
// compressor and capillary sizing of Hitung3.

namespace torvik {

class Form1;

// Connects the handlers of the page to the window's controls.
void wirePhasePage(Form1& form);

namespace phase {

void refrigeranClick(Form1& form);
void kapDiameterClick(Form1& form);
void spinTeValueChange(Form1& form);
void spinTkValueChange(Form1& form);
void focusToPicture(Form1& form);  // SpinTE and SpinTK focus, TE and TK click
void hitung3Click(Form1& form);

// Empties BP, PK, CC, PanjangKap and Pesan3.
void clearPhaseResults(Form1& form);
// Hitung3 is enabled while both lists have an item picked.
void applyHitung3Rule(Form1& form);

}  // namespace phase
}  // namespace torvik
