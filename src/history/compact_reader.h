#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/storage/json.h"

namespace kesto {

// A short cut for the tens of thousands of records that a long history reads at start-up. It expects a
// record exactly as ToJson writes it (every member, in order, no white space, plain ASCII texts), and so
// needs no tree. At the first surprise it gives up and leaves the text to the real parser.
class CompactReader {
 public:
  // Answers and throws what FromJson does. T's Describe must take this class as well as Fields.
  template <class T>
  static T Parse(std::string_view text) {
    CheckJsonSize(text);
    CompactReader reader(text);
    T record;
    reader.Read(record);
    if (reader._asExpected && reader._rest.empty()) return record;
    return FromJson<T>(text);
  }

  template <class T>
  void operator()(std::string_view name, T& value) {
    Expect(_atFirstMember ? "\"" : ",\"");
    Expect(name);
    Expect("\":");
    Read(value);
    _atFirstMember = false;
  }

 private:
  explicit CompactReader(std::string_view text) : _rest(text) {}

  bool Skip(std::string_view token);
  void Expect(std::string_view token) { _asExpected = Skip(token); }

  void Read(bool& value);
  void Read(int& value);
  void Read(int64_t& value);
  void Read(float& value);
  void Read(std::string& value);
  template <class Number>
  void ReadNumber(Number& value);

  template <class T>
  void Read(std::vector<T>& values) {
    Expect("[");
    if (Skip("]")) return;
    do {
      Read(values.emplace_back());
    } while (Skip(","));
    Expect("]");
  }

  template <class T>
  void Read(T& value) {
    if constexpr (std::is_enum_v<T>) {
      int number = 0;
      Read(number);
      value = static_cast<T>(number);
    } else {
      Expect("{");
      _atFirstMember = true;
      value.Describe(*this);
      Expect("}");
    }
  }

  std::string_view _rest;
  bool _asExpected = true, _atFirstMember = true;
};

}  // namespace kesto
