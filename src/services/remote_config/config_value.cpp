#include "services/remote_config/config_value.h"

#include <algorithm>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/base/text.h"
#include "engine/storage/json.h"

namespace kesto {
namespace {

constexpr std::string_view kTrueWords[] = {"1", "true", "t", "yes", "y", "on"};
constexpr std::string_view kFalseWords[] = {"0", "false", "f", "no", "n", "off", ""};

[[noreturn]] void ThrowNot(std::string_view type, const std::string& text) {
  throw ConfigValueError(fmt::format("ConfigValue '{}' is not {} value", text, type));
}

std::string TextOf(const Json& value) {
  if (value.is_string()) return value.get<std::string>();
  if (value.is_boolean()) return BoolText(value.get<bool>());
  // Without a point when it is whole, so that 5.0 still reads as an integer.
  if (value.is_number_float()) return fmt::format("{}", value.get<double>());
  return value.is_null() ? "" : value.dump(2);
}

}  // namespace

bool KestoConfigValue::BooleanValue() const {
  const std::string word = ToLower(_stringValue);
  if (std::ranges::count(kTrueWords, word)) return true;
  if (std::ranges::count(kFalseWords, word)) return false;
  ThrowNot("a boolean", _stringValue);
}

double KestoConfigValue::DoubleValue() const {
  if (!_hasText) return 0;
  if (const auto number = ParseDouble(_stringValue)) return *number;
  ThrowNot("a number", _stringValue);
}

int64_t KestoConfigValue::LongValue() const {
  if (!_hasText) return 0;
  if (const auto number = ParseLong(_stringValue)) return *number;
  ThrowNot("an integer", _stringValue);
}

ConfigValues ParseConfigValues(std::string_view json) {
  const Json object = FromJson<Json>(json);
  if (!object.is_object()) throw JsonError("is not a JSON object");
  ConfigValues values;
  for (const auto& [key, value] : object.items()) values.emplace(key, TextOf(value));
  return values;
}

std::string ConfigText(const TypedConfigValue& value) {
  if (const bool* flag = std::get_if<bool>(&value)) return BoolText(*flag);
  return std::visit([](const auto& held) { return fmt::format("{}", held); }, value);
}

}  // namespace kesto
