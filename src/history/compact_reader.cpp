#include "history/compact_reader.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace kesto {

bool CompactReader::Skip(std::string_view token) {
  if (!_asExpected || !_rest.starts_with(token)) return false;
  _rest.remove_prefix(token.size());
  return true;
}

template <class Number>
void CompactReader::ReadNumber(Number& value) {
  const auto [end, error] = std::from_chars(_rest.data(), _rest.data() + _rest.size(), value);
  if (error != std::errc()) _asExpected = false;
  _rest.remove_prefix(end - _rest.data());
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
