#pragma once
// The temperatures that the spin buttons of the phase-cooling page step through:
// whole steps of 5 °F, shown in °C.

namespace torvik {

inline double EvaporatorTemperature(int spinValue) { return (5 * spinValue - 72) / 1.8; }
inline double CondensingTemperature(int spinValue) { return (5 * spinValue + 33) / 1.8; }

}  // namespace torvik
