/*
 * Appends records to a string in the layout that the reader expects. The constructor writes the
 * header and the library, the caller then adds objects and their values, and Finish closes the
 * stream and gives it up. Nothing checks that the values fit the class or the length announced, so
 * the caller has to keep to both.
 */
#include "example/economy/save/nrbf_writer.h"

namespace kesto::example::nrbf {

Writer::Writer(int32_t rootId, int32_t libraryId, std::string_view libraryName) : _libraryId(libraryId) {
  constexpr int32_t kNoHeaders = -1, kMajorVersion = 1, kMinorVersion = 0;
  Byte(RecordType::Header);
  for (const int32_t field : {rootId, kNoHeaders, kMajorVersion, kMinorVersion}) Int(field);
  Byte(RecordType::Library);
  Int(libraryId);
  Text(libraryName);
}

void Writer::BeginInstance(int32_t id, const Class& type) {
  // The first instance carries the full description, and later ones only name that instance's id.
  // Classes are told apart by name alone, so one name must always come with the same members.
  if (const auto [first, isFirst] = _describedBy.try_emplace(type.name, id); !isFirst) {
    Byte(RecordType::ClassWithId);
    Int(id);
    Int(first->second);
    return;
  }
  Byte(type.isSystem ? RecordType::SystemClassWithMembersAndTypes : RecordType::ClassWithMembersAndTypes);
  Int(id);
  Text(type.name);
  Int(static_cast<int32_t>(type.members.size()));
  for (const Member& member : type.members) Text(member.name);
  for (const Member& member : type.members) Byte(member.type);
  for (const Member& member : type.members) {
    if (member.type == BinaryType::Primitive || member.type == BinaryType::PrimitiveArray) Byte(kInt32);
    if (member.type == BinaryType::SystemClass || member.type == BinaryType::Class) Text(member.className);
    if (member.type == BinaryType::Class) Int(_libraryId);
  }
  if (!type.isSystem) Int(_libraryId);
}

void Writer::BeginArray(int32_t id, const Class& systemClass, size_t length) {
  constexpr int32_t kRank = 1;
  Byte(RecordType::BinaryArray);
  Int(id);
  Byte(ArrayShape::Single);
  Int(kRank);
  Int(static_cast<int32_t>(length));
  Byte(BinaryType::SystemClass);
  Text(systemClass.name);
}

void Writer::IntArray(int32_t id, const std::vector<int>& elements) {
  Byte(RecordType::ArraySinglePrimitive);
  Int(id);
  Int(static_cast<int32_t>(elements.size()));
  Byte(kInt32);
  for (const int element : elements) Int(element);
}

void Writer::Int(int32_t value) {
  // Byte keeps the low eight bits of each shift: 300 becomes 2C 01 00 00, and -1 four times FF.
  for (int shift = 0; shift < 32; shift += 8) Byte(value >> shift);
}

void Writer::Reference(int32_t id) {
  Byte(RecordType::MemberReference);
  Int(id);
}

std::string Writer::Finish() {
  Byte(RecordType::MessageEnd);
  // Moves the text out, so the writer is spent after this.
  return std::move(_stream);
}

void Writer::Text(std::string_view text) {
  size_t length = text.size();
  // Seven bits at a time, lowest first, with the top bit set while more follow: 300 becomes AC 02.
  for (; length >= 0x80; length >>= 7) Byte(length | 0x80);
  Byte(length);
  _stream += text;
}

}  // namespace kesto::example::nrbf
