/*
 * Turns JSON text into a tree and the tree into values, and writes values back. Parse checks the
 * size of the text, has the library's parser drive TreeBuilder, and hands the root to a reader as
 * a JsonSource. Sources made from it link back to their parents, so a failure deep in the tree can
 * name its path. ReadJson checks the kind of a value, and its range where that can fail, and
 * reports through Fail; Fields takes members from an object and can refuse the unknown ones.
 */
#include "engine/storage/json.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>
#include <utility>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/base/text.h"

namespace kesto {
namespace {

std::string PathOf(const JsonSource& source) {
  // The root adds nothing, so the path starts at its member: element 2 of `enemies`, member
  // `speed`, reads enemies[2].speed. An empty member name marks an element of a list.
  if (!source.parent) return "";
  const std::string parent = PathOf(*source.parent);
  if (source.member.empty()) return fmt::format("{}[{}]", parent, source.index);
  return fmt::format("{}{}{}", parent, parent.empty() ? "" : ".", source.member);
}

template <class Vector>
void ReadVector(const JsonSource& source, Vector& value) {
  if (std::cmp_not_equal(source.ArraySize(), Vector::length()))
    source.Fail(fmt::format("must hold {} numbers", Vector::length()));
  for (int i = 0; i < Vector::length(); ++i) ReadJson(source.Element(i), value[i]);
}

template <class Vector>
void WriteVector(Json& target, const Vector& value) {
  for (int i = 0; i < Vector::length(); ++i) WriteJson(detail::AppendElement(target), value[i]);
}

// Builds the tree as the library's own parser would, with two differences. It refuses to go deeper than
// kMaxJsonDepth, so that neither the text nor anything that walks its tree later can exhaust the stack or
// the memory. And it finds a repeated member through an index instead of a search of the object, which
// would make a large object cost the square of its size.
class TreeBuilder {
 public:
  TreeBuilder(Json& root, std::string_view text) : _root(root), _text(text) {}

  bool null() { return Put(nullptr); }
  bool boolean(bool value) { return Put(value); }
  bool number_integer(Json::number_integer_t value) { return Put(value); }
  bool number_unsigned(Json::number_unsigned_t value) { return Put(value); }
  bool number_float(Json::number_float_t value, const std::string&) { return Put(value); }
  bool string(std::string& value) { return Put(std::move(value)); }
  bool binary(Json::binary_t& value) { return Put(std::move(value)); }
  bool start_object(size_t) { return Open(Json::object()); }
  bool start_array(size_t) { return Open(Json::array()); }
  bool end_object() { return Close(); }
  bool end_array() { return Close(); }

  bool key(std::string& name) {
    Level& level = _open.back();
    Json::object_t::Container& members = level.value->get_ref<Json::object_t&>();
    // Like the library, a repeated member keeps its first place and takes its last value.
    if (members.size() == kIndexFrom && level.index.empty()) {
      for (size_t at = 0; at < members.size(); ++at) level.index.emplace(members[at].first, at);
    }
    // For a new name both ways give the number of members, one past the last; for a repeated one
    // they give its place. try_emplace copies the name, so it can still be moved into the object
    // below.
    const size_t at =
        level.index.empty()
            ? static_cast<size_t>(std::ranges::find(members, name, &Json::object_t::value_type::first) -
                                  members.begin())
            : level.index.try_emplace(name, members.size()).first->second;
    _member =
        at < members.size() ? &members[at].second : &members.emplace_back(std::move(name), nullptr).second;
    return true;
  }

  bool parse_error(size_t byte, const std::string&, const nlohmann::detail::exception& error) {
    // Such as 1e999, which is well-formed but too large for a double.
    if (dynamic_cast<const Json::out_of_range*>(&error)) {
      throw JsonError("the text holds a number that is out of range");
    }
    // The library's message quotes the text, which may be private.
    const std::string_view before = _text.substr(0, std::min(byte, _text.size()));
    throw JsonError(
        fmt::format("the text is not valid JSON (line {})", 1 + std::ranges::count(before, '\n')));
  }

 private:
  // Below this many members an object is searched; from it on it has an index.
  static constexpr size_t kIndexFrom = 16;

  struct Level {
    Json* value;
    std::unordered_map<std::string, size_t> index;
  };

  template <class Value>
  bool Put(Value&& value) {
    // A value goes to the root if nothing is open, to the end of an open list, or else to the
    // member that key named last.
    Json* target = _open.empty()                    ? &_root
                   : _open.back().value->is_array() ? &_open.back().value->emplace_back()
                                                    : _member;
    *target = std::forward<Value>(value);
    _last = target;
    return true;
  }

