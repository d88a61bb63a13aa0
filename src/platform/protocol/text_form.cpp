#include "platform/protocol/text_form.h"

#include <cctype>
#include <utility>
#include <vector>

#include <fmt/format.h>
#include <morvo/morvo_types.h>
#include <thrift/protocol/TVirtualProtocol.h>
#include <thrift/transport/TTransportUtils.h>

#include "engine/base/text.h"

namespace kesto {
namespace {

using apache::thrift::protocol::TType;

// A protocol whose wire is a text. The byte counts that it answers are of no use to anyone, and so zero.
class TextProtocol final : public apache::thrift::protocol::TVirtualProtocol<TextProtocol> {
 public:
  TextProtocol() : TVirtualProtocol(std::make_shared<apache::thrift::transport::TNullTransport>()) {}

  std::string text;

  uint32_t writeStructBegin(const char* name) { return Open(std::string(name) + '('); }
  uint32_t writeStructEnd() { return Close(')'); }
  uint32_t writeMapBegin(TType, TType, uint32_t) { return Open("{"); }
  uint32_t writeMapEnd() { return Close('}'); }

  uint32_t writeFieldBegin(const char* name, TType, int16_t) {
    _field = name;
    return Append(static_cast<char>(std::toupper(name[0])) + _field.substr(1));
  }
  uint32_t writeFieldEnd() { return 0; }
  uint32_t writeFieldStop() { return 0; }

  uint32_t writeString(const std::string& value) { return Append(value); }
  uint32_t writeBool(bool value) { return Append(BoolText(value)); }
  uint32_t writeI64(int64_t value) { return Append(std::to_string(value)); }
  uint32_t writeDouble(double value) { return Append(fmt::format("{}", value)); }
  // An enumeration travels as a number: only its field tells what it is.
  uint32_t writeI32(int32_t value) {
    if (_field == "code") return Append(NameIn(morvo::_ErrorCode_VALUES_TO_NAMES, value));
    if (_field == "os") return Append(NameIn(morvo::_OS_VALUES_TO_NAMES, value));
    return writeI64(value);
  }

 private:
  static std::string NameIn(const std::map<int, const char*>& names, int value) {
    return names.contains(value) ? names.at(value) : std::to_string(value);
  }

  // In a struct as in a map, names and values take turns.
  uint32_t Append(std::string_view piece) {
    if (const int index = _piecesPerLevel.back()++; index > 0) text += index % 2 == 1 ? ": " : ", ";
    text += piece;
    return 0;
  }
  uint32_t Open(std::string_view opening) {
    Append(opening);
    _piecesPerLevel.push_back(0);
    return 0;
  }
  uint32_t Close(char closing) {
    _piecesPerLevel.pop_back();
    text += closing;
    return 0;
  }

  std::vector<int> _piecesPerLevel{0};
  std::string _field;
};

}  // namespace

std::string detail::TextForm(const std::function<void(apache::thrift::protocol::TProtocol*)>& write) {
  TextProtocol protocol;
  write(&protocol);
  return std::move(protocol.text);
}

}  // namespace kesto
