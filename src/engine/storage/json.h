// Records to and from JSON. A record declares its members once, in the order they are stored:
//
//   struct Wallet {
//     int coins = 0;
//     std::vector<Entry> history;
//     void Describe(Fields& fields) {
//       fields("coins", coins);
//       fields("history", history);
//       fields.Check(coins >= 0, "coins", "must not be negative");
//     }
//   };
//
// Members may be numbers, flags, texts, enumerations (written as numbers, read as numbers or names),
// Vec2 and Vec3 (arrays), Color ("#RRGGBB"), Json, records, and vectors, optionals and text-keyed maps of
// those. For any other type, overload ReadJson and WriteJson beside it.
// Only code that handles a Json value itself needs <nlohmann/json.hpp>.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/base/color.h"
#include "engine/base/enum_names.h"
#include "engine/base/math.h"

namespace kesto {

using Json = nlohmann::ordered_json;

// Names the field and what is wrong with it.
struct JsonError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Stored records forgive members they do not know; authored files do not.
enum class UnknownMembers { Ignore, Refuse };

// A value being read, with the way to it for error messages.
struct JsonSource {
  const Json& value;
  UnknownMembers unknownMembers = UnknownMembers::Ignore;
  const JsonSource* parent = nullptr;
  std::string_view member;  // Empty for an element of an array.
  size_t index = 0;

  [[noreturn]] void Fail(std::string_view problem) const;
  bool IsNull() const;
  bool IsText() const;
  size_t ArraySize() const;
  JsonSource Element(size_t at) const;
  void ForEachMember(const std::function<void(const std::string&, const JsonSource&)>& visit) const;
};

class Fields;

template <class T>
concept Record = requires(T& record, Fields& fields) {
  record.Describe(fields);
};

void ReadJson(const JsonSource& source, bool& value);
void ReadJson(const JsonSource& source, int& value);
void ReadJson(const JsonSource& source, int64_t& value);
void ReadJson(const JsonSource& source, float& value);
void ReadJson(const JsonSource& source, double& value);
void ReadJson(const JsonSource& source, std::string& value);
void ReadJson(const JsonSource& source, Vec2& value);
void ReadJson(const JsonSource& source, Vec3& value);
void ReadJson(const JsonSource& source, Color& value);
void ReadJson(const JsonSource& source, Json& value);
template <class E>
requires std::is_enum_v<E>
void ReadJson(const JsonSource& source, E& value);
template <class T>
void ReadJson(const JsonSource& source, std::vector<T>& values);
template <class T>
void ReadJson(const JsonSource& source, std::optional<T>& value);
template <class T>
void ReadJson(const JsonSource& source, std::map<std::string, T>& values);
template <Record T>
void ReadJson(const JsonSource& source, T& record);

void WriteJson(Json& target, bool value);
void WriteJson(Json& target, int value);
void WriteJson(Json& target, int64_t value);
void WriteJson(Json& target, float value);
void WriteJson(Json& target, double value);
void WriteJson(Json& target, const std::string& value);
void WriteJson(Json& target, const Vec2& value);
void WriteJson(Json& target, const Vec3& value);
void WriteJson(Json& target, const Color& value);
void WriteJson(Json& target, const Json& value);
template <class E>
requires std::is_enum_v<E>
void WriteJson(Json& target, E value);
template <class T>
void WriteJson(Json& target, const std::vector<T>& values);
template <class T>
void WriteJson(Json& target, const std::optional<T>& value);
template <class T>
void WriteJson(Json& target, const std::map<std::string, T>& values);
template <Record T>
void WriteJson(Json& target, const T& record);

namespace detail {
void MakeArray(Json& target);
void MakeObject(Json& target);
Json& AppendElement(Json& array);
Json& AppendMember(Json& object, std::string_view name);
std::string Dump(const std::function<void(Json&)>& write);
void Parse(std::string_view text, UnknownMembers unknown, const std::function<void(const JsonSource&)>& read);
}  // namespace detail

// What a record's Describe is handed, both to read and to write.
class Fields {
 public:
  explicit Fields(const JsonSource& source);
  explicit Fields(Json& target);

