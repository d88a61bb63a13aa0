// The names of enumerators, read from the compiler. Works for `enum class` values from 0 to 63.
#pragma once

#include <array>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

namespace kesto {
namespace detail {

inline constexpr int kEnumLimit = 64;

template <auto Value>
constexpr std::string_view EnumeratorName() {
  std::string_view text = __PRETTY_FUNCTION__;
  text.remove_prefix(text.find("Value = ") + 8);
  text = text.substr(0, text.find_first_of(";]"));
  // A value with no name is printed as a number or a cast of one.
  const std::string_view name = text.substr(text.find_last_of(":)") + 1);
  return name[0] >= '0' && name[0] <= '9' ? std::string_view() : name;
}

template <class E, int... Values>
constexpr auto EnumeratorNames(std::integer_sequence<int, Values...>) {
  return std::array{EnumeratorName<static_cast<E>(Values)>()...};
}

template <class E>
inline constexpr auto kEnumNames = EnumeratorNames<E>(std::make_integer_sequence<int, kEnumLimit>());

}  // namespace detail

// Empty for a value with no name.
template <class E>
constexpr std::string_view EnumName(E value) {
  const auto index = static_cast<long long>(value);
  return index >= 0 && index < detail::kEnumLimit ? detail::kEnumNames<E>[index] : std::string_view();
}

// Case-sensitive.
template <class E>
constexpr std::optional<E> ParseEnum(std::string_view name) {
  for (int i = 0; i < detail::kEnumLimit && !name.empty(); ++i) {
    if (detail::kEnumNames<E>[i] == name) return static_cast<E>(i);
  }
  return std::nullopt;
}

// Every named value, ascending.
template <class E>
std::vector<E> EnumValues() {
  std::vector<E> values;
  for (int i = 0; i < detail::kEnumLimit; ++i) {
    if (!detail::kEnumNames<E>[i].empty()) values.push_back(static_cast<E>(i));
  }
  return values;
}

}  // namespace kesto
