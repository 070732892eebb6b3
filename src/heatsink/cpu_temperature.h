#pragma once
// The CPU temperature under an air cooler.

namespace torvik {

// Degrees Celsius: the case temperature plus the wattage times the cooler's °C/W.
inline double CpuTemperature(double watts, double thermalResistance, double caseTemperature) {
    return watts * thermalResistance + caseTemperature;
}

// The cooler's °C/W from the CPU temperature measured at the default wattage.
inline double ThermalResistanceFromDefault(double defaultTemperature, double caseTemperature, double defaultWatts) {
    return (defaultTemperature - caseTemperature) / defaultWatts;
}

}  // namespace torvik
