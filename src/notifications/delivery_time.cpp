/*
 * Computes delivery times by converting the current time to a wall clock count, doing the
 * arithmetic there and converting back at the end. DeliveryByLocalTime parses its two texts,
 * brings the schedule to within a day of now and adds a day when the tolerance asks for it. Wall
 * clock counts and unix times share a type and must not be mixed.
 */
#include "notifications/delivery_time.h"

#include <ctime>

#include <fmt/chrono.h>

#include "engine/base/log.h"
#include "engine/base/text.h"

namespace kesto {
namespace {

constexpr int64_t kSecond = 1000, kMinute = 60 * kSecond, kHour = 60 * kMinute, kDay = 24 * kHour;

std::optional<int64_t> ParseTolerance(const std::string& text) {
  const std::vector<std::string> parts = Split(text, ':');
  if (parts.size() < 2) return std::nullopt;
  const auto hours = ParseInt(parts[0]), minutes = ParseInt(parts[1]);
  if (!hours || !minutes) return std::nullopt;
  return *hours * kHour + *minutes * kMinute;
}

// A time as a clock on the wall reads it, counted as if the clock were never put forward or back. So a day
// later is always the same time of day, even if 23 or 25 hours pass until then.
int64_t ToWallClock(int64_t time) {
  std::tm fields = fmt::localtime(time / kSecond);
  // timegm reads the local fields as if they were UTC: 18:00 UTC in a zone two hours ahead becomes
  // the count for 20:00.
  return timegm(&fields) * kSecond + time % kSecond;
}

int64_t FromWallClock(int64_t wallTime) {
  std::tm fields = fmt::gmtime(wallTime / kSecond);
  // gmtime leaves this at 0, which would tell mktime that no daylight saving applies; -1 lets it
  // work that out for the date.
  fields.tm_isdst = -1;
  return std::mktime(&fields) * kSecond + wallTime % kSecond;
}

std::string WallClockText(int64_t wallTime) {
  const std::tm fields = fmt::gmtime(wallTime / kSecond);
  return fmt::format("{}/{}/{} {}:{:02}:{:02} {}", fields.tm_mon + 1, fields.tm_mday, fields.tm_year + 1900,
                     (fields.tm_hour + 11) % 12 + 1, fields.tm_min, fields.tm_sec,
                     fields.tm_hour < 12 ? "AM" : "PM");
}

// The answer is a time by the wall clock.
std::optional<int64_t> ParseLocalTime(const std::string& text, int64_t now) {
  const std::string trimmed(Trim(text));
  for (const std::string date : {"", "%Y-%m-%d ", "%Y-%m-%dT", "%m/%d/%Y "}) {
    for (const char* time : {"%H:%M", "%H:%M:%S", "%I %p", "%I:%M %p", "%I:%M:%S %p"}) {
      // Filled anew for each pattern, since a failed strptime may leave fields changed. A text
      // without a date keeps today's, and "8 PM" keeps the zeroed minutes.
      std::tm fields = fmt::localtime(now / kSecond);
      fields.tm_min = fields.tm_sec = 0;
      const char* end = strptime(trimmed.c_str(), (date + time).c_str(), &fields);
      // A rest of the text is a mismatch, so "20:00:30" fails %H:%M and matches the next pattern.
      if (!end || *end) continue;
      return timegm(&fields) * kSecond;
    }
  }
  return std::nullopt;
}

}  // namespace

std::optional<int64_t> DeliveryByLocalTime(int64_t now, const std::string& schedule,
                                           const std::string& tolerance) {
  const auto leadTime = ParseTolerance(tolerance);
  if (!leadTime) {
    Log::Error("[Notification] tolerance format should be 'HH:mm', etc '01:00' meaning 1 hour");
    return std::nullopt;
  }
  const int64_t wallNow = ToWallClock(now);
  Log::Info("[Notification] Local Time:{}", WallClockText(wallNow));
  const auto scheduleTime = ParseLocalTime(schedule, now);
  if (!scheduleTime) {
    Log::Error("[Notification] \"{}\" is not a time of day; the format should be 'HH:mm', etc '20:00'",
               schedule);
    return std::nullopt;
  }
  Log::Info("[Notification] Schedule Time:{}", WallClockText(*scheduleTime));

  // The remainder keeps its sign. At 21:00 a schedule of 20:00 gives -1 hour, and the added day
  // makes it 23. At 19:30 with a tolerance of 01:00, the half hour is too short and delivery is
  // 24.5 hours away.
  const int64_t difference = *scheduleTime - wallNow, withinDay = difference % kDay;
  Log::Info("[Notification] Time Difference Hours:{}:Minutes{}:Seconds:{}", withinDay / kHour,
            withinDay % kHour / kMinute, withinDay % kMinute / kSecond);
  const bool tooSoon = difference < *leadTime;
  Log::Info("[Notification] Scheduling {}", tooSoon ? "for the next day" : "today");
  const int64_t delivery = FromWallClock(wallNow + withinDay + (tooSoon ? kDay : 0));
  Log::Info("[Notification] Notification Scheduled at:{}", LocalTimeText(delivery));
  return delivery;
}

int64_t DeliveryAfterHours(int64_t now, int hours) { return FromWallClock(ToWallClock(now) + hours * kHour); }

std::string LocalTimeText(int64_t time) { return WallClockText(ToWallClock(time)); }

}  // namespace kesto
