/*
 * Trims, splits, joins and parses text, and makes random identifiers. The number parsers share
 * ParseNumber, which takes a value only when the whole trimmed text is one, and returns nullopt
 * otherwise. Nothing here depends on the locale's idea of spaces or letters.
 */
#include "engine/base/text.h"

#include <charconv>

#include <fmt/format.h>
#include <sys/random.h>

#include "engine/base/errors.h"

namespace kesto {
namespace {

template <class T>
std::optional<T> ParseNumber(std::string_view text) {
  text = Trim(text);
  // from_chars accepts no leading plus. Leaving "+-5" alone makes it fail instead of reading as
  // -5.
  if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
  T value{};
  const char* end = text.data() + text.size();
  const auto result = std::from_chars(text.data(), end, value);
  // The error code catches empty text and values out of range; the end pointer catches leftovers,
  // as in "12abc".
  if (result.ec != std::errc() || result.ptr != end) return std::nullopt;
  return value;
}

}  // namespace

std::string_view Trim(std::string_view text) {
  constexpr std::string_view kSpace = " \t\n\v\f\r";
  const size_t first = text.find_first_not_of(kSpace);
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(kSpace) - first + 1);
}

std::string ToLower(std::string_view text) {
  std::string lower(text);
  for (char& c : lower) {
    // Only ASCII letters change, so the bytes of other UTF-8 characters stay intact.
    if (c >= 'A' && c <= 'Z') c += 'a' - 'A';
  }
  return lower;
}

std::vector<std::string> Split(std::string_view text, char separator) {
  std::vector<std::string> pieces;
  // Empty pieces are kept: "a,,b" gives "a", "" and "b", and empty text gives one empty piece.
  for (size_t end; (end = text.find(separator)) != std::string_view::npos; text.remove_prefix(end + 1)) {
    pieces.emplace_back(text.substr(0, end));
  }
  pieces.emplace_back(text);
  return pieces;
}

std::string Join(const std::vector<std::string>& pieces, std::string_view separator) {
  return fmt::to_string(fmt::join(pieces, separator));
}

std::optional<int> ParseInt(std::string_view text) { return ParseNumber<int>(text); }
std::optional<int64_t> ParseLong(std::string_view text) { return ParseNumber<int64_t>(text); }
std::optional<float> ParseFloat(std::string_view text) { return ParseNumber<float>(text); }
std::optional<double> ParseDouble(std::string_view text) { return ParseNumber<double>(text); }

std::optional<bool> ParseBool(std::string_view text) {
  const std::string word = ToLower(Trim(text));
  if (word != "true" && word != "false") return std::nullopt;
  return word == "true";
}

std::string NewGuid() {
  uint64_t bits[2];
  if (getentropy(bits, sizeof bits) != 0) throw FatalError("The system has no source of random numbers");
  constexpr uint64_t kVersion4 = 0x4000, kVariant = 0x8000;
  // The third group starts with the version digit, 4. Shifting by 50 leaves 14 bits, so the
  // variant bit on top makes the fourth group start with 8, 9, a or b.
  return fmt::format("{:08x}-{:04x}-{:04x}-{:04x}-{:012x}", bits[0] >> 32, bits[0] >> 16 & 0xffff,
                     kVersion4 | (bits[0] & 0xfff), kVariant | bits[1] >> 50, bits[1] & 0xffff'ffff'ffff);
}

}  // namespace kesto
