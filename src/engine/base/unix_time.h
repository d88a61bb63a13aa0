#pragma once

#include <cstdint>

namespace kesto {

// The last millisecond of the year 9999.
inline constexpr int64_t kLatestUnixMs = 253'402'300'799'999;

// Whether a number that was stored or received can be a time, or a span, in milliseconds. Sums and
// differences of those that can will not overflow.
constexpr bool IsWithinCalendar(int64_t milliseconds) {
  return -kLatestUnixMs <= milliseconds && milliseconds <= kLatestUnixMs;
}

}  // namespace kesto
