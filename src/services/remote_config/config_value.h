#pragma once

#include <cstdint>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>

namespace kesto {

// A remote value that is missing, or that does not read as the type asked for.
struct ConfigValueError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// A remote value: a text that can be read as the other types. A reading that fails throws ConfigValueError.
class KestoConfigValue {
 public:
  // With no text at all it reads as zero, which the empty text does not.
  KestoConfigValue() = default;
  explicit KestoConfigValue(std::string text) : _stringValue(std::move(text)), _hasText(true) {}

  const std::string& StringValue() const { return _stringValue; }
  // In any case: 1, true, t, yes, y and on; 0, false, f, no, n, off and the empty text.
  bool BooleanValue() const;
  double DoubleValue() const;
  int64_t LongValue() const;

  // The reading for T. An int keeps the low 32 bits.
  template <class T>
  T As() const {
    if constexpr (std::is_same_v<T, std::string>) {
      return StringValue();
    } else if constexpr (std::is_same_v<T, bool>) {
      return BooleanValue();
    } else if constexpr (std::is_floating_point_v<T>) {
      return static_cast<T>(DoubleValue());
    } else {
      return static_cast<T>(LongValue());
    }
  }

  bool operator==(const KestoConfigValue&) const = default;

 private:
  std::string _stringValue;
  bool _hasText = false;
};

using ConfigValues = std::map<std::string, KestoConfigValue, std::less<>>;

// Remote values beyond these are refused whole: a value passes through several services, each of which
// keeps a copy, and costs the run many times its length. Far above what a game serves (some dozens of keys),
// and at these limits a start still costs at most about a second and some hundred MiB. The values are
// counted as by CheckJsonSize.
inline constexpr size_t kMaxConfigBytes = size_t{4} << 20;
inline constexpr size_t kMaxConfigValues = 50'000;

// The members of a JSON object as texts: flags as "True" or "False", null as the empty text, nested values
// as indented JSON. Throws JsonError for anything but an object, for a text beyond the limits above, and
// for nested values that would take more than kMaxConfigBytes written out.
ConfigValues ParseConfigValues(std::string_view json);

// An authored value, with its type.
using TypedConfigValue = std::variant<bool, float, int, std::string, int64_t>;
using TypedConfigValues = std::map<std::string, TypedConfigValue>;

// Flags as "True" or "False", numbers in the shortest form that reads back the same.
std::string ConfigText(const TypedConfigValue& value);

}  // namespace kesto
