#pragma once
// The three ways of giving the cooler's thermal resistance on the heatsink page; the
// chosen one is the chosen option of Cek1, Cek2 and Cek3.

namespace torvik {

enum class HeatsinkMode {
    ByBrand,                // Cek1: the cooler picked in MerkHSF
    Custom,                 // Cek2: the C/W typed into CWHSF
    FromDefaultTemperature  // Cek3: derived from the CPU temperature typed into DefTemp
};

}  // namespace torvik
