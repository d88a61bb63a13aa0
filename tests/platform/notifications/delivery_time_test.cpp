#include "platform/notifications/delivery_time.h"

#include <ctime>

#include "support/world.h"

namespace kesto {
namespace {

// On the 15th of January 2026, in whichever time zone the test runs.
int64_t LocalTime(int hour, int minute) {
  std::tm fields{.tm_min = minute, .tm_hour = hour, .tm_mday = 15, .tm_year = 126, .tm_isdst = -1};
  return std::mktime(&fields) * 1000;
}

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
  for (const auto& [hour, minute, schedule, tolerance, expected] : cases) {
    world.ClearLog();
    const auto delivery = DeliveryByLocalTime(LocalTime(hour, minute), schedule, tolerance);
    EXPECT_EQ(delivery ? LocalTimeText(*delivery) : "error", expected) << schedule << " " << tolerance;
    EXPECT_EQ(world.Errors().size(), delivery ? 0 : 1);
  }
}

}  // namespace
}  // namespace kesto
