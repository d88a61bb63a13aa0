/*
 * Parses a binary stream into a table of objects by id, and answers typed queries on that table.
 * The Parser consumes the input from front to back and fills the Document; ReadObject and
 * ReadValues call each other for records written inside records. References stay plain ids until a
 * query resolves them, so an object may be mentioned before it appears. Whatever breaks the
 * format, or a caller's expectation of a type, ends in a FormatError.
 */
#include "example/economy/save/nrbf_reader.h"

#include <fmt/format.h>

namespace kesto::example::nrbf {
namespace {

// Of records written inside records. The save file needs three levels, or five with nothing by reference.
constexpr int kMaxDepth = 16;
// Bounds what one class description can make the parser collect; the largest class that the shop's
// save writes has four members.
constexpr size_t kMaxMembers = 64;

void Require(bool holds, const char* problem) {
  if (!holds) throw FormatError(problem);
}

}  // namespace

// Lives only while the Document is constructed. It keeps views into the stream, so what outlasts
// it, such as class and member names, is copied into strings.
class Document::Parser {
 public:
  Parser(std::string_view stream, Document& document)
      : _rest(stream), _valuesLeft(stream.size()), _document(document) {}

  void ReadStream() {
    Require(Read<RecordType>() == RecordType::Header, "it has no stream header");
    // Only noted here: whether an object has this id shows when the root is first resolved.
    _document._rootId = Int();
    Int();  // The id of a method call's headers.
    // The && fixes the order of the two reads, major version first.
    Require(Int() == 1 && Int() == 0, "its version is not 1.0");
    for (RecordType type; (type = NextRecord()) != RecordType::MessageEnd;) ReadObject(type, 0);
  }

 private:
  // All input is consumed here, so this one check keeps every read inside the stream.
  std::string_view Take(size_t count) {
    Require(count <= _rest.size(), "it is cut short");
    const std::string_view taken = _rest.substr(0, count);
    _rest.remove_prefix(count);
    return taken;
  }

  template <class T = uint8_t>
  T Read() {
    // The step through uint8_t keeps a byte from 0x80 up from being sign-extended, which would
    // spoil the wider types that Int and Text ask for.
    return static_cast<T>(static_cast<uint8_t>(Take(1)[0]));
  }

  int32_t Int() {
    uint32_t bits = 0;
    // The lowest byte comes first: 2C 01 00 00 gives 0x12C, which is 300.
    for (int shift = 0; shift < 32; shift += 8) bits |= Read<uint32_t>() << shift;
    return static_cast<int32_t>(bits);
  }

  size_t Count() {
    const int32_t count = Int();
    Require(count >= 0, "a count is negative");
    return static_cast<size_t>(count);
  }

  // Its length comes first, seven bits to a byte.
  std::string_view Text() {
    size_t length = 0;
    // The low seven bits come first, and a set top bit announces another byte: AC 02 gives 0x2C +
    // (2 << 7) = 300. Five bytes are the most it takes.
    for (int shift = 0; shift < 35; shift += 7) {
      const auto byte = Read<size_t>();
      length |= (byte & 0x7F) << shift;
      if (byte < 0x80) return Take(length);
    }
    throw FormatError("a text's length is too long");
  }

  // A library may be declared ahead of any record.
  RecordType NextRecord() {
    for (;;) {
      const auto type = Read<RecordType>();
      if (type != RecordType::Library) return type;
      Int();
      Text();
    }
  }

  void ReadPrimitiveType() { Require(Read() == kInt32, "it holds a primitive other than Int32"); }

  void ReadTypeDetails(BinaryType type) {
    Require(type <= BinaryType::PrimitiveArray, "a member type is unknown");
    if (type == BinaryType::Primitive || type == BinaryType::PrimitiveArray) ReadPrimitiveType();
    if (type == BinaryType::SystemClass || type == BinaryType::Class) Text();
    if (type == BinaryType::Class) Int();
  }

  // Without member types every value is a record of its own, a primitive too.
  std::shared_ptr<const ClassInfo> ReadClassInfo(RecordType record) {
    const bool withTypes = record == RecordType::SystemClassWithMembersAndTypes ||
                           record == RecordType::ClassWithMembersAndTypes;
    const bool namesLibrary =
        record == RecordType::ClassWithMembers || record == RecordType::ClassWithMembersAndTypes;
    auto info = std::make_shared<ClassInfo>();
    info->name = Text();
    const size_t count = Count();
    Require(count <= kMaxMembers, "a class has too many members");
    // The stream holds all names, then all types, then the details of each type, so these loops
    // cannot be merged.
    for (size_t i = 0; i < count; ++i) info->memberNames.emplace_back(Text());
    for (size_t i = 0; i < count; ++i) {
      info->memberTypes.push_back(withTypes ? Read<BinaryType>() : BinaryType::Object);
    }
    if (withTypes) {
      for (const BinaryType type : info->memberTypes) ReadTypeDetails(type);
    }
    if (namesLibrary) Int();
    return info;
  }

  // The class is found through an earlier object of it, and the two share one description. An
  // object that names itself is refused, as its own type is still empty at this point.
  std::shared_ptr<const ClassInfo> EarlierClassInfo() {
    const auto found = _document._objects.find(Int());
    Require(found != _document._objects.end() && found->second.type, "an object's class is not described");
    return found->second.type;
  }

