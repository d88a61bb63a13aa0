#pragma once

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <optional>
#include <string>

#include "platform/client/request_queue.h"

namespace kesto {

struct KestoPlatformUtils {
  using DateTime = std::chrono::sys_time<std::chrono::milliseconds>;

  static std::optional<std::string> NullifyIfEmpty(const std::string& text) {
    return text.empty() ? std::nullopt : std::optional(text);
  }
  static int64_t ToUnixTimeMilliseconds(DateTime time) { return time.time_since_epoch().count(); }
  static DateTime FromMilliseconds(int64_t unixMs) { return DateTime(std::chrono::milliseconds(unixMs)); }

  // Whether a request of that kind is still to be answered. One that has ended does not count although it
  // is still in the queue: whoever asks now may have missed its completion.
  template <class Kind>
  static bool HasElementOfType(const RequestQueue& queue) {
    const std::scoped_lock lock(queue.mutex);
    return std::ranges::any_of(queue.requests, [](const auto& request) {
      return dynamic_cast<const Kind*>(request.get()) && request->Status() <= RequestStatus::WaitingForAnswer;
    });
  }

  // The event on several lines, for the log.
  static std::string ToPrettyString(const AnalyticsEvent& event);
};

}  // namespace kesto
