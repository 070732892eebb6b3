#pragma once
// The cooler catalogue: 33 retail air coolers with their thermal resistance, in list
// order. A row is found by its position in the list, never by its name.

#include <string_view>

namespace torvik {

struct HeatsinkSpec {
    std::string_view Name;     // the list text, spacing exactly as shown
    double ThermalResistance;  // degrees Celsius per watt
};

inline constexpr HeatsinkSpec kHeatsinks[] = {
    {"Zalman CNPS2005 - Silent Fan (Aluminium)", 0.42},
    {"Zalman CNPS2005 - Normal Fan (Aluminium)", 0.4},
    {"Zalman CNPS3100 - Silent Fan (Tembaga)", 0.37},
    {"Zalman CNPS3100 - Normal Fan (Tembaga)", 0.3},
    {"Zalman CNPS5000 - Silent Fan (Tembaga)", 0.3},
    {"Zalman CNPS5000 - Normal Fan (Tembaga)", 0.25},
    {"Zalman CNPS7000B CU (Tembaga)", 0.25},
    {"Zalman CNPS9500(Tembaga)", 0.18},
    {"Zalman Fatal1ty FSC77(Tembaga)", 0.19},
    {"Spire SP420B8 CopperStream (Tembaga)", 0.37},
    {"Antec Reference Black Anodized (Aluminium)", 0.37},
    {"Coolermaster EP-5I11-A1 (Aluminium)", 0.4},
    {"Generic EKL 20704001019 (Aluminium)", 0.46},
    {"Thermaltake Volcano2 (Aluminium)", 0.36},
    {"Thermaltake BigTyphoon (Tembaga+Heatpipe)", 0.12},
    {"Thermaltake BlueORB2 (Aluminium)", 0.13},
    {"Thermalright HR-1 High Riser - Fanless (Tembaga+Heatpipe)", 0.84},
    {"Thermalright HR-1 High Riser - 72 cfm (Tembaga+Heatpipe)", 0.13},
    {"Thermalright XP-120 - Nexus 120 fan (Tembaga+Heatpipe)", 0.18},
    {"Titan TTC-D4T(Aluminium)", 0.44},
    {"Titan TTC-MS1AB (Aluminium)", 0.42},
    {"Titan TTC-MT1AB-2 (Aluminium)", 0.46},
    {"Taisol CEK 7240921 (Aluminium)", 0.48},
    {"Taisol CGK 760092 (Aluminium)", 0.38},
    {"Vantec D1-5040 (Aluminium)", 0.56},
    {"Vantec C-5050 (Aluminium)", 0.44},
    {"Arctic Cooling Freezer 7 Pro (Tembaga+Heatpipe)", 0.18},
    {"Arctic Cooling Freezer 64 Pro (Tembaga+Heatpipe)", 0.185},
    {"Arctic Cooling Silencer 64 Ultra TC (Tembaga+Heatpipe)", 0.3},
    {"Scythe Ninja - Nexus 120 fan (Tembaga+Heatpipe)", 0.19},
    {"Gigabyte 3D Rocket Pro (Tembaga+Heatpipe)", 0.215},
    {"Gigabyte 3D Cooler Pro (Tembaga+Heatpipe)", 0.216},
    {"Gigabyte G-Power Pro (Tembaga+Heatpipe)", 0.148},
};

}  // namespace torvik