  Value ReadObject(RecordType record, int depth) {
    Require(depth <= kMaxDepth, "its records are nested too deeply");
    const int32_t id = Int();
    // The object is entered before its content is read, so a nested record cannot take the same
    // id. Nested records add entries while this one is being filled; a std::map leaves references
    // to its elements valid then, which a vector or a hash table with open addressing would not.
    const auto [entry, isNew] = _document._objects.try_emplace(id);
    Require(isNew, "an object id is used twice");
    Object& object = entry->second;

    switch (record) {
      case RecordType::ClassWithId:
        object.type = EarlierClassInfo();
        break;
      case RecordType::SystemClassWithMembers:
      case RecordType::ClassWithMembers:
      case RecordType::SystemClassWithMembersAndTypes:
      case RecordType::ClassWithMembersAndTypes:
        object.type = ReadClassInfo(record);
        break;
      case RecordType::String:
        Text();
        // A class without members: no values are read for it, and as it has a type, Array refuses
        // a string.
        object.type = _stringClass;
        break;
      default:
        // Leaves the type empty, which is what marks an array from here on.
        ReadArray(record, object.values, depth);
    }
    if (object.type) {
      const auto& types = object.type->memberTypes;
      ReadValues(
          object.values, types.size(), [&](size_t i) { return types[i]; }, depth);
    }
    return {Value::Kind::Reference, id};
  }

  void ReadArray(RecordType record, std::vector<Value>& elements, int depth) {
    size_t length = 0;
    BinaryType type = BinaryType::Object;
    switch (record) {
      case RecordType::BinaryArray: {
        const auto shape = Read<ArrayShape>();
        // The shape is checked before the rank is read. A rectangular array passes if its rank is
        // 1.
        Require(shape <= ArrayShape::RectangularOffset && Int() == 1, "an array is not one-dimensional");
        length = Count();
        // The lower bound is dropped, so elements count from 0 whatever it says.
        if (shape >= ArrayShape::SingleOffset) Int();
        type = Read<BinaryType>();
        ReadTypeDetails(type);
        break;
      }
      case RecordType::ArraySinglePrimitive:
        length = Count();
        type = BinaryType::Primitive;
        ReadPrimitiveType();
        break;
      case RecordType::ArraySingleObject:
      case RecordType::ArraySingleString:
        length = Count();
        break;
      default:
        throw FormatError(fmt::format("a record of type {} is out of place", static_cast<int>(record)));
    }
    ReadValues(
        elements, length, [type](size_t) { return type; }, depth);
  }

  template <class TypeAt>
  void ReadValues(std::vector<Value>& values, size_t count, TypeAt typeAt, int depth) {
    // A run of nulls takes a few bytes however long it is, so the end of the input is no bound for these.
    Require(count <= _valuesLeft, "it claims more values than it can hold");
    // One budget serves the whole stream, so nested arrays cannot each claim its full length: a
    // stream of 100 bytes gets 100 values in all. Besides runs of nulls a value takes at least a
    // byte, so only long runs can exceed it.
    _valuesLeft -= count;
    while (values.size() < count) {
      if (typeAt(values.size()) == BinaryType::Primitive) {
        // A value of a primitive type is four bare bytes, with no record type in front.
        values.push_back({Value::Kind::Int32, Int()});
      } else if (const RecordType record = NextRecord(); const size_t nulls = NullCount(record)) {
        Require(nulls <= count - values.size(), "a run of nulls is too long");
        // The added values are Null by default. A run of zero nulls does not get here: it goes on
        // to ReadValue, and is refused as no object's record.
        values.resize(values.size() + nulls);
      } else {
        values.push_back(ReadValue(record, depth + 1));
      }
    }
  }

  // 0 for a record that is no null.
  size_t NullCount(RecordType record) {
    if (record == RecordType::NullMultiple256) return Read();
    if (record == RecordType::NullMultiple) return Count();
    return record == RecordType::Null ? 1 : 0;
  }

  Value ReadValue(RecordType record, int depth) {
    if (record == RecordType::MemberReference) return {Value::Kind::Reference, Int()};
    if (record != RecordType::MemberPrimitiveTyped) return ReadObject(record, depth);
    ReadPrimitiveType();
    return {Value::Kind::Int32, Int()};
  }

  std::string_view _rest;
  size_t _valuesLeft;
  Document& _document;
  const std::shared_ptr<const ClassInfo> _stringClass =
      std::make_shared<ClassInfo>(ClassInfo{"System.String", {}, {}});
};

int32_t Value::AsInt() const {
  Require(kind == Kind::Int32, "a number is missing");
  return number;
}

Value Object::operator[](std::string_view member) const {
  // Values and member names run in step, since ReadObject reads one value for each member type. An
  // array has no names, so any member is missing from it.
  for (size_t i = 0; type && i < values.size(); ++i) {
    if (type->memberNames[i] == member) return values[i];
  }
  throw FormatError(fmt::format("the member {} is missing", member));
}

Document::Document(std::string_view stream) { Parser(stream, *this).ReadStream(); }

// The kind is checked as well as the id, so a plain number that happens to equal an object's id is
// not taken for a reference.
const Object& Document::Resolve(Value reference) const {
  const auto found = _objects.find(reference.number);
  Require(reference.kind == Value::Kind::Reference && found != _objects.end(), "an object is missing");
  return found->second;
}

const Object& Document::Instance(Value reference, std::string_view className) const {
  const Object& object = Resolve(reference);
  // The name is compared up to its first bracket:
  // "System.Collections.Generic.List`1[[System.Int32, ...]]" counts as
  // "System.Collections.Generic.List`1". Without a bracket, find gives npos and the whole name is
  // compared.
  if (!object.type || object.type->name.substr(0, object.type->name.find('[')) != className) {
    throw FormatError(fmt::format("an object is not a {}", className));
  }
  return object;
}

const std::vector<Value>& Document::Array(Value reference) const {
  const Object& object = Resolve(reference);
  Require(!object.type, "an object is not an array");
  return object.values;
}

}  // namespace kesto::example::nrbf