  bool Open(Json empty) {
    // Comes before Put, so the tree never gets the level that would be too deep.
    if (_open.size() == kMaxJsonDepth) {
      throw JsonError(fmt::format("the text is nested deeper than {} levels", kMaxJsonDepth));
    }
    Put(std::move(empty));
    // The pointer lasts as long as the level: its parent takes no other value, and so does not
    // grow, until this one is closed.
    _open.push_back({_last, {}});
    return true;
  }

  bool Close() {
    _open.pop_back();
    return true;
  }

  Json& _root;
  std::string_view _text;
  std::vector<Level> _open;
  Json* _member = nullptr;
  Json* _last = nullptr;
};

}  // namespace

void JsonSource::Fail(std::string_view problem) const {
  throw JsonError(parent ? fmt::format("\"{}\" {}", PathOf(*this), problem)
                         : fmt::format("the text {}", problem));
}

bool JsonSource::IsNull() const { return value.is_null(); }

bool JsonSource::IsText() const { return value.is_string(); }

size_t JsonSource::ArraySize() const {
  if (!value.is_array()) Fail("must be a list");
  return value.size();
}

// The element keeps a pointer to this source, which therefore has to outlive it.
JsonSource JsonSource::Element(size_t at) const { return {value[at], unknownMembers, this, {}, at}; }

void JsonSource::ForEachMember(
    const std::function<void(const std::string&, const JsonSource&)>& visit) const {
  if (!value.is_object()) Fail("must be an object");
  for (const auto& [key, item] : value.get_ref<const Json::object_t&>())
    visit(key, {item, unknownMembers, this, key});
}

void ReadJson(const JsonSource& source, bool& value) {
  if (!source.value.is_boolean()) source.Fail("must be true or false");
  value = source.value.get<bool>();
}

void ReadJson(const JsonSource& source, int64_t& value) {
  if (!source.value.is_number_integer()) source.Fail("must be a whole number");
  // The library stores a number without a minus sign as unsigned, so 9223372036854775808 would
  // turn negative in the conversion below.
  if (source.value.is_number_unsigned() && !std::in_range<int64_t>(source.value.get<uint64_t>())) {
    source.Fail("is out of range");
  }
  value = source.value.get<int64_t>();
}

void ReadJson(const JsonSource& source, int& value) {
  int64_t wide = 0;
  ReadJson(source, wide);
  // 3000000000 fits in the wide number but not in a 32-bit int.
  if (!std::in_range<int>(wide)) source.Fail("is out of range");
  value = static_cast<int>(wide);
}

void ReadJson(const JsonSource& source, double& value) {
  if (!source.value.is_number()) source.Fail("must be a number");
  value = source.value.get<double>();
}

void ReadJson(const JsonSource& source, float& value) {
  double wide = 0;
  ReadJson(source, wide);
  // 1e39 is finite as a double but becomes infinite as a float.
  if (!std::isfinite(static_cast<float>(wide))) source.Fail("is out of range");
  value = static_cast<float>(wide);
}

void ReadJson(const JsonSource& source, std::string& value) {
  if (!source.IsText()) source.Fail("must be a text");
  value = source.value.get_ref<const std::string&>();
}

void ReadJson(const JsonSource& source, Vec2& value) { ReadVector(source, value); }
void ReadJson(const JsonSource& source, Vec3& value) { ReadVector(source, value); }
void ReadJson(const JsonSource& source, Json& value) { value = source.value; }

void ReadJson(const JsonSource& source, Color& value) {
  std::string text;
  ReadJson(source, text);
  const std::optional<Color> color = Color::Parse(text);
  if (!color) source.Fail("must be a colour such as \"#FF8800\"");
  value = *color;
}

void WriteJson(Json& target, bool value) { target = value; }
void WriteJson(Json& target, int value) { target = value; }
void WriteJson(Json& target, int64_t value) { target = value; }
void WriteJson(Json& target, double value) { target = value; }
void WriteJson(Json& target, const std::string& value) { target = value; }
void WriteJson(Json& target, const Vec2& value) { WriteVector(target, value); }
void WriteJson(Json& target, const Vec3& value) { WriteVector(target, value); }
void WriteJson(Json& target, const Json& value) { target = value; }

// By way of its shortest text, so that 0.1f is stored as 0.1.
void WriteJson(Json& target, float value) { target = ParseDouble(fmt::to_string(value)).value_or(value); }

void WriteJson(Json& target, const Color& value) {
  std::string text = "#";
  for (const float channel : {value.r, value.g, value.b, value.a}) {
    // Clamped first, so that a channel fits two digits: 0.5 gives 127.5, rounded to 128 and
    // written as 80. Alpha is written too, so the text has eight digits.
    text += fmt::format("{:02X}", std::lround(Clamp01(channel) * 255));
  }
  target = text;
}

void detail::MakeArray(Json& target) { target = Json::array(); }
void detail::MakeObject(Json& target) { target = Json::object(); }
Json& detail::AppendElement(Json& array) { return array.emplace_back(); }
// Without looking for the name first: the members of a record, and the keys of a map, are already unique.
Json& detail::AppendMember(Json& object, std::string_view name) {
  return object.get_ref<Json::object_t&>().emplace_back(name, nullptr).second;
}

std::string detail::Dump(const std::function<void(Json&)>& write) {
  Json value;
  write(value);
  // Compact, on one line. A byte that is not valid UTF-8 is replaced, where the default would
  // throw.
  return value.dump(-1, ' ', false, Json::error_handler_t::replace);
}

void CheckJsonSize(std::string_view text, size_t maxBytes, size_t maxValues, size_t maxMembers) {
  if (text.size() > maxBytes) throw JsonError(fmt::format("the text is longer than {} MiB", maxBytes >> 20));
  // The first value, each comma and each list or object opened count one each: at least one for every
  // value, and one too many for an empty list or object.
  size_t values = 1, members = 0, depth = 0;
  // In {"a":[1,2]} the start, both opening brackets and the comma count 4 values, which are the
  // object, the list and two numbers, and the colon counts one member. Syntax is left to the
  // parser.
  for (size_t at = 0; at < text.size(); ++at) {
    switch (text[at]) {
      case '"':
        // To the closing quote; one after a backslash is part of the text.
        while (++at < text.size() && text[at] != '"') at += text[at] == '\\';
        break;
      case '[':
      case '{':
        if (++depth > kMaxJsonDepth) {
          throw JsonError(fmt::format("the text is nested deeper than {} levels", kMaxJsonDepth));
        }
        [[fallthrough]];
      case ',':
        if (++values > maxValues)
          throw JsonError(fmt::format("the text holds more than {} values", maxValues));
        break;
      case ':':
        if (++members > maxMembers) {
          throw JsonError(fmt::format("the text holds more than {} members of objects", maxMembers));
        }
        break;
      case ']':
      case '}':
        // A stray closing bracket must not take the unsigned depth below zero, where it would wrap
        // to a huge number.
        depth -= depth > 0;
        break;
      default:
        break;
    }
  }
}

void detail::Parse(std::string_view text, UnknownMembers unknown,
                   const std::function<void(const JsonSource&)>& read) {
  // Done on the bare text, so that one too large is refused before memory goes into a tree.
  CheckJsonSize(text);
  Json value;
  TreeBuilder builder(value, text);
  Json::sax_parse(text.begin(), text.end(), &builder);
  // The tree and its root source end with this call, so the reader has to copy what it wants to
  // keep.
  read({value, unknown});
}

Fields::Fields(const JsonSource& source) : _source(&source) {
  if (!source.value.is_object()) source.Fail("must be an object");
}

Fields::Fields(Json& target) : _target(&target) {
  detail::MakeObject(target);
  // Members are copied, not moved, when the object grows.
  target.get_ref<Json::object_t&>().reserve(8);
}

const Json* Fields::Take(std::string_view name) {
  // RefuseUnknownMembers compares with these names, so it has to come after the last Take.
  if (_source->unknownMembers == UnknownMembers::Refuse) _known.emplace_back(name);
  for (const auto& [key, member] : _source->value.get_ref<const Json::object_t&>()) {
    // A member that is null counts as missing.
    if (key == name) return member.is_null() ? nullptr : &member;
  }
  return nullptr;
}

void Fields::Check(bool holds, std::string_view name, std::string_view problem) const {
  // When writing there is no source and nothing is checked. The member's source is made just to
  // give the message its path.
  if (!holds && _source) JsonSource{_source->value, _source->unknownMembers, _source, name}.Fail(problem);
}

void Fields::RefuseUnknownMembers() const {
  _source->ForEachMember([&](const std::string& name, const JsonSource& member) {
    if (std::ranges::find(_known, name) == _known.end()) member.Fail("is not a known field");
  });
}

}  // namespace kesto
