/*
 * Checks at which moment a notification falls due, either at a set time of day or a number of
 * hours from now. Inputs and results are both expressed in local time, so the first test holds in
 * any time zone. The second fixes a zone with summer time, because there the hours on the clock
 * and the hours that pass differ.
 */
#include "notifications/delivery_time.h"

#include <cstdlib>
#include <ctime>
#include <optional>

#include "support/log_guard.h"
#include "support/world.h"

namespace kesto {
namespace {

// In 2026, on the 15th of January unless told otherwise, in whichever time zone the test runs.
int64_t LocalTime(int hour, int minute, int month = 1, int day = 15) {
  // Months count from 0 and years from 1900 in std::tm. The -1 lets mktime find out whether summer
  // time applies on that date.
  std::tm fields{
      .tm_min = minute, .tm_hour = hour, .tm_mday = day, .tm_mon = month - 1, .tm_year = 126, .tm_isdst = -1};
  return std::mktime(&fields) * 1000;
}

// Its clocks go forward on the 29th of March 2026 and back on the 25th of October.
class SummerTimeZone {
 public:
  // Keeps a copy of the old value, since setenv may invalidate what getenv returned. An empty
  // optional records that TZ was not set at all, so that the destructor can unset it again.
  SummerTimeZone()
      : _previous(std::getenv("TZ") ? std::optional<std::string>(std::getenv("TZ")) : std::nullopt) {
    // In this notation the sign is reversed: -1 means one hour ahead of UTC. M3.5.0 and M10.5.0
    // are the last Sundays of March and October.
    Use("CET-1CEST,M3.5.0,M10.5.0/3");
  }
  ~SummerTimeZone() { Use(_previous); }

 private:
  static void Use(const std::optional<std::string>& zone) {
    zone ? setenv("TZ", zone->c_str(), 1) : unsetenv("TZ");
    // Makes the C library take up the new value before the next conversion.
    tzset();
  }

  std::optional<std::string> _previous;
};

// The tolerance is the least time that must remain. At 19:00 exactly one hour is left before
// 20:00, which is enough; at 19:15 it is not, and delivery moves to the next day. A date in the
// schedule is ignored and just its time of day used.
TEST(DeliveryByLocalTime, IsTodayOnlyWithEnoughLeadTime) {
  const struct {
    int hour, minute;
    const char *schedule, *tolerance, *expected;
  } cases[] = {
      {18, 30, "20:00", "01:00", "1/15/2026 8:00:00 PM"},
      {19, 0, "20:00", "01:00", "1/15/2026 8:00:00 PM"},
      {19, 15, "20:00", "01:00", "1/16/2026 8:00:00 PM"},
      {21, 0, "20:00", "00:00", "1/16/2026 8:00:00 PM"},
      {19, 15, " 8:30:05 pm", "0:45:00", "1/15/2026 8:30:05 PM"},
      {23, 0, "12 AM", "00:10", "1/16/2026 12:00:00 AM"},
      {9, 0, "2026-03-01 12:15", "01:00", "1/15/2026 12:15:00 PM"},
      {9, 0, "20:00", "1", "error"},
      {9, 0, "20:00", "one:00", "error"},
      {9, 0, "25:00", "01:00", "error"},
      {9, 0, "", "01:00", "error"},
  };
  test::World world;
  test::AllowErrors("[Notification] tolerance format should be 'HH:mm'");
  test::AllowErrors("is not a time of day");
  for (const auto& [hour, minute, schedule, tolerance, expected] : cases) {
    // Errors are counted per row: none for a delivery, exactly one for an unreadable schedule or
    // tolerance.
    world.ClearLog();
    const auto delivery = DeliveryByLocalTime(LocalTime(hour, minute), schedule, tolerance);
    EXPECT_EQ(delivery ? LocalTimeText(*delivery) : "error", expected) << schedule << " " << tolerance;
    EXPECT_EQ(world.Errors().size(), delivery ? 0 : 1);
  }
}

TEST(DeliveryTime, KeepsToTheClockOnTheWallWhenItIsChanged) {
  // Must come before the first call of LocalTime, which converts in the current zone. Being
  // declared first, it is also restored last.
  const SummerTimeZone zone;
  const struct {
    int month, day, hour;
    const char *schedule, *expected;
  } cases[] = {
      {3, 28, 10, nullptr, "3/29/2026 10:00:00 AM"},    // 23 hours later
      {10, 24, 10, nullptr, "10/25/2026 10:00:00 AM"},  // 25 hours later
      {3, 28, 21, "20:00", "3/29/2026 8:00:00 PM"},     // 22 hours later
      {10, 24, 21, "20:00", "10/25/2026 8:00:00 PM"},   // 24 hours later
      {3, 29, 1, "20:00", "3/29/2026 8:00:00 PM"},      // 18 hours later, and 19 by the clock
  };
  test::World world;
  for (const auto& [month, day, hour, schedule, expected] : cases) {
    const int64_t now = LocalTime(hour, 0, month, day);
    // A row without a schedule asks for 24 hours later, and gets the same hour on the next day's
    // clock even when 23 or 25 hours pass in between.
    const auto delivery =
        schedule ? DeliveryByLocalTime(now, schedule, "01:00") : DeliveryAfterHours(now, 24);
    EXPECT_EQ(delivery ? LocalTimeText(*delivery) : "error", expected) << month << "/" << day << " " << hour;
  }
}

}  // namespace
}  // namespace kesto
