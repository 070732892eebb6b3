#pragma once
// The phase-cooling page: refrigerant, capillary bore, TE and TK inputs, and the
// compressor and capillary sizing of Hitung3.

#include "model/controls.h"
#include "model/message.h"

namespace torvik::phase {

// The window's controls that the page reads and writes.
struct PhasePage {
    DropDownList& Refrigeran;
    DropDownList& KapDiameter;
    PictureBox& Picture1;
    TextBox& TK;
    SpinButton& SpinTK;
    TextBox& TE;
    SpinButton& SpinTE;
    Label& Pesan3;
    Label& BP;
    Label& PK;
    Label& CC;
    Label& PanjangKap;
    PushButton& Hitung3;
    const Label& WattOC;  // the CPU page's result, read as shown
    const ShowMessageFn& showMessage;
};

// Fills the two lists as the window is created and connects the page's handlers to
// its controls; the page must outlive them.
void wire(PhasePage& page);

// Empties BP, PK, CC, PanjangKap and Pesan3 (WattOC was emptied).
void clearPhaseResults(PhasePage& page);

}  // namespace torvik::phase
