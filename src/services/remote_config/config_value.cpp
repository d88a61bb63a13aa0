/*
 * Turns remote configuration into texts and reads those texts back as typed values.
 * ParseConfigValues flattens a JSON object into a map from key to text, under limits on the input
 * and on the nested values written out. The readings of KestoConfigValue then interpret a text on
 * demand, so a value of the wrong type shows up when it is read and not when it is parsed.
 * ConfigText does the same flattening for authored values.
 */
#include "services/remote_config/config_value.h"

#include <algorithm>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/base/log.h"
#include "engine/base/text.h"
#include "engine/storage/json.h"

namespace kesto {
namespace {

constexpr std::string_view kTrueWords[] = {"1", "true", "t", "yes", "y", "on"};
constexpr std::string_view kFalseWords[] = {"0", "false", "f", "no", "n", "off", ""};

[[noreturn]] void ThrowNot(std::string_view type, const std::string& text) {
  throw ConfigValueError(fmt::format("ConfigValue '{}' is not {} value", Log::Excerpt(text), type));
}

// Takes the written text and stops the writing once it outgrows the room left: indented, a nested value
// can take many times the room of the text that it was read from.
class BoundedText final : public nlohmann::detail::output_adapter_protocol<char> {
 public:
  BoundedText(std::string& text, size_t& room) : _text(text), _room(room) {}
  void write_character(char c) override { write_characters(&c, 1); }
  void write_characters(const char* characters, size_t count) override {
    // Checked before the append, so the text never grows past the room. The room is shared by the
    // values of one parse and thus bounds their sum, not each one alone.
    if (count > _room) {
      throw JsonError(
          fmt::format("the values take more than {} MiB once written out", kMaxConfigBytes >> 20));
    }
    _room -= count;
    _text.append(characters, count);
  }

 private:
  std::string& _text;
  size_t& _room;
};

std::string TextOf(const Json& value, size_t& room) {
  // Taken as it is, since a dump would put it in quotes and escape it.
  if (value.is_string()) return value.get<std::string>();
  if (value.is_boolean()) return BoolText(value.get<bool>());
  // Without a point when it is whole, so that 5.0 still reads as an integer.
  if (value.is_number_float()) return fmt::format("{}", value.get<double>());
  std::string text;
  if (!value.is_null()) {
    // Integers come this way too, along with arrays and objects. The serializer is used directly
    // because it accepts an output of our own, which can stop it midway.
    nlohmann::detail::serializer<Json>(std::make_shared<BoundedText>(text, room), ' ')
        .dump(value, /*pretty_print=*/true, /*ensure_ascii=*/false, /*indent_step=*/2);
  }
  return text;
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
  // Ahead of the parsing, so that an oversized text is refused before a tree is built from it.
  CheckJsonSize(json, kMaxConfigBytes, kMaxConfigValues);
  const Json object = FromJson<Json>(json);
  if (!object.is_object()) throw JsonError("is not a JSON object");
  ConfigValues values;
  size_t room = kMaxConfigBytes;
  for (const auto& [key, value] : object.items()) values.emplace(key, TextOf(value, room));
  return values;
}

std::string ConfigText(const TypedConfigValue& value) {
  if (const bool* flag = std::get_if<bool>(&value)) return BoolText(*flag);
  // Each number is formatted in its own type: the float 0.1 gives 0.1, where widening it to a
  // double first would give 0.10000000149011612.
  return std::visit([](const auto& held) { return fmt::format("{}", held); }, value);
}

}  // namespace kesto
