// The unit tables and range texts that several optics windows' field tables share.
#pragma once

#include <string_view>

namespace korvalin::fields {

// Lengths from metres down to femtometres, with the ångström.
inline constexpr std::string_view kLengthsToFm = "m=1,cm=1e-2,mm=1e-3,um=1e-6,nm=1e-9,A=1e-10,pm=1e-12,fm=1e-15";
// Lengths from metres down to picometres.
inline constexpr std::string_view kLengthsToPm = "m=1,cm=1e-2,mm=1e-3,um=1e-6,nm=1e-9,pm=1e-12";
inline constexpr std::string_view kFrequencies = "Hz=1,kHz=1e3,MHz=1e6,GHz=1e9,THz=1e12";
inline constexpr std::string_view kWavenumbers = "1/m=1,1/cm=100,1/mm=1000,1/um=1e6,1/nm=1e9,1/pm=1e12";
// Times from seconds down to femtoseconds.
inline constexpr std::string_view kTimesToFs = "s=1,ms=1e-3,us=1e-6,ns=1e-9,ps=1e-12,fs=1e-15";
// A ratio bare or in percent; the bare ratio's name is empty (the leading blank is skipped when the
// table is split).
inline constexpr std::string_view kRatio = " =1,%=0.01";
inline constexpr int kPercent = 1;
// Absolute temperatures in kelvin or degrees Celsius (0 °C = 273.15 K); a width in temperature
// takes the kelvin alone.
inline constexpr std::string_view kTemperatureUnits = "K=1,°C=1@273.15";
inline constexpr int kCelsius = 1;

inline constexpr std::string_view kPositive = "]0,+inf[";
inline constexpr std::string_view kAnyValue = "]-inf,+inf[";
inline constexpr std::string_view kNonZero = "]-inf|+inf[";
inline constexpr std::string_view kFraction = "[0,1]";
inline constexpr std::string_view kOpenFraction = "]0,1[";
// The vacuum wavelengths the glass formulas hold for, 200 to 3000 nm.
inline constexpr std::string_view kGlassWavelengths = "[200e-9,3000e-9]";

}  // namespace korvalin::fields
