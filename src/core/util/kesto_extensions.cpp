/*
 * Formats and parses numbers, times and identifiers without keeping any state. The two fixed-point
 * overloads share one routine and differ in their digit count, and the countdown text is a
 * rounded-up time span.
 */
#include "core/util/kesto_extensions.h"

#include <algorithm>
#include <cmath>

#include <fmt/chrono.h>

#include "engine/base/log.h"
#include "engine/base/text.h"

namespace kesto::KestoExtensions {
namespace {

// Takes the rounded digits from the scientific form and places the point by hand, so no exponent
// can appear. With 7 digits, 1234.5 is first 1.234500e+03, then the digits 12345 with four of them
// whole, and so 1234.5.
std::string FixedPoint(double number, int significantDigits) {
  if (std::isnan(number)) return "NaN";
  if (std::isinf(number)) return number > 0 ? "Infinity" : "-Infinity";
  // Zero, negative zero included, has to leave here, since the trimming below would remove all its
  // digits.
  if (number == 0) return "0";

  // "d.ddde+xx" has the rounded digits, and where the point belongs among them.
  const std::string scientific = fmt::format("{:.{}e}", std::abs(number), significantDigits - 1);
  const size_t exponentAt = scientific.find('e');
  const int wholeDigits = *ParseInt(scientific.substr(exponentAt + 1)) + 1;
  std::string text = scientific[0] + scientific.substr(2, exponentAt - 2);
  text.erase(text.find_last_not_of('0') + 1);

  // For 0.00125 the exponent is -3 and wholeDigits is -2, so two zeros go between the point and
  // 125.
  if (wholeDigits <= 0) {
    text = "0." + std::string(-wholeDigits, '0') + text;
  } else if (wholeDigits < std::ssize(text)) {
    text.insert(wholeDigits, ".");
  } else {
    // Puts back the zeros before the point that trimming took: 1200 has the digits 12 and is
    // padded to four.
    text.resize(wholeDigits, '0');
  }
  return number < 0 ? "-" + text : text;
}

}  // namespace

std::string ToInvariantFixedPointString(float number) { return FixedPoint(number, 7); }

std::string ToInvariantFixedPointString(double number) { return FixedPoint(number, 15); }

double FromInvariantStringToDouble(std::string_view text) {
  // Without a point the whole text counts as the integer part. Commas are dropped only in front of
  // the point, so "1,234.5" gives 1234.5.
  const size_t point = std::min(text.find('.'), text.size());
  std::string whole(text.substr(0, point));
  std::erase(whole, ',');
  const std::optional<double> number = ParseDouble(whole.append(text.substr(point)));
  if (!number) Log::Error("FromInvariantStringToDouble Error. String: {}, Exception not a number", text);
  return number.value_or(0);
}

std::string ToPercentage(float ratio) { return fmt::format("{:.2f} %", ratio * 100.0); }

std::string ToString(DateTime time) {
  // Flooring, unlike truncation, also goes to the earlier second before 1970: -1 ms gives
  // 1969-12-31 23:59:59.
  const std::time_t seconds = std::chrono::floor<std::chrono::seconds>(time).time_since_epoch().count();
  return fmt::format("{:%Y-%m-%d %H:%M:%S}", fmt::gmtime(seconds));
}

std::string GetFormettedTimeSpan(std::chrono::seconds span) {
  const int64_t total = span.count();
  const int64_t days = total / 86400, hours = total / 3600 % 24, minutes = total / 60 % 60,
                seconds = total % 60;
  // Smaller units stay even at zero: 3600 seconds give "1 h 0 m 0 s".
  if (days > 0) return fmt::format("{} d {} h {} m {} s", days, hours, minutes, seconds);
  if (hours > 0) return fmt::format("{} h {} m {} s", hours, minutes, seconds);
  if (minutes > 0) return fmt::format("{} m {} s", minutes, seconds);
  return fmt::format("{} s", seconds);
}

std::string GetTimerText(float seconds) {
  // 59.2 seconds become 60 and read "1 m 0 s".
  return GetFormettedTimeSpan(std::chrono::seconds(std::llround(std::ceil(seconds))));
}

std::string ToAlphanumericUnderscore(std::string_view text) {
  std::string kept(text);
  // Tests bytes, so a letter beyond ASCII loses all the bytes of its UTF-8 form.
  std::erase_if(kept, [](char c) {
    return !((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_');
  });
  return kept;
}

bool IsValidBundleIndentifierElement(std::string_view text) {
  // The white space beyond ASCII, in UTF-8: next line, the no-break and the typographic spaces, and the line
  // and paragraph separators.
  static constexpr std::string_view kWideSpaces[] = {
      "\u0085", "\u00A0", "\u1680", "\u2000", "\u2001", "\u2002", "\u2003", "\u2004", "\u2005", "\u2006",
      "\u2007", "\u2008", "\u2009", "\u200A", "\u2028", "\u2029", "\u202F", "\u205F", "\u3000"};
  // The wide spaces are several bytes long and are searched as whole strings; find_first_of would
  // match their single bytes inside other characters.
  return !text.empty() && text.find_first_of(" \t\n\v\f\r") == std::string_view::npos &&
         std::ranges::none_of(
             kWideSpaces, [&](std::string_view space) { return text.find(space) != std::string_view::npos; });
}

}  // namespace kesto::KestoExtensions
