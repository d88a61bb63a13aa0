#pragma once

#include <functional>
#include <string>

namespace apache::thrift::protocol {
class TProtocol;
}

namespace kesto {
namespace detail {
std::string TextForm(const std::function<void(apache::thrift::protocol::TProtocol*)>& write);
}

// Any of the backend's records with the fields that are set: "MorvoError(Code: InvalidSession, Msg: Gone)".
// It hides nothing, so mind the keys and tokens of a login.
template <class Struct>
std::string TextForm(const Struct& record) {
  return detail::TextForm([&](auto* protocol) { record.write(protocol); });
}

}  // namespace kesto
