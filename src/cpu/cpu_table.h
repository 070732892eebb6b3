#pragma once
// The processor catalogue: default frequency, voltage and power of 195 desktop and
// mobile processors, one constant array per vendor in list order. Rows are looked up by
// (vendor, list position), never by name: two Intel rows share one name.

#include <span>
#include <string_view>

namespace torvik {

enum class CpuVendor { AMD, Intel, VIA };

struct CpuSpec {
    CpuVendor Vendor;
    int Index;               // position in the vendor's list
    std::string_view Model;  // the list text, exactly as shown
    int DefaultMHz;
    double DefaultVolt;
    double DefaultWatt;
};

// Kept: the rows as the catalogue has them: Intel 80 "Pentium M 800 (Banias)" runs at 600 MHz,
// Intel 74 and 75 share a name, VIA 5 lacks its closing parenthesis.

inline constexpr CpuSpec kAmdCpus[] = {
    {CpuVendor::AMD, 0, "Duron 1000 MHz (Morgan)", 1000, 1.75, 42.4},
    {CpuVendor::AMD, 1, "Duron 1100 MHz (Morgan)", 1100, 1.75, 46.2},
    {CpuVendor::AMD, 2, "Duron 1200 MHz (Morgan)", 1200, 1.75, 50.3},
    {CpuVendor::AMD, 3, "Duron 1300 MHz (Morgan)", 1300, 1.75, 55.2},
    {CpuVendor::AMD, 4, "Duron 1400 MHz (Applebred)", 1400, 1.5, 45.5},
    {CpuVendor::AMD, 5, "Duron 1600 MHz (Applebred)", 1600, 1.5, 48},
    {CpuVendor::AMD, 6, "Duron 1800 MHz (Applebred)", 1800, 1.5, 53},
    {CpuVendor::AMD, 7, "Mobile Duron 850 MHz (Morgan)", 850, 1.5, 25},
    {CpuVendor::AMD, 8, "Mobile Duron 900 MHz (Morgan)", 900, 1.45, 25},
    {CpuVendor::AMD, 9, "Mobile Duron 950 MHz (Morgan)", 950, 1.45, 25},
    {CpuVendor::AMD, 10, "Mobile Duron 1000 MHz (Morgan)", 1000, 1.45, 25},
    {CpuVendor::AMD, 11, "Athlon XP 1700+ (Thoroughbred)", 1466, 1.5, 49.4},
    {CpuVendor::AMD, 12, "Athlon XP 1800+ (Thoroughbred)", 1533, 1.5, 51},
    {CpuVendor::AMD, 13, "Athlon XP 1900+ (Thoroughbred)", 1600, 1.5, 52.5},
    {CpuVendor::AMD, 14, "Athlon XP 2000+ (Thoroughbred)", 1666, 1.6, 60.3},
    {CpuVendor::AMD, 15, "Athlon XP 2100+ (Thoroughbred)", 1733, 1.6, 62.1},
    {CpuVendor::AMD, 16, "Athlon XP 2200+ (Thoroughbred)", 1800, 1.65, 67.9},
    {CpuVendor::AMD, 17, "Athlon XP 2400+ (Thoroughbred)", 2000, 1.65, 65.3},
    {CpuVendor::AMD, 18, "Athlon XP 2600+ (Thoroughbred)", 2133, 1.65, 68.3},
    {CpuVendor::AMD, 19, "Athlon XP 2700+ (Thoroughbred)", 2166, 1.65, 68.3},
    {CpuVendor::AMD, 20, "Athlon XP 2800+ (Thoroughbred)", 2200, 1.65, 71.2},
    {CpuVendor::AMD, 21, "Athlon XP 2000+ (Thorton)", 1666, 1.6, 60.3},
    {CpuVendor::AMD, 22, "Athlon XP 2200+ (Thorton)", 1800, 1.6, 62.8},
    {CpuVendor::AMD, 23, "Athlon XP 2400+ (Thorton)", 2000, 1.65, 68.3},
    {CpuVendor::AMD, 24, "Athlon XP 2500+ (Barton)", 1833, 1.65, 68.3},
    {CpuVendor::AMD, 25, "Athlon XP 2600+ (Barton)", 1933, 1.65, 68.3},
    {CpuVendor::AMD, 26, "Athlon XP 2800+ (Barton)", 2066, 1.65, 68.3},
    {CpuVendor::AMD, 27, "Athlon XP 3000+ (Barton)", 2100, 1.65, 74.3},
    {CpuVendor::AMD, 28, "Athlon XP 3200+ (Barton)", 2200, 1.65, 76.8},
    {CpuVendor::AMD, 29, "Mobile Athlon XP 1600+ (Thoroughbred)", 1400, 1.5, 35},
    {CpuVendor::AMD, 30, "Mobile Athlon XP 1700+ (Thoroughbred)", 1466, 1.5, 35},
    {CpuVendor::AMD, 31, "Mobile Athlon XP 2200+ (Thoroughbred)", 1800, 1.5, 35},
    {CpuVendor::AMD, 32, "Mobile Athlon XP 2500+ (Barton)", 1833, 1.35, 35},
    {CpuVendor::AMD, 33, "Mobile Athlon XP 2600+ (Barton)", 1933, 1.35, 35},
    {CpuVendor::AMD, 34, "Mobile Athlon XP 2800+ (Barton)", 2066, 1.35, 35},
    {CpuVendor::AMD, 35, "Sempron 2600+ 128kb (Palermo)", 1600, 1.4, 62},
    {CpuVendor::AMD, 36, "Sempron 2800+ 256kb (Palermo)", 1600, 1.4, 62},
    {CpuVendor::AMD, 37, "Sempron 3000+ 128kb (Palermo)", 1800, 1.4, 62},
    {CpuVendor::AMD, 38, "Sempron 3100+ 256kb (Palermo)", 1800, 1.4, 62},
    {CpuVendor::AMD, 39, "Sempron 3300+ 128kb (Palermo)", 2000, 1.4, 62},
    {CpuVendor::AMD, 40, "Athlon 64 2800+ 512kb (Clawhammer/Newcastle)", 1800, 1.5, 89},
    {CpuVendor::AMD, 41, "Athlon 64 3000+ 512kb (Clawhammer/Newcastle)", 2000, 1.5, 89},
    {CpuVendor::AMD, 42, "Athlon 64 3200+ 512kb (Clawhammer/Newcastle)", 2200, 1.5, 89},
    {CpuVendor::AMD, 43, "Athlon 64 3200+ S1024kb (Clawhammer)", 2000, 1.5, 89},
    {CpuVendor::AMD, 44, "Athlon 64 3400+ 1024kb (Clawhammer)", 2200, 1.5, 89},
    {CpuVendor::AMD, 45, "Athlon 64 3700+ 1024kb (Clawhammer)", 2400, 1.5, 89},
    {CpuVendor::AMD, 46, "Athlon 64 3000+ 512kb (Winchester/Venice)", 1800, 1.4, 67},
    {CpuVendor::AMD, 47, "Athlon 64 3200+ 512kb (Winchester/Venice)", 2000, 1.4, 67},
    {CpuVendor::AMD, 48, "Athlon 64 3500+ 512kb (Sledgehammer/Winchester/Venice)", 2200, 1.4, 67},
    {CpuVendor::AMD, 49, "Athlon 64 3800+ 512kb (Sledgehammer/Venice)", 2400, 1.4, 89},
    {CpuVendor::AMD, 50, "Athlon 64 4000+ 1024kb (Sledgehammer)", 2400, 1.5, 89},
    {CpuVendor::AMD, 51, "Athlon 64 FX-51 (Sledgehammer)", 2200, 1.5, 89},
    {CpuVendor::AMD, 52, "Athlon 64 FX-53 (Sledgehammer)", 2400, 1.5, 89},
    {CpuVendor::AMD, 53, "Athlon 64 FX-57 (San Diego)", 2800, 1.4, 104},
    {CpuVendor::AMD, 54, "Athlon 64 X2 3800+ 2x512kb (Manchester)", 2000, 1.4, 89},
    {CpuVendor::AMD, 55, "Athlon 64 X2 4200+ 2x512kb (Manchester)", 2200, 1.4, 89},
    {CpuVendor::AMD, 56, "Athlon 64 X2 4600+ 2x512kb (Manchester)", 2400, 1.4, 110},
    {CpuVendor::AMD, 57, "Athlon 64 X2 4400+ 2x1024kb (Toledo)", 2200, 1.5, 110},
    {CpuVendor::AMD, 58, "Athlon 64 X2 4800+ 2x1024kb (Toledo)", 2400, 1.5, 110},
    {CpuVendor::AMD, 59, "Mobile Sempron 64 2600+ 128kb (Paris)", 1600, 1.4, 62},
    {CpuVendor::AMD, 60, "Mobile Sempron 64 2800+ 256kb (Paris)", 1600, 1.4, 62},
    {CpuVendor::AMD, 61, "Mobile Sempron 64 3000+ 128kb (Paris)", 1800, 1.4, 62},
    {CpuVendor::AMD, 62, "Mobile Sempron 64 2600+LA 128kb (Paris)", 1600, 1.22, 25},
    {CpuVendor::AMD, 63, "Mobile Sempron 64 2800+LA 256kb (Paris)", 1600, 1.22, 25},
    {CpuVendor::AMD, 64, "Mobile Athlon 64 2700+ 512kb (Clawhammer)", 1600, 1.5, 89},
    {CpuVendor::AMD, 65, "Mobile Athlon 64 2800+ 1024kb (Clawhammer)", 1600, 1.4, 62},
    {CpuVendor::AMD, 66, "Mobile Athlon 64 3000+ 1024kb (Clawhammer)", 1800, 1.5, 81.5},
    {CpuVendor::AMD, 67, "Mobile Athlon 64 3200+ 1024kb (Clawhammer)", 2000, 1.5, 81.5},
    {CpuVendor::AMD, 68, "Mobile Athlon 64 3400+ 1024kb (Clawhammer)", 2200, 1.5, 81.5},
    {CpuVendor::AMD, 69, "Mobile Athlon 64 2700+ 512kb (Oakville)", 1600, 1.3, 35},
    {CpuVendor::AMD, 70, "Mobile Athlon 64 2800+ 512kb (Oakville)", 1800, 1.3, 35},
    {CpuVendor::AMD, 71, "Mobile Athlon 64 3000+ 512kb (Oakville)", 2000, 1.3, 35},
};

inline constexpr CpuSpec kIntelCpus[] = {
    {CpuVendor::Intel, 0, "Celeron 2.0G (Northwood)", 2000, 1.5, 52.8},
    {CpuVendor::Intel, 1, "Celeron 2.1G (Northwood)", 2100, 1.5, 55.5},
    {CpuVendor::Intel, 2, "Celeron 2.2G (Northwood)", 2200, 1.5, 57.1},
    {CpuVendor::Intel, 3, "Celeron 2.3G (Northwood)", 2300, 1.5, 58.3},
    {CpuVendor::Intel, 4, "Celeron 2.4G (Northwood)", 2400, 1.5, 59.8},
    {CpuVendor::Intel, 5, "Celeron 2.5G (Northwood)", 2500, 1.5, 61},
    {CpuVendor::Intel, 6, "Celeron 2.6G (Northwood)", 2600, 1.5, 62.6},
    {CpuVendor::Intel, 7, "Celeron 2.7G (Northwood)", 2700, 1.5, 66.8},
    {CpuVendor::Intel, 8, "Celeron 2.8G (Northwood)", 2800, 1.5, 68.4},
    {CpuVendor::Intel, 9, "Pentium 4 1.6A (Northwood)", 1600, 1.5, 46.8},
    {CpuVendor::Intel, 10, "Pentium 4 1.8A (Northwood)", 1800, 1.5, 49.6},
    {CpuVendor::Intel, 11, "Pentium 4 2.0A (Northwood)", 2000, 1.5, 54.3},
    {CpuVendor::Intel, 12, "Pentium 4 2.2G (Northwood)", 2200, 1.5, 57.1},
    {CpuVendor::Intel, 13, "Pentium 4 2.26G (Northwood)", 2266, 1.5, 58},
    {CpuVendor::Intel, 14, "Pentium 4 2.4G (Northwood)", 2400, 1.5, 59.8},
    {CpuVendor::Intel, 15, "Pentium 4 2.4B (Northwood)", 2400, 1.5, 59.8},
    {CpuVendor::Intel, 16, "Pentium 4 2.4C (Northwood)", 2400, 1.5, 59.8},
    {CpuVendor::Intel, 17, "Pentium 4 2.5G (Northwood)", 2500, 1.5, 61},
    {CpuVendor::Intel, 18, "Pentium 4 2.53G (Northwood)", 2533, 1.5, 61.5},
    {CpuVendor::Intel, 19, "Pentium 4 2.6G (Northwood)", 2600, 1.5, 62.6},
    {CpuVendor::Intel, 20, "Pentium 4 2.6C (Northwood)", 2600, 1.5, 69},
    {CpuVendor::Intel, 21, "Pentium 4 2.66G (Northwood)", 2666, 1.5, 66.1},
    {CpuVendor::Intel, 22, "Pentium 4 2.8G (Northwood)", 2800, 1.5, 68.4},
    {CpuVendor::Intel, 23, "Pentium 4 2.8C (Northwood)", 2800, 1.5, 69.7},
    {CpuVendor::Intel, 24, "Pentium 4 3.0C (Northwood)", 3000, 1.5, 81.9},
    {CpuVendor::Intel, 25, "Pentium 4 3.06G (Northwood)", 3066, 1.5, 81.8},
    {CpuVendor::Intel, 26, "Pentium 4 3.2C (Northwood)", 3200, 1.5, 82},
    {CpuVendor::Intel, 27, "Pentium 4 3.4C (Northwood)", 3400, 1.5, 89},
    {CpuVendor::Intel, 28, "Celeron D 315 (Prescott)", 2266, 1.4, 73},
    {CpuVendor::Intel, 29, "Celeron D 320 (Prescott)", 2400, 1.4, 73},
    {CpuVendor::Intel, 30, "Celeron D 325 (Prescott)", 2533, 1.4, 73},
    {CpuVendor::Intel, 31, "Celeron D 325J (Prescott)", 2533, 1.4, 73},
    {CpuVendor::Intel, 32, "Celeron D 326 (Prescott)", 2533, 1.4, 84},
    {CpuVendor::Intel, 33, "Celeron D 330 (Prescott)", 2666, 1.4, 73},
    {CpuVendor::Intel, 34, "Celeron D 330J (Prescott)", 2666, 1.4, 84},
    {CpuVendor::Intel, 35, "Celeron D 331 (Prescott)", 2666, 1.4, 84},
    {CpuVendor::Intel, 36, "Celeron D 335 (Prescott)", 2800, 1.4, 73},
    {CpuVendor::Intel, 37, "Celeron D 335J (Prescott)", 2800, 1.4, 84},
    {CpuVendor::Intel, 38, "Celeron D 336 (Prescott)", 2800, 1.4, 84},
    {CpuVendor::Intel, 39, "Celeron D 340 (Prescott)", 2933, 1.4, 73},
    {CpuVendor::Intel, 40, "Celeron D 340J (Prescott)", 2933, 1.4, 84},
    {CpuVendor::Intel, 41, "Celeron D 341 (Prescott)", 2933, 1.4, 84},
    {CpuVendor::Intel, 42, "Celeron D 345 (Prescott)", 3066, 1.4, 73},
    {CpuVendor::Intel, 43, "Celeron D 345J (Prescott)", 3066, 1.4, 84},
    {CpuVendor::Intel, 44, "Celeron D 346 (Prescott)", 3066, 1.4, 84},
    {CpuVendor::Intel, 45, "Celeron D 350 (Prescott)", 3200, 1.4, 73},
    {CpuVendor::Intel, 46, "Celeron D 351 (Prescott)", 3200, 1.4, 84},
    {CpuVendor::Intel, 47, "Pentium 4 2.8A/E (Prescott)", 2800, 1.4, 89},
    {CpuVendor::Intel, 48, "Pentium 4 3.0E (Prescott)", 3000, 1.4, 89},
    {CpuVendor::Intel, 49, "Pentium 4 3.2E/F (Prescott)", 3200, 1.4, 103},
    {CpuVendor::Intel, 50, "Pentium 4 3.4E/F (Prescott)", 3400, 1.4, 103},
    {CpuVendor::Intel, 51, "Pentium 4 3.6F (Prescott)", 3600, 1.4, 115},
    {CpuVendor::Intel, 52, "Pentium 4 3.8F (Prescott)", 3800, 1.4, 115},
    {CpuVendor::Intel, 53, "Pentium 4 520 (Prescott)", 2800, 1.4, 84},
    {CpuVendor::Intel, 54, "Pentium 4 521 (Prescott)", 2800, 1.4, 84},
    {CpuVendor::Intel, 55, "Pentium 4 530 (Prescott)", 3000, 1.4, 84},
    {CpuVendor::Intel, 56, "Pentium 4 531 (Prescott)", 3000, 1.4, 84},
    {CpuVendor::Intel, 57, "Pentium 4 540 (Prescott)", 3200, 1.4, 84},
    {CpuVendor::Intel, 58, "Pentium 4 541 (Prescott)", 3200, 1.4, 84},
    {CpuVendor::Intel, 59, "Pentium 4 550 (Prescott)", 3400, 1.4, 84},
    {CpuVendor::Intel, 60, "Pentium 4 551 (Prescott)", 3400, 1.4, 115},
    {CpuVendor::Intel, 61, "Pentium 4 560 (Prescott)", 3600, 1.4, 115},
    {CpuVendor::Intel, 62, "Pentium 4 561 (Prescott)", 3600, 1.4, 115},
    {CpuVendor::Intel, 63, "Pentium 4 570J (Prescott)", 3800, 1.4, 115},
    {CpuVendor::Intel, 64, "Pentium 4 571 (Prescott)", 3800, 1.4, 115},
    {CpuVendor::Intel, 65, "Pentium 4 630 (Prescott)", 3000, 1.4, 84},
    {CpuVendor::Intel, 66, "Pentium 4 640 (Prescott)", 3200, 1.4, 84},
    {CpuVendor::Intel, 67, "Pentium 4 650 (Prescott)", 3400, 1.4, 84},
    {CpuVendor::Intel, 68, "Pentium 4 660 (Prescott)", 3600, 1.4, 115},
    {CpuVendor::Intel, 69, "Pentium 4 670 (Prescott)", 3800, 1.4, 115},
    {CpuVendor::Intel, 70, "Pentium D 820 (Smithfield)", 2800, 1.4, 95},
    {CpuVendor::Intel, 71, "Pentium D 830 (Smithfield)", 3000, 1.4, 130},
    {CpuVendor::Intel, 72, "Pentium D 840 (Smithfield)", 3200, 1.4, 130},
    {CpuVendor::Intel, 73, "Pentium 4 EE 3.2G (Gallatin)", 3200, 1.5, 92.1},
    {CpuVendor::Intel, 74, "Pentium 4 EE 3.4G (Gallatin)", 3400, 1.55, 102.9},
    {CpuVendor::Intel, 75, "Pentium 4 EE 3.4G (Gallatin)", 3400, 1.6, 109.6},
    {CpuVendor::Intel, 76, "Pentium 4 EE 3.46G (Gallatin)", 3466, 1.6, 110.7},
    {CpuVendor::Intel, 77, "Pentium 4 EE 3.73G (Prescott)", 3733, 1.4, 115},
    {CpuVendor::Intel, 78, "Pentium 4 EE 840G (Smithfield)", 3200, 1.4, 130},
    {CpuVendor::Intel, 79, "Pentium M 600 (Banias)", 600, 0.84, 4},
    {CpuVendor::Intel, 80, "Pentium M 800 (Banias)", 600, 0.96, 6},
    {CpuVendor::Intel, 81, "Pentium M 900 (Banias)", 900, 1, 7},
    {CpuVendor::Intel, 82, "Pentium M 1.0G (Banias)", 1000, 1, 7},
    {CpuVendor::Intel, 83, "Pentium M 1.1G (Banias)", 1100, 1.18, 12},
    {CpuVendor::Intel, 84, "Pentium M 1.2G (Banias)", 1200, 1.18, 12},
    {CpuVendor::Intel, 85, "Pentium M 1.3G (Banias)", 1300, 1.39, 12},
    {CpuVendor::Intel, 86, "Pentium M 1.4G (Banias)", 1400, 1.48, 22},
    {CpuVendor::Intel, 87, "Pentium M 1.5G (Banias)", 1500, 1.48, 24.5},
    {CpuVendor::Intel, 88, "Pentium M 1.6G (Banias)", 1600, 1.48, 24.5},
    {CpuVendor::Intel, 89, "Pentium M 1.7G (Banias)", 1700, 1.48, 24.5},
    {CpuVendor::Intel, 90, "Pentium M 600 (Dothan)", 600, 0.988, 3},
    {CpuVendor::Intel, 91, "Pentium M 800 (Dothan)", 800, 0.988, 7.5},
    {CpuVendor::Intel, 92, "Pentium M 715 (Dothan)", 1500, 1.34, 21},
    {CpuVendor::Intel, 93, "Pentium M 723 ULV (Dothan)", 1000, 0.94, 5},
    {CpuVendor::Intel, 94, "Pentium M 725 (Dothan)", 1600, 1.34, 21},
    {CpuVendor::Intel, 95, "Pentium M 730 (Dothan)", 1600, 1.34, 27},
    {CpuVendor::Intel, 96, "Pentium M 733 ULV (Dothan)", 1100, 0.94, 5},
    {CpuVendor::Intel, 97, "Pentium M 733J ULV (Dothan)", 1100, 0.96, 5.5},
    {CpuVendor::Intel, 98, "Pentium M 735 (Dothan)", 1700, 1.34, 21},
    {CpuVendor::Intel, 99, "Pentium M 738 (Dothan)", 1400, 1.12, 10},
    {CpuVendor::Intel, 100, "Pentium M 740 (Dothan)", 1733, 1.34, 27},
    {CpuVendor::Intel, 101, "Pentium M 745 (Dothan)", 1800, 1.34, 21},
    {CpuVendor::Intel, 102, "Pentium M 750 (Dothan)", 1866, 1.34, 27},
    {CpuVendor::Intel, 103, "Pentium M 753 ULV (Dothan)", 1200, 0.96, 5.5},
    {CpuVendor::Intel, 104, "Pentium M 755 (Dothan)", 2000, 1.34, 21},
    {CpuVendor::Intel, 105, "Pentium M 758 LV (Dothan)", 1500, 1.12, 10},
    {CpuVendor::Intel, 106, "Pentium M 760 (Dothan)", 2000, 1.34, 27},
    {CpuVendor::Intel, 107, "Pentium M 765 (Dothan)", 2100, 1.34, 21},
    {CpuVendor::Intel, 108, "Pentium M 770 (Dothan)", 2133, 1.34, 27},
    {CpuVendor::Intel, 109, "Pentium M 778 LV (Dothan)", 1600, 1.12, 10},
    {CpuVendor::Intel, 110, "Pentium M 780 (Dothan)", 2266, 1.34, 27},
    {CpuVendor::Intel, 111, "Celeron M 350 (Dothan)", 1300, 1.26, 21},
    {CpuVendor::Intel, 112, "Celeron M 353 (Dothan)", 900, 0.94, 5},
    {CpuVendor::Intel, 113, "Celeron M 360 (Dothan)", 1400, 1.26, 21},
    {CpuVendor::Intel, 114, "Celeron M 370 (Dothan)", 1500, 1.26, 21},
    {CpuVendor::Intel, 115, "Celeron M 373 (Dothan)", 1000, 0.94, 5},
};

inline constexpr CpuSpec kViaCpus[] = {
    {CpuVendor::VIA, 0, "C3-733 (Samuel2)", 733, 1.65, 17.9},
    {CpuVendor::VIA, 1, "C3-800 (Samuel2)", 800, 1.65, 19.4},
    {CpuVendor::VIA, 2, "C3-1.0G (Nehemiah)", 1000, 1.4, 18.5},
    {CpuVendor::VIA, 3, "C3-1.06G (Nehemiah)", 1066, 1.4, 19.4},
    {CpuVendor::VIA, 4, "C3-1.13G (Nehemiah)", 1133, 1.4, 20.3},
    {CpuVendor::VIA, 5, "C3-1.2G (Nehemiah", 1200, 1.4, 21.3},
    {CpuVendor::VIA, 6, "C3-1.0T (Ezra-T)", 1000, 1.25, 11.8},
};

// The rows of one vendor, in list order.
constexpr std::span<const CpuSpec> cpuRows(CpuVendor vendor) {
    switch (vendor) {
        case CpuVendor::AMD: return kAmdCpus;
        case CpuVendor::Intel: return kIntelCpus;
        case CpuVendor::VIA: return kViaCpus;
    }
    return {};
}

// A wattage computed from a default temperature divides by WattDef, which holds a
// catalogue wattage whenever WattOC holds a number (every vendor or model change
// empties WattOC): a catalogue of positive wattages is all that division needs.
constexpr bool allDefaultWattsPositive() {
    for (CpuVendor vendor : {CpuVendor::AMD, CpuVendor::Intel, CpuVendor::VIA})
        for (const CpuSpec& row : cpuRows(vendor))
            if (!(row.DefaultWatt > 0)) return false;
    return true;
}
static_assert(allDefaultWattsPositive(), "every catalogue wattage must be positive");

}  // namespace torvik
