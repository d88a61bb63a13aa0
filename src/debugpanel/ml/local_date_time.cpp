/*
 * Turns a UTC time into text in the date and time pattern of the device's language. The language
 * tag picks a pattern string from a fixed table, and a small interpreter then walks that pattern
 * run by run, putting numbers in place of field letters and copying the separators. No time zone
 * offset is applied and nothing is kept between calls.
 */
#include "debugpanel/ml/local_date_time.h"

#include <algorithm>
#include <chrono>
#include <optional>
#include <string_view>
#include <utility>

#include <fmt/format.h>

#include "engine/base/text.h"
#include "engine/runtime/device.h"

namespace kesto::debugpanel {
namespace {

// Each language's short date and long time. A full tag is looked up before its language alone.
constexpr std::pair<std::string_view, std::string_view> kPatterns[] = {
    {"en", "M/d/yyyy h:mm:ss tt"}, {"en-gb", "dd/MM/yyyy HH:mm:ss"}, {"en-ie", "dd/MM/yyyy HH:mm:ss"},
    {"da", "dd-MM-yyyy HH:mm:ss"}, {"de", "dd.MM.yyyy HH:mm:ss"},    {"es", "dd/MM/yyyy H:mm:ss"},
    {"fi", "d.M.yyyy H.mm.ss"},    {"fr", "dd/MM/yyyy HH:mm:ss"},    {"it", "dd/MM/yyyy HH:mm:ss"},
    {"ja", "yyyy/MM/dd H:mm:ss"},  {"nb", "dd.MM.yyyy HH:mm:ss"},    {"nl", "d-M-yyyy HH:mm:ss"},
    {"no", "dd.MM.yyyy HH:mm:ss"}, {"pl", "dd.MM.yyyy HH:mm:ss"},    {"pt", "dd/MM/yyyy HH:mm:ss"},
    {"ru", "dd.MM.yyyy H:mm:ss"},  {"sv", "yyyy-MM-dd HH:mm:ss"},    {"tr", "d.MM.yyyy HH:mm:ss"},
    {"zh", "yyyy/M/d H:mm:ss"}};
constexpr std::string_view kInvariantPattern = "MM/dd/yyyy HH:mm:ss";

// Brings the tag to the form of the table's keys first: "en_GB" becomes "en-gb" and has its own
// row, while "fi-FI" becomes "fi-fi", misses, and is found as "fi". The result views a string
// literal, so it outlives the local tag.
std::string_view PatternOf(std::string_view languageTag) {
  std::string tag = ToLower(languageTag);
  std::ranges::replace(tag, '_', '-');
  // Without a hyphen find gives npos and substr keeps the whole tag, so the second try just
  // repeats the first.
  for (const std::string_view wanted :
       {std::string_view(tag), std::string_view(tag).substr(0, tag.find('-'))}) {
    const auto found =
        std::ranges::find(kPatterns, wanted, &std::pair<std::string_view, std::string_view>::first);
    if (found != std::end(kPatterns)) return found->second;
  }
  return kInvariantPattern;
}

}  // namespace

std::string ToLocalDateTime(KestoExtensions::DateTime time) {
  using namespace std::chrono;
  // Rounding down, not towards zero, keeps the time of day from being negative before 1970: one
  // second before the epoch is 23:59:59 of the previous day.
  const sys_days day = floor<days>(time);
  const year_month_day date{day};
  const hh_mm_ss clock{floor<seconds>(time - day)};
  const auto hour = static_cast<int>(clock.hours().count());
  const auto valueOf = [&](char letter) -> std::optional<int> {
    switch (letter) {
      case 'y':
        return static_cast<int>(date.year());
      case 'M':
        return static_cast<int>(static_cast<unsigned>(date.month()));
      case 'd':
        return static_cast<int>(static_cast<unsigned>(date.day()));
      case 'H':
        return hour;
      case 'h':
        // Maps 0 to 12, 12 to 12 and 13 to 1, since a twelve-hour clock has no zero.
        return (hour + 11) % 12 + 1;
      case 'm':
        return static_cast<int>(clock.minutes().count());
      case 's':
        return static_cast<int>(clock.seconds().count());
      default:
        return std::nullopt;
    }
  };

  std::string text;
  const std::string_view pattern = PatternOf(ThisDevice().language);
  for (size_t at = 0; at < pattern.size();) {
    const char letter = pattern[at];
    // The last run has nothing after it, so npos is cut to the pattern's size, which ends the
    // loop.
    const size_t end = std::min(pattern.find_first_not_of(letter, at), pattern.size());
    // A run of one letter is one field, as wide as the run; "tt" is the half of the day.
    if (letter == 't') {
      text += hour < 12 ? "AM" : "PM";
    } else if (const std::optional<int> value = valueOf(letter)) {
      // The run's length is a minimum width: for 3, "M" gives "3" and "MM" gives "03", but 17
      // under "d" stays whole.
      text += fmt::format("{:0{}}", *value, end - at);
    } else {
      text.append(end - at, letter);
    }
    at = end;
  }
  return text;
}

}  // namespace kesto::debugpanel
