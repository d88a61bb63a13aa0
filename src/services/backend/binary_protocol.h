#pragma once

#include <cstdint>
#include <memory>

#include <thrift/protocol/TBinaryProtocol.h>

namespace kesto {

// A peer's sizes are not to be trusted: beyond these a message is refused.
inline constexpr int32_t kMaxMessageBytes = 4 << 20;
inline constexpr int32_t kMaxContainerEntries = 4096;

// How both sides encode a call: headers are written with a version, and read with or without one.
inline std::shared_ptr<apache::thrift::protocol::TProtocol> MakeBinaryProtocol(
    std::shared_ptr<apache::thrift::transport::TTransport> transport) {
  return std::make_shared<apache::thrift::protocol::TBinaryProtocol>(
      std::move(transport), kMaxMessageBytes, kMaxContainerEntries, /*strict_read=*/false,
      /*strict_write=*/true);
}

}  // namespace kesto
