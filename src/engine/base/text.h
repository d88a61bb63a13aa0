// Text helpers. None depends on the locale.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kesto {

// "True" or "False", as flags are written in events and in the log.
inline std::string BoolText(bool value) { return value ? "True" : "False"; }

std::string_view Trim(std::string_view text);
std::string ToLower(std::string_view text);
// Keeps empty pieces: "a,,b" gives three and "" gives one.
std::vector<std::string> Split(std::string_view text, char separator);
std::string Join(const std::vector<std::string>& pieces, std::string_view separator);

// Each takes the whole text, with optional surrounding white space and sign, and refuses what does not fit.
std::optional<int> ParseInt(std::string_view text);
std::optional<int64_t> ParseLong(std::string_view text);
std::optional<float> ParseFloat(std::string_view text);
std::optional<double> ParseDouble(std::string_view text);
// "true" or "false", in any case.
std::optional<bool> ParseBool(std::string_view text);

// A random GUID in lower case with hyphens. It comes from the system's entropy, not from the run's seed.
std::string NewGuid();

}  // namespace kesto