  // A member that is absent or null keeps the value it has.
  template <class T>
  void operator()(std::string_view name, T& value) {
    if (_target) {
      WriteJson(detail::AppendMember(*_target, name), value);
    } else if (const Json* member = Take(name)) {
      ReadJson(JsonSource{*member, _source->unknownMembers, _source, name}, value);
    }
  }
  template <class T>
  void Required(std::string_view name, T& value) {
    Check(_target || Take(name), name, "is missing");
    (*this)(name, value);
  }
  // While reading, fails with the field's path and the problem unless `holds`.
  void Check(bool holds, std::string_view name, std::string_view problem) const;
  bool IsReading() const { return _source != nullptr; }
  void RefuseUnknownMembers() const;

 private:
  const Json* Take(std::string_view name);

  const JsonSource* _source = nullptr;
  Json* _target = nullptr;
  std::vector<std::string> _known;
};

// Compact text, with invalid UTF-8 replaced.
template <class T>
std::string ToJson(const T& value) {
  return detail::Dump([&](Json& target) { WriteJson(target, value); });
}

// Every text read is refused beyond these, far above what the game itself writes (a history of 10,000
// entries takes 1.4 MiB, 60,000 values and 20,000 members), so that outside text can exhaust neither the
// stack of whatever walks its tree nor the memory. A value is a number, flag, text, null, list or object,
// wherever it stands; a member is a named value of an object, which costs several times an element of a list
// to read. At these limits the tree and what is read from it take at most about a second and 200 MiB.
inline constexpr size_t kMaxJsonBytes = size_t{16} << 20;
inline constexpr size_t kMaxJsonValues = 1'000'000;
inline constexpr size_t kMaxJsonMembers = 250'000;
inline constexpr size_t kMaxJsonDepth = 64;

// Throws JsonError for a text beyond the limits. It only counts, at some hundred MiB a second, so that a
// text is refused before anything is built from it; whether it is JSON at all is for the parser to say.
void CheckJsonSize(std::string_view text, size_t maxBytes = kMaxJsonBytes, size_t maxValues = kMaxJsonValues,
                   size_t maxMembers = kMaxJsonMembers);

// Reads over `value`. Throws JsonError, also for a text beyond the limits above.
template <class T>
void FromJson(std::string_view text, T& value, UnknownMembers unknown = UnknownMembers::Ignore) {
  detail::Parse(text, unknown, [&](const JsonSource& source) { ReadJson(source, value); });
}

template <class T>
T FromJson(std::string_view text) {
  T value{};
  FromJson(text, value);
  return value;
}

template <class E>
requires std::is_enum_v<E>
void ReadJson(const JsonSource& source, E& value) {
  if (source.IsText()) {
    std::string name;
    ReadJson(source, name);
    const auto parsed = ParseEnum<E>(name);
    if (!parsed) source.Fail("has the unknown value \"" + name + "\"");
    value = *parsed;
  } else {
    int number = 0;
    ReadJson(source, number);
    value = static_cast<E>(number);
  }
}

template <class T>
void ReadJson(const JsonSource& source, std::vector<T>& values) {
  values.clear();
  for (size_t i = 0, size = source.ArraySize(); i < size; ++i) {
    T value{};
    ReadJson(source.Element(i), value);
    values.push_back(std::move(value));
  }
}

template <class T>
void ReadJson(const JsonSource& source, std::optional<T>& value) {
  value.reset();
  if (!source.IsNull()) ReadJson(source, value.emplace());
}

template <class T>
void ReadJson(const JsonSource& source, std::map<std::string, T>& values) {
  values.clear();
  source.ForEachMember([&](const std::string& key, const JsonSource& item) { ReadJson(item, values[key]); });
}

template <Record T>
void ReadJson(const JsonSource& source, T& record) {
  Fields fields(source);
  record.Describe(fields);
  if (source.unknownMembers == UnknownMembers::Refuse) fields.RefuseUnknownMembers();
}

template <class E>
requires std::is_enum_v<E>
void WriteJson(Json& target, E value) { WriteJson(target, static_cast<int>(value)); }

template <class T>
void WriteJson(Json& target, const std::vector<T>& values) {
  detail::MakeArray(target);
  for (const T& value : values) WriteJson(detail::AppendElement(target), value);
}

template <class T>
void WriteJson(Json& target, const std::optional<T>& value) {
  if (value) WriteJson(target, *value);
}

template <class T>
void WriteJson(Json& target, const std::map<std::string, T>& values) {
  detail::MakeObject(target);
  for (const auto& [key, value] : values) WriteJson(detail::AppendMember(target, key), value);
}

template <Record T>
void WriteJson(Json& target, const T& record) {
  Fields fields(target);
  // Describe serves both directions; while writing it changes nothing.
  const_cast<T&>(record).Describe(fields);
}

}  // namespace kesto
