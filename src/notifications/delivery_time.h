// When a retention notification is due. Times are unix milliseconds; texts are in the device's time zone.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace kesto {

// The next time that the clock reads `schedule` ("20:00", "8:00 PM", or either after a date), or a day later
// when that is less than `tolerance` ("HH:mm") away. Logs an error and gives nothing for an unreadable text.
std::optional<int64_t> DeliveryByLocalTime(int64_t now, const std::string& schedule,
                                           const std::string& tolerance);

// `hours` later by the clock on the wall.
int64_t DeliveryAfterHours(int64_t now, int hours);

// "3/9/2024 8:00:00 PM".
std::string LocalTimeText(int64_t time);

}  // namespace kesto
