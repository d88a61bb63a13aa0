// Number and time texts. None depends on the locale. scene_extensions.h has the helpers for scene objects.
#pragma once

#include <chrono>
#include <cstdint>
#include <string>
#include <string_view>

namespace kesto::KestoExtensions {

// How every fraction in event data is written: rounded to 7 (float) or 15 (double) significant digits, with
// no exponent and no trailing zeros. Also "NaN", "Infinity" and "-Infinity".
std::string ToInvariantFixedPointString(float number);
std::string ToInvariantFixedPointString(double number);
// Commas group digits: "1,5" is fifteen. Logs an error and answers 0 for a text that is no number.
double FromInvariantStringToDouble(std::string_view text);
// 0.125 gives "12.50 %".
std::string ToPercentage(float ratio);

using DateTime = std::chrono::sys_time<std::chrono::milliseconds>;  // UTC.
inline DateTime ToDateTime(int64_t unixMs) { return DateTime(std::chrono::milliseconds(unixMs)); }
// "2024-03-09 17:05:00".
std::string ToString(DateTime time);
inline std::string DateText(int64_t unixMs) { return ToString(ToDateTime(unixMs)); }

// "1 d 2 h 3 m 4 s", from the largest unit that is above zero.
std::string GetFormettedTimeSpan(std::chrono::seconds span);
// The same for a countdown: rounded up.
std::string GetTimerText(float seconds);

// Drops every character outside a-z, A-Z, 0-9 and the underscore.
std::string ToAlphanumericUnderscore(std::string_view text);
// Not empty, and free of white space.
bool IsValidBundleIndentifierElement(std::string_view text);

}  // namespace kesto::KestoExtensions
