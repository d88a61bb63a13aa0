#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "example/economy/save/nrbf.h"

namespace kesto::example::nrbf {

// Writes a stream record by record. After the beginning of an object the caller writes its values, in order.
// By custom an object that is written in place has a negative id.
class Writer {
 public:
  struct Member {
    std::string name;
    BinaryType type = BinaryType::Primitive;  // Primitives are Int32.
    std::string className;
  };
  struct Class {
    std::string name;
    bool isSystem = true;
    std::vector<Member> members;
  };

  // The classes that are not the system's belong to the one library.
  Writer(int32_t rootId, int32_t libraryId, std::string_view libraryName);

  void BeginInstance(int32_t id, const Class& type);
  void BeginArray(int32_t id, const Class& systemClass, size_t length);
  void IntArray(int32_t id, const std::vector<int>& elements);
  void Int(int32_t value);
  void Reference(int32_t id);
  std::string Finish();

 private:
  template <class T>
  void Byte(T value) {
    _stream.push_back(static_cast<char>(value));
  }
  void Text(std::string_view text);

  std::string _stream;
  int32_t _libraryId;
  std::map<std::string, int32_t> _describedBy;  // The first instance of each class.
};

}  // namespace kesto::example::nrbf
