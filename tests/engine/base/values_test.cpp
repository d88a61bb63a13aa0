/*
 * Checks the small value helpers for enum names, number parsing, Euler angles and random ranges,
 * mostly at the edges of what they accept.
 */
#include <climits>
#include <set>

#include <gtest/gtest.h>

#include "engine/base/enum_names.h"
#include "engine/base/math.h"
#include "engine/base/random.h"
#include "engine/base/text.h"

namespace kesto {
namespace {

enum class Gapped { First, Last = 7 };

TEST(EnumNames, SkipValuesWithoutAName) {
  EXPECT_EQ(EnumName(Gapped::Last), "Last");
  // 3 lies between the two values but has no enumerator, so its name is empty.
  EXPECT_EQ(EnumName(static_cast<Gapped>(3)), "");
  EXPECT_EQ(ParseEnum<Gapped>("Last"), Gapped::Last);
  EXPECT_FALSE(ParseEnum<Gapped>("last") || ParseEnum<Gapped>(""));
  EXPECT_EQ(EnumValues<Gapped>(), (std::vector{Gapped::First, Gapped::Last}));
}

TEST(Text, ANumberMustFillTheTextAndFit) {
  // 2147483648 is one more than the largest int, so it is refused rather than wrapped.
  const std::pair<const char*, std::optional<int>> cases[] = {{" 12 ", 12}, {"+3", 3},         {"-3", -3},
                                                              {"+-3", {}},  {"1x", {}},        {"1.0", {}},
                                                              {"", {}},     {"2147483648", {}}};
  for (const auto& [text, number] : cases) EXPECT_EQ(ParseInt(text), number) << text;
}

TEST(Math, EulerAnglesTurnTheDocumentedWayAndComeBack) {
  EXPECT_LT(glm::distance(FromEuler({0, 90, 0}) * kForward, kRight), 1e-5);
  EXPECT_LT(glm::distance(FromEuler({90, 0, 0}) * kForward, kDown), 1e-5);
  // At a pitch of 90, yaw and roll turn about the same axis, so many angles describe one rotation;
  // the third case expects the one with roll 0.
  for (const Vec3 angles : {Vec3(30, 200, 340), Vec3(330, 90, 12), Vec3(90, 45, 0)}) {
    EXPECT_LT(glm::distance(ToEuler(FromEuler(angles)), angles), 0.01) << angles.x;
  }
}

TEST(Random, RangesExcludeTheirEndAndRepeatWithTheSeed) {
  Random random(7), twin(7);
  std::set<int> seen;
  for (int i = 0; i < 200; ++i) {
    const int draw = random.Range(-1, 2);
    EXPECT_EQ(twin.Range(-1, 2), draw);
    seen.insert(draw);
  }
  EXPECT_EQ(seen, (std::set{-1, 0, 1}));
  // An empty range gives its start.
  EXPECT_EQ(random.Range(4, 4), 4);
  // The distance between these ends does not fit in an int.
  EXPECT_LT(random.Range(INT_MIN, INT_MAX), INT_MAX);
}

}  // namespace
}  // namespace kesto
