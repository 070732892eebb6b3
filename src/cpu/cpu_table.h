/*
 * Holds the processor data that the vendor and model lists are filled from, and checks it entirely
 * while compiling. Each written row passes through the CpuSpec constructor, which packs its three
 * values into 16-bit integers and stops the build when one of them would not come back unchanged.
 * Callers get a vendor's rows as a span from cpuRows and index it with the position chosen in the
 * list, so row order is part of the data. A final compile-time pass over the three vendors' rows
 * confirms that the wattages can serve as divisors.
 */
#pragma once
// The processor catalogue: default frequency, voltage and power of 195 desktop and
// mobile processors, one constant array per vendor in list order. Rows are looked up by
// (vendor, list position), never by name: two Intel rows share one name.

#include <cstdint>
#include <span>
#include <string_view>

namespace torvik {

// A further vendor needs its own array, a case in cpuRows and an entry in the list that
// allDefaultWattsPositive walks; without that last one its wattages would go unchecked.
enum class CpuVendor { AMD, Intel, VIA };

// Never defined: a catalogue value that its row cannot hold exactly stops the build.
void cpuValueOutsideItsRow();

// One row in 12 bytes of the web module (which downloads the catalogue): the name and
// the three values in fixed point, which give back exactly the doubles of the written
// row (1.75 is 1750 / 1000.0).
class CpuSpec {
public:
    // Being consteval, this runs only in the compiler, so a bad row is a build error and no row is
    // constructed at start-up. It is not explicit because the tables write their rows as plain
    // brace lists, which need an implicit constructor. The scales passed here, 1, 1000 and 10,
    // must match the divisors in the getters below.
    consteval CpuSpec(const char* model, int mhz, double volt, double watt)
        : model_(model), mhz_(fixed(mhz, 1)), millivolts_(fixed(volt, 1000)), deciwatts_(fixed(watt, 10)) {}

    // The view is built from the pointer on each call, which finds the length by scanning to the
    // terminating zero, so model_ must never be null.
    constexpr std::string_view Model() const { return model_; }  // the list text, exactly as shown
    constexpr int DefaultMHz() const { return mhz_; }
    // This is the same division that fixed() compared with the written value, so the result is
    // that very double: 1.45 is kept as 1450, and 1450 / 1000.0 is 1.45 again. Multiplying by
    // 0.001 instead could differ in the last bit, which the check would not have covered.
    constexpr double DefaultVolt() const { return millivolts_ / 1000.0; }
    // One decimal is all a wattage can have: 42.4 is kept as 424 and comes back as 424 / 10.0.
    constexpr double DefaultWatt() const { return deciwatts_ / 10.0; }

private:
    // Turns a written value into a whole number of 1/scale units, or stops the build. The helper
    // called on failure is not constexpr, so reaching that call means the expression is no longer
    // a constant, which the compiler must reject.
    static consteval std::uint16_t fixed(double value, int scale) {
        // The cast below cuts off the fraction, so adding a half makes it round to the nearest
        // unit. Without it, a product that lands just under a whole number in binary would lose a
        // unit and a valid row would be refused.
        const double scaled = value * scale + 0.5;
        // This comes before the cast because converting a double outside the target's range is
        // undefined. The largest values that fit are 65535 MHz, 65.535 V and 6553.5 W. The negated
        // form also catches NaN, for which both comparisons are false. Zero passes here, so the
        // rule that wattages are positive needs its own check.
        if (!(scaled >= 0 && scaled < 65536)) cpuValueOutsideItsRow();
        const auto units = static_cast<std::uint16_t>(scaled);
        // Refuses a value with more decimals than the scale keeps. A wattage of 42.43 scales to
        // 424.3, becomes 424 and reads back as 42.4, which is not equal, so the build stops rather
        // than storing a rounded figure. Exact comparison is right here, since a correctly rounded
        // division gives the same double as the decimal literal.
        if (units / static_cast<double>(scale) != value) cpuValueOutsideItsRow();
        return units;
    }

