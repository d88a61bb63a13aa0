// The .NET Remoting binary format, [MS-NRBF]: the numbers that reading and writing share.
#pragma once

#include <cstdint>
#include <stdexcept>

namespace kesto::example::nrbf {

struct FormatError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

enum class RecordType : uint8_t {
  Header = 0,
  ClassWithId = 1,
  SystemClassWithMembers = 2,
  ClassWithMembers = 3,
  SystemClassWithMembersAndTypes = 4,
  ClassWithMembersAndTypes = 5,
  String = 6,
  BinaryArray = 7,
  MemberPrimitiveTyped = 8,
  MemberReference = 9,
  Null = 10,
  MessageEnd = 11,
  Library = 12,
  NullMultiple256 = 13,
  NullMultiple = 14,
  ArraySinglePrimitive = 15,
  ArraySingleObject = 16,
  ArraySingleString = 17,
};

enum class BinaryType : uint8_t {
  Primitive,
  String,
  Object,
  SystemClass,
  Class,
  ObjectArray,
  StringArray,
  PrimitiveArray
};

enum class ArrayShape : uint8_t {
  Single,
  Jagged,
  Rectangular,
  SingleOffset,
  JaggedOffset,
  RectangularOffset
};

// The one primitive type that the save file has.
inline constexpr uint8_t kInt32 = 8;

}  // namespace kesto::example::nrbf
