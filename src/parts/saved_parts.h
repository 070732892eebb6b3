#pragma once
// A processor or a cooler that the user has entered, and the list of those kept.

#include <string>
#include <vector>

namespace torvik::parts {

// What the CPU page needs of a processor: the three defaults of a catalogue row.
struct SavedProcessor {
    std::string Name;
    double DefaultMHz = 0;
    double DefaultVolt = 0;
    double DefaultWatt = 0;
};

// What the heatsink page needs of a cooler: its thermal resistance in °C/W.
struct SavedCooler {
    std::string Name;
    double ThermalResistance = 0;
};

// Both lists, each in the order the user kept them; names are unique within a list.
struct SavedParts {
    std::vector<SavedProcessor> Processors;
    std::vector<SavedCooler> Coolers;
    bool operator==(const SavedParts&) const = default;
};

inline bool operator==(const SavedProcessor& a, const SavedProcessor& b) {
    return a.Name == b.Name && a.DefaultMHz == b.DefaultMHz && a.DefaultVolt == b.DefaultVolt &&
           a.DefaultWatt == b.DefaultWatt;
}
inline bool operator==(const SavedCooler& a, const SavedCooler& b) {
    return a.Name == b.Name && a.ThermalResistance == b.ThermalResistance;
}

}  // namespace torvik::parts
