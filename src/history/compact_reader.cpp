#include "history/compact_reader.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace kesto {
namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The length of the number that `text` begins with, as JSON spells one, or 0. The conversions below
// take more: leading zeros, "1.", ".5" and the like, which the parser refuses.
size_t JsonNumberLength(std::string_view text) {
  size_t at = 0;
  const auto skipDigits = [&] {
    const size_t first = at;
    while (at < text.size() && IsDigit(text[at])) ++at;
    return at > first;
  };
  const auto skip = [&](std::string_view any) {
    const bool found = at < text.size() && any.find(text[at]) != std::string_view::npos;
    at += found;
    return found;
  };
  skip("-");
  if (!skip("0") && !skipDigits()) return 0;
  if (skip(".") && !skipDigits()) return 0;
  if (skip("eE")) {
    skip("+-");
    if (!skipDigits()) return 0;
  }
  return at;
}

}  // namespace

bool CompactReader::Skip(std::string_view token) {
  if (!_asExpected || !_rest.starts_with(token)) return false;
  _rest.remove_prefix(token.size());
  return true;
}

template <class Number>
void CompactReader::ReadNumber(Number& value) {
  const std::string_view number = _rest.substr(0, JsonNumberLength(_rest));
  const char* const end = number.data() + number.size();
  // The parser reads a number without a point or an exponent as an integer, so "-0" is plain 0.
  if constexpr (std::is_floating_point_v<Number>) {
    if (number.find_first_of(".eE") == std::string_view::npos) {
      int64_t whole = 0;
      ReadNumber(whole);
      value = static_cast<Number>(whole);
      return;
    }
  }
  const auto [stop, error] = std::from_chars(number.data(), end, value);
  if (number.empty() || error != std::errc() || stop != end) _asExpected = false;
  _rest.remove_prefix(number.size());
}

void CompactReader::Read(int& value) { ReadNumber(value); }

void CompactReader::Read(int64_t& value) { ReadNumber(value); }

void CompactReader::Read(float& value) {
  double wide = 0;
  ReadNumber(wide);
  value = static_cast<float>(wide);
  if (!std::isfinite(value)) _asExpected = false;
}

void CompactReader::Read(bool& value) {
  value = Skip("true");
  if (!value) Expect("false");
}

void CompactReader::Read(std::string& value) {
  Expect("\"");
  const auto plain = [](char c) { return c >= ' ' && c <= '~' && c != '"' && c != '\\'; };
  value.assign(_rest.begin(), std::ranges::find_if_not(_rest, plain));
  _rest.remove_prefix(value.size());
  Expect("\"");
}

}  // namespace kesto
