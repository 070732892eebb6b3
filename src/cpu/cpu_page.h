#pragma once
// The CPU page: vendor and model choice over the processor catalogue, and the
// overclock wattage.

#include "cpu/cpu_table.h"

namespace torvik {

class Form1;

void wireCpuPage(Form1& form);

namespace cpu {

void vendorClick(Form1& form, CpuVendor vendor);
void logoClick(Form1& form, CpuVendor vendor);
void modelClick(Form1& form);
void overclockInputChange(Form1& form);  // TextBoxFrek and TextBoxVolt
void hitungClick(Form1& form);

// Empties WattOC and every result computed from it, in page order.
void clearWattageResults(Form1& form);
// Hitung is enabled while both typed texts and both default labels are non-empty.
void applyHitungRule(Form1& form);

}  // namespace cpu
}  // namespace torvik
