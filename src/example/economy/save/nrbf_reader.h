#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "example/economy/save/nrbf.h"

namespace kesto::example::nrbf {

// A member or an element. Objects are held by id, so a cycle of references is as harmless as a number.
struct Value {
  enum class Kind { Null, Int32, Reference };
  Kind kind = Kind::Null;
  int32_t number = 0;

  // Throws FormatError for anything else.
  int32_t AsInt() const;
};

struct ClassInfo {
  std::string name;
  std::vector<std::string> memberNames;
  std::vector<BinaryType> memberTypes;
};

// An instance of a class, or without one an array.
struct Object {
  std::shared_ptr<const ClassInfo> type;
  std::vector<Value> values;

  // Throws FormatError when it has no such member.
  Value operator[](std::string_view member) const;
};

// A stream read as plain data: the names in it make nothing happen. The input is not trusted, and time and
// memory are bounded by its length. It knows classes, with member types or without, one-dimensional arrays,
// strings, whose text it drops, and Int32; everything else is refused. Every function throws FormatError.
class Document {
 public:
  explicit Document(std::string_view stream);

  Value Root() const { return {Value::Kind::Reference, _rootId}; }
  // Type arguments are not compared, as they name libraries: "System.Collections.Generic.List`1".
  const Object& Instance(Value reference, std::string_view className) const;
  const std::vector<Value>& Array(Value reference) const;

 private:
  class Parser;
  const Object& Resolve(Value reference) const;

  int32_t _rootId = 0;
  std::map<int32_t, Object> _objects;
};

}  // namespace kesto::example::nrbf