    // Not owned: the rows point at string literals, which live as long as the program. With the
    // 4-byte pointers of 32-bit WebAssembly the row is 4 + 3 * 2 = 10 bytes, padded to 12; a
    // 64-bit build pads 14 to 16.
    const char* model_;
    std::uint16_t mhz_;
    std::uint16_t millivolts_;
    std::uint16_t deciwatts_;
};

// Kept: the rows as the catalogue has them: Intel 80 "Pentium M 800 (Banias)" runs at 600 MHz,
// Intel 74 and 75 share a name, VIA 5 lacks its closing parenthesis.

inline constexpr CpuSpec kAmdCpus[] = {
    {"Duron 1000 MHz (Morgan)", 1000, 1.75, 42.4},
    {"Duron 1100 MHz (Morgan)", 1100, 1.75, 46.2},
    {"Duron 1200 MHz (Morgan)", 1200, 1.75, 50.3},
    {"Duron 1300 MHz (Morgan)", 1300, 1.75, 55.2},
    {"Duron 1400 MHz (Applebred)", 1400, 1.5, 45.5},
    {"Duron 1600 MHz (Applebred)", 1600, 1.5, 48},
    {"Duron 1800 MHz (Applebred)", 1800, 1.5, 53},
    {"Mobile Duron 850 MHz (Morgan)", 850, 1.5, 25},
    {"Mobile Duron 900 MHz (Morgan)", 900, 1.45, 25},
    {"Mobile Duron 950 MHz (Morgan)", 950, 1.45, 25},
    {"Mobile Duron 1000 MHz (Morgan)", 1000, 1.45, 25},
    {"Athlon XP 1700+ (Thoroughbred)", 1466, 1.5, 49.4},
    {"Athlon XP 1800+ (Thoroughbred)", 1533, 1.5, 51},
    {"Athlon XP 1900+ (Thoroughbred)", 1600, 1.5, 52.5},
    {"Athlon XP 2000+ (Thoroughbred)", 1666, 1.6, 60.3},
    {"Athlon XP 2100+ (Thoroughbred)", 1733, 1.6, 62.1},
    {"Athlon XP 2200+ (Thoroughbred)", 1800, 1.65, 67.9},
    {"Athlon XP 2400+ (Thoroughbred)", 2000, 1.65, 65.3},
    {"Athlon XP 2600+ (Thoroughbred)", 2133, 1.65, 68.3},
    {"Athlon XP 2700+ (Thoroughbred)", 2166, 1.65, 68.3},
    {"Athlon XP 2800+ (Thoroughbred)", 2200, 1.65, 71.2},
    {"Athlon XP 2000+ (Thorton)", 1666, 1.6, 60.3},
    {"Athlon XP 2200+ (Thorton)", 1800, 1.6, 62.8},
    {"Athlon XP 2400+ (Thorton)", 2000, 1.65, 68.3},
    {"Athlon XP 2500+ (Barton)", 1833, 1.65, 68.3},
    {"Athlon XP 2600+ (Barton)", 1933, 1.65, 68.3},
    {"Athlon XP 2800+ (Barton)", 2066, 1.65, 68.3},
    {"Athlon XP 3000+ (Barton)", 2100, 1.65, 74.3},
    {"Athlon XP 3200+ (Barton)", 2200, 1.65, 76.8},
    {"Mobile Athlon XP 1600+ (Thoroughbred)", 1400, 1.5, 35},
    {"Mobile Athlon XP 1700+ (Thoroughbred)", 1466, 1.5, 35},
    {"Mobile Athlon XP 2200+ (Thoroughbred)", 1800, 1.5, 35},
    {"Mobile Athlon XP 2500+ (Barton)", 1833, 1.35, 35},
    {"Mobile Athlon XP 2600+ (Barton)", 1933, 1.35, 35},
    {"Mobile Athlon XP 2800+ (Barton)", 2066, 1.35, 35},
    {"Sempron 2600+ 128kb (Palermo)", 1600, 1.4, 62},
    {"Sempron 2800+ 256kb (Palermo)", 1600, 1.4, 62},
    {"Sempron 3000+ 128kb (Palermo)", 1800, 1.4, 62},
    {"Sempron 3100+ 256kb (Palermo)", 1800, 1.4, 62},
    {"Sempron 3300+ 128kb (Palermo)", 2000, 1.4, 62},
    {"Athlon 64 2800+ 512kb (Clawhammer/Newcastle)", 1800, 1.5, 89},
    {"Athlon 64 3000+ 512kb (Clawhammer/Newcastle)", 2000, 1.5, 89},
    {"Athlon 64 3200+ 512kb (Clawhammer/Newcastle)", 2200, 1.5, 89},
    {"Athlon 64 3200+ S1024kb (Clawhammer)", 2000, 1.5, 89},
    {"Athlon 64 3400+ 1024kb (Clawhammer)", 2200, 1.5, 89},
    {"Athlon 64 3700+ 1024kb (Clawhammer)", 2400, 1.5, 89},
    {"Athlon 64 3000+ 512kb (Winchester/Venice)", 1800, 1.4, 67},
    {"Athlon 64 3200+ 512kb (Winchester/Venice)", 2000, 1.4, 67},
    {"Athlon 64 3500+ 512kb (Sledgehammer/Winchester/Venice)", 2200, 1.4, 67},
    {"Athlon 64 3800+ 512kb (Sledgehammer/Venice)", 2400, 1.4, 89},
    {"Athlon 64 4000+ 1024kb (Sledgehammer)", 2400, 1.5, 89},
    {"Athlon 64 FX-51 (Sledgehammer)", 2200, 1.5, 89},
    {"Athlon 64 FX-53 (Sledgehammer)", 2400, 1.5, 89},
    {"Athlon 64 FX-57 (San Diego)", 2800, 1.4, 104},
    {"Athlon 64 X2 3800+ 2x512kb (Manchester)", 2000, 1.4, 89},
    {"Athlon 64 X2 4200+ 2x512kb (Manchester)", 2200, 1.4, 89},
    {"Athlon 64 X2 4600+ 2x512kb (Manchester)", 2400, 1.4, 110},
    {"Athlon 64 X2 4400+ 2x1024kb (Toledo)", 2200, 1.5, 110},
    {"Athlon 64 X2 4800+ 2x1024kb (Toledo)", 2400, 1.5, 110},
    {"Mobile Sempron 64 2600+ 128kb (Paris)", 1600, 1.4, 62},
    {"Mobile Sempron 64 2800+ 256kb (Paris)", 1600, 1.4, 62},
    {"Mobile Sempron 64 3000+ 128kb (Paris)", 1800, 1.4, 62},
    {"Mobile Sempron 64 2600+LA 128kb (Paris)", 1600, 1.22, 25},
    {"Mobile Sempron 64 2800+LA 256kb (Paris)", 1600, 1.22, 25},
    {"Mobile Athlon 64 2700+ 512kb (Clawhammer)", 1600, 1.5, 89},
    {"Mobile Athlon 64 2800+ 1024kb (Clawhammer)", 1600, 1.4, 62},
    {"Mobile Athlon 64 3000+ 1024kb (Clawhammer)", 1800, 1.5, 81.5},
    {"Mobile Athlon 64 3200+ 1024kb (Clawhammer)", 2000, 1.5, 81.5},
    {"Mobile Athlon 64 3400+ 1024kb (Clawhammer)", 2200, 1.5, 81.5},
    {"Mobile Athlon 64 2700+ 512kb (Oakville)", 1600, 1.3, 35},
    {"Mobile Athlon 64 2800+ 512kb (Oakville)", 1800, 1.3, 35},
    {"Mobile Athlon 64 3000+ 512kb (Oakville)", 2000, 1.3, 35},
};

// Positions count from zero, as the list's selected index does, so inserting or moving a row
// shifts the position of those after it. The two rows that share a name, 74 and 75, differ in
// their values: 1.55 V and 102.9 W against 1.6 V and 109.6 W.
inline constexpr CpuSpec kIntelCpus[] = {
    {"Celeron 2.0G (Northwood)", 2000, 1.5, 52.8},
    {"Celeron 2.1G (Northwood)", 2100, 1.5, 55.5},
    {"Celeron 2.2G (Northwood)", 2200, 1.5, 57.1},
    {"Celeron 2.3G (Northwood)", 2300, 1.5, 58.3},
    {"Celeron 2.4G (Northwood)", 2400, 1.5, 59.8},
    {"Celeron 2.5G (Northwood)", 2500, 1.5, 61},
    {"Celeron 2.6G (Northwood)", 2600, 1.5, 62.6},
    {"Celeron 2.7G (Northwood)", 2700, 1.5, 66.8},
    {"Celeron 2.8G (Northwood)", 2800, 1.5, 68.4},
    {"Pentium 4 1.6A (Northwood)", 1600, 1.5, 46.8},
    {"Pentium 4 1.8A (Northwood)", 1800, 1.5, 49.6},
    {"Pentium 4 2.0A (Northwood)", 2000, 1.5, 54.3},
    {"Pentium 4 2.2G (Northwood)", 2200, 1.5, 57.1},
    {"Pentium 4 2.26G (Northwood)", 2266, 1.5, 58},
    {"Pentium 4 2.4G (Northwood)", 2400, 1.5, 59.8},
    {"Pentium 4 2.4B (Northwood)", 2400, 1.5, 59.8},
    {"Pentium 4 2.4C (Northwood)", 2400, 1.5, 59.8},
    {"Pentium 4 2.5G (Northwood)", 2500, 1.5, 61},
    {"Pentium 4 2.53G (Northwood)", 2533, 1.5, 61.5},
    {"Pentium 4 2.6G (Northwood)", 2600, 1.5, 62.6},
    {"Pentium 4 2.6C (Northwood)", 2600, 1.5, 69},
    {"Pentium 4 2.66G (Northwood)", 2666, 1.5, 66.1},
    {"Pentium 4 2.8G (Northwood)", 2800, 1.5, 68.4},
    {"Pentium 4 2.8C (Northwood)", 2800, 1.5, 69.7},
    {"Pentium 4 3.0C (Northwood)", 3000, 1.5, 81.9},
    {"Pentium 4 3.06G (Northwood)", 3066, 1.5, 81.8},
    {"Pentium 4 3.2C (Northwood)", 3200, 1.5, 82},
    {"Pentium 4 3.4C (Northwood)", 3400, 1.5, 89},
    {"Celeron D 315 (Prescott)", 2266, 1.4, 73},
    {"Celeron D 320 (Prescott)", 2400, 1.4, 73},
    {"Celeron D 325 (Prescott)", 2533, 1.4, 73},
    {"Celeron D 325J (Prescott)", 2533, 1.4, 73},
    {"Celeron D 326 (Prescott)", 2533, 1.4, 84},
    {"Celeron D 330 (Prescott)", 2666, 1.4, 73},
    {"Celeron D 330J (Prescott)", 2666, 1.4, 84},
    {"Celeron D 331 (Prescott)", 2666, 1.4, 84},
    {"Celeron D 335 (Prescott)", 2800, 1.4, 73},
    {"Celeron D 335J (Prescott)", 2800, 1.4, 84},
    {"Celeron D 336 (Prescott)", 2800, 1.4, 84},
    {"Celeron D 340 (Prescott)", 2933, 1.4, 73},
    {"Celeron D 340J (Prescott)", 2933, 1.4, 84},
    {"Celeron D 341 (Prescott)", 2933, 1.4, 84},
    {"Celeron D 345 (Prescott)", 3066, 1.4, 73},
    {"Celeron D 345J (Prescott)", 3066, 1.4, 84},
    {"Celeron D 346 (Prescott)", 3066, 1.4, 84},
    {"Celeron D 350 (Prescott)", 3200, 1.4, 73},
    {"Celeron D 351 (Prescott)", 3200, 1.4, 84},
    {"Pentium 4 2.8A/E (Prescott)", 2800, 1.4, 89},
    {"Pentium 4 3.0E (Prescott)", 3000, 1.4, 89},
    {"Pentium 4 3.2E/F (Prescott)", 3200, 1.4, 103},
    {"Pentium 4 3.4E/F (Prescott)", 3400, 1.4, 103},
    {"Pentium 4 3.6F (Prescott)", 3600, 1.4, 115},
    {"Pentium 4 3.8F (Prescott)", 3800, 1.4, 115},
    {"Pentium 4 520 (Prescott)", 2800, 1.4, 84},
    {"Pentium 4 521 (Prescott)", 2800, 1.4, 84},
    {"Pentium 4 530 (Prescott)", 3000, 1.4, 84},
    {"Pentium 4 531 (Prescott)", 3000, 1.4, 84},
    {"Pentium 4 540 (Prescott)", 3200, 1.4, 84},
    {"Pentium 4 541 (Prescott)", 3200, 1.4, 84},
    {"Pentium 4 550 (Prescott)", 3400, 1.4, 84},
    {"Pentium 4 551 (Prescott)", 3400, 1.4, 115},
    {"Pentium 4 560 (Prescott)", 3600, 1.4, 115},
    {"Pentium 4 561 (Prescott)", 3600, 1.4, 115},
    {"Pentium 4 570J (Prescott)", 3800, 1.4, 115},
    {"Pentium 4 571 (Prescott)", 3800, 1.4, 115},
    {"Pentium 4 630 (Prescott)", 3000, 1.4, 84},
    {"Pentium 4 640 (Prescott)", 3200, 1.4, 84},
    {"Pentium 4 650 (Prescott)", 3400, 1.4, 84},
    {"Pentium 4 660 (Prescott)", 3600, 1.4, 115},
    {"Pentium 4 670 (Prescott)", 3800, 1.4, 115},
    {"Pentium D 820 (Smithfield)", 2800, 1.4, 95},
    {"Pentium D 830 (Smithfield)", 3000, 1.4, 130},
    {"Pentium D 840 (Smithfield)", 3200, 1.4, 130},
    {"Pentium 4 EE 3.2G (Gallatin)", 3200, 1.5, 92.1},
    {"Pentium 4 EE 3.4G (Gallatin)", 3400, 1.55, 102.9},
    {"Pentium 4 EE 3.4G (Gallatin)", 3400, 1.6, 109.6},
    {"Pentium 4 EE 3.46G (Gallatin)", 3466, 1.6, 110.7},
    {"Pentium 4 EE 3.73G (Prescott)", 3733, 1.4, 115},
    {"Pentium 4 EE 840G (Smithfield)", 3200, 1.4, 130},
    {"Pentium M 600 (Banias)", 600, 0.84, 4},
    {"Pentium M 800 (Banias)", 600, 0.96, 6},
    {"Pentium M 900 (Banias)", 900, 1, 7},
    {"Pentium M 1.0G (Banias)", 1000, 1, 7},
    {"Pentium M 1.1G (Banias)", 1100, 1.18, 12},
    {"Pentium M 1.2G (Banias)", 1200, 1.18, 12},
    {"Pentium M 1.3G (Banias)", 1300, 1.39, 12},
    {"Pentium M 1.4G (Banias)", 1400, 1.48, 22},
    {"Pentium M 1.5G (Banias)", 1500, 1.48, 24.5},
    {"Pentium M 1.6G (Banias)", 1600, 1.48, 24.5},
    {"Pentium M 1.7G (Banias)", 1700, 1.48, 24.5},
    {"Pentium M 600 (Dothan)", 600, 0.988, 3},
    {"Pentium M 800 (Dothan)", 800, 0.988, 7.5},
    {"Pentium M 715 (Dothan)", 1500, 1.34, 21},
    {"Pentium M 723 ULV (Dothan)", 1000, 0.94, 5},
    {"Pentium M 725 (Dothan)", 1600, 1.34, 21},
    {"Pentium M 730 (Dothan)", 1600, 1.34, 27},
    {"Pentium M 733 ULV (Dothan)", 1100, 0.94, 5},
    {"Pentium M 733J ULV (Dothan)", 1100, 0.96, 5.5},
    {"Pentium M 735 (Dothan)", 1700, 1.34, 21},
    {"Pentium M 738 (Dothan)", 1400, 1.12, 10},
    {"Pentium M 740 (Dothan)", 1733, 1.34, 27},
    {"Pentium M 745 (Dothan)", 1800, 1.34, 21},
    {"Pentium M 750 (Dothan)", 1866, 1.34, 27},
    {"Pentium M 753 ULV (Dothan)", 1200, 0.96, 5.5},
    {"Pentium M 755 (Dothan)", 2000, 1.34, 21},
    {"Pentium M 758 LV (Dothan)", 1500, 1.12, 10},
    {"Pentium M 760 (Dothan)", 2000, 1.34, 27},
    {"Pentium M 765 (Dothan)", 2100, 1.34, 21},
    {"Pentium M 770 (Dothan)", 2133, 1.34, 27},
    {"Pentium M 778 LV (Dothan)", 1600, 1.12, 10},
    {"Pentium M 780 (Dothan)", 2266, 1.34, 27},
    {"Celeron M 350 (Dothan)", 1300, 1.26, 21},
    {"Celeron M 353 (Dothan)", 900, 0.94, 5},
    {"Celeron M 360 (Dothan)", 1400, 1.26, 21},
    {"Celeron M 370 (Dothan)", 1500, 1.26, 21},
    {"Celeron M 373 (Dothan)", 1000, 0.94, 5},
};

// Two rows share a line here, and the order runs across before down: C3-733 is position 0, C3-800
// is 1 and C3-1.0G (Nehemiah) is 2.
inline constexpr CpuSpec kViaCpus[] = {
    {"C3-733 (Samuel2)", 733, 1.65, 17.9},    {"C3-800 (Samuel2)", 800, 1.65, 19.4},
    {"C3-1.0G (Nehemiah)", 1000, 1.4, 18.5},  {"C3-1.06G (Nehemiah)", 1066, 1.4, 19.4},
    {"C3-1.13G (Nehemiah)", 1133, 1.4, 20.3}, {"C3-1.2G (Nehemiah", 1200, 1.4, 21.3},
    {"C3-1.0T (Ezra-T)", 1000, 1.25, 11.8},
};

// The rows of one vendor, in list order.
constexpr std::span<const CpuSpec> cpuRows(CpuVendor vendor) {
    // Each array converts to a span that carries its own length, so adding a row needs no count
    // updated. The spans view arrays with static lifetime and may be kept. With no default case, a
    // compiler can warn when an enumerator is left out.
    switch (vendor) {
        case CpuVendor::AMD: return kAmdCpus;
        case CpuVendor::Intel: return kIntelCpus;
        case CpuVendor::VIA: return kViaCpus;
    }
    // Reached only by a value that is none of the enumerators; the empty span then makes every
    // index out of range for a caller that checks against size().
    return {};
}

// A wattage computed from a default temperature divides by WattDef, which holds a
// catalogue wattage whenever WattOC holds a number (every vendor or model change
// empties WattOC): a catalogue of positive wattages is all that division needs.
constexpr bool allDefaultWattsPositive() {
    // The vendors are listed by hand because C++ enums cannot be iterated. The first wattage that
    // is not above zero ends the search.
    for (CpuVendor vendor : {CpuVendor::AMD, CpuVendor::Intel, CpuVendor::VIA})
        for (const CpuSpec& row : cpuRows(vendor))
            if (!(row.DefaultWatt() > 0)) return false;
    return true;
}
// Evaluated wherever this header is included, so a row with 0 W, which fixed() accepts as exactly
// representable, still cannot be compiled in.
static_assert(allDefaultWattsPositive(), "every catalogue wattage must be positive");

}  // namespace torvik
