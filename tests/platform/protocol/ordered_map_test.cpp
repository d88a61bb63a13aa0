#include "services/backend/ordered_map.h"

#include <gtest/gtest.h>
#include <morvo/morvo_types.h>

#include "platform/protocol/analytics_event_json.h"

namespace kesto {
namespace {

// Large maps are searched through an index, which must agree with the entries whatever is done to them.
TEST(OrderedMap, KeepsTheOrderOfFirstAdditionAndFindsEveryKeyAtAnySize) {
  for (const int size : {15, 16, 17, 1000}) {
    OrderedMap<int> map;
    for (int i = 0; i < size; ++i) map[std::to_string(i)] = i;
    map["0"] = -1;  // An existing key changes its value, not its place.
    OrderedMap<int> copy = map;
    copy[std::to_string(size)] = size;
    ASSERT_EQ(map.size(), size);
    ASSERT_EQ(copy.size(), size + 1);
    EXPECT_FALSE(map.contains(std::to_string(size))) << size;
    int at = 0;
    for (const auto& [key, value] : map) {
      EXPECT_EQ(key, std::to_string(at)) << size;
      EXPECT_EQ(map.find(key)->second, at ? at : -1) << size;
      EXPECT_EQ(copy.find(key) - copy.begin(), at++) << size;
    }
    map.clear();
    EXPECT_FALSE(map.contains("1"));
    map["1"] = 1;
    EXPECT_EQ(map.size(), 1);
    EXPECT_EQ(map.find("1"), map.begin());
  }
}

TEST(OrderedMap, AStoredEventWithManyDataKeysReadsBackInOrder) {
  morvo::AnalyticsEvent event;
  event.__set_name("Custom");
  for (int i = 0; i < 100'000; ++i) event.data[std::to_string(i)] = std::to_string(-i);
  event.__isset.data = true;
  const auto read = FromJson<morvo::AnalyticsEvent>(ToJson(event));
  EXPECT_TRUE(read.data == event.data);
  EXPECT_EQ(read.data.find("99999") - read.data.begin(), 99'999);
}

}  // namespace
}  // namespace kesto
