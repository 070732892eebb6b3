#pragma once
// The wattage of a processor at an overclock.

namespace torvik {

// Scales the default wattage linearly with the frequency and with the square of the
// voltage, in this order of operations (the shown result depends on its rounding).
inline double OverclockWatts(double frequency, double voltage, double defaultFrequency, double defaultVoltage,
                             double defaultWatt) {
    const double q = (voltage / defaultVoltage) * (voltage / defaultVoltage);
    const double r = frequency / defaultFrequency;
    return (defaultWatt * r) * q;
}

}  // namespace torvik
