/*
 * Pins down the exact results of small helpers for numbers, texts, scene objects and lists, and
 * the life of a singleton component. The text and number tests mostly compare tables of inputs and
 * outputs. Those that touch the scene, the log or the random generator first build a World, which
 * has to outlive the objects they use. Scene loads and deferred waking take effect when that world
 * steps.
 */
#include <cmath>

#include <gmock/gmock.h>

#include "core/util/collection_extensions.h"
#include "core/util/generic_singleton_class.h"
#include "core/util/kesto_extensions.h"
#include "core/util/scene_extensions.h"
#include "support/log_guard.h"
#include "support/world.h"

namespace kesto {
namespace {

using namespace KestoCollectionExtensions;
using namespace KestoExtensions;
using testing::ElementsAre;
using testing::IsEmpty;

// The class passes itself to its base, which can then create and return a Referee rather than a
// general type.
struct Referee : GenericSingletonClass<Referee> {};

TEST(KestoExtensions, FractionsAreRoundedAndNeverUseAnExponent) {
  // Floats keep seven significant digits, so 12345678 becomes 12345680 and a third ends after
  // seven threes. Negative zero loses its sign.
  const std::pair<float, const char*> floats[] = {{0.f, "0"},
                                                  {-0.f, "0"},
                                                  {1, "1"},
                                                  {100, "100"},
                                                  {0.1f, "0.1"},
                                                  {-2.25f, "-2.25"},
                                                  {1.f / 3, "0.3333333"},
                                                  {12345678.f, "12345680"},
                                                  {9.9999999f, "10"},
                                                  {1.5e-9f, "0.0000000015"},
                                                  {NAN, "NaN"},
                                                  {-INFINITY, "-Infinity"}};
  for (const auto& [number, text] : floats) EXPECT_EQ(ToInvariantFixedPointString(number), text);
  // Doubles keep fifteen digits, which hides the tiny excess of 0.1 + 0.2 over 0.3.
  EXPECT_EQ(ToInvariantFixedPointString(0.1 + 0.2), "0.3");
  EXPECT_EQ(ToInvariantFixedPointString(2.0 / 3), "0.666666666666667");
  EXPECT_EQ(ToInvariantFixedPointString(1e21), "1000000000000000000000");
}

TEST(KestoExtensions, NumbersAreReadWithCommasAsGroupSeparators) {
  test::AllowErrors("FromInvariantStringToDouble Error. String: many,");
  test::World world;
  // The comma is dropped wherever it stands and is never a decimal sign: "1,5" is fifteen.
  EXPECT_EQ(FromInvariantStringToDouble("1,5"), 15);
  EXPECT_EQ(FromInvariantStringToDouble("-1,000.25"), -1000.25);
  EXPECT_THAT(world.Errors(), IsEmpty());
  // Text that is no number gives 0 and an error in the log, not an exception.
  EXPECT_EQ(FromInvariantStringToDouble("many"), 0);
  EXPECT_TRUE(world.Logged("FromInvariantStringToDouble Error. String: many", LogType::Error));
}

TEST(KestoExtensions, TimerTextsBeginWithTheLargestUnit) {
  // Seconds are rounded up before they are split, so 59.2 becomes 60 and carries into a minute.
  // Units below the largest are shown even when zero: 86,400 + 184 seconds is one day, no hours, 3
  // minutes and 4 seconds.
  const std::pair<float, const char*> cases[] = {
      {0, "0 s"}, {59.2f, "1 m 0 s"}, {3600, "1 h 0 m 0 s"}, {86'400 + 184, "1 d 0 h 3 m 4 s"}};
  for (const auto& [seconds, text] : cases) EXPECT_EQ(GetTimerText(seconds), text);
  // The input is in milliseconds, one day and 1.999 seconds, and the fraction is cut off rather
  // than rounded.
  EXPECT_EQ(ToString(ToDateTime(86'401'999)), "1970-01-02 00:00:01");
}

TEST(KestoExtensions, Identifiers) {
  // Only unaccented letters, digits and the underscore remain; "é", the space and the hyphen are
  // dropped.
  EXPECT_EQ(ToAlphanumericUnderscore("Lév_el 9-Z"), "Lv_el9Z");
  EXPECT_TRUE(IsValidBundleIndentifierElement("tow-puzzle"));
  EXPECT_TRUE(IsValidBundleIndentifierElement("çekici"));
  // Unicode spaces are refused like the plain ones: U+00A0 does not break a line and U+3000 is the
  // wide space of East Asian text.
  for (const char* text : {"", "tow puzzle", "tow\t", "tow\u00A0puzzle", "tow\u3000"}) {
    EXPECT_FALSE(IsValidBundleIndentifierElement(text)) << text;
  }
}

TEST(KestoExtensions, ChildrenAreMovedAndDestroyedWithoutSkippingAny) {
  test::World world;
  SceneObject &source = Scene().Create("From"), &destination = Scene().Create("To");
  destination.SetPosition({10, 0, 0});
  for (const float x : {0.f, 1.f, 5.f}) source.AddChild("Child", {x, 0, 0});
  // This copy is taken before the move, because the list of the source changes while its children
  // leave it.
  const std::vector<SceneObject*> children = source.Children();

  TransferAllChildren(source, destination);
  EXPECT_EQ(destination.Children(), children);
  // The centre is the mean of the children, (0 + 1 + 5) / 3 = 2; the destination's own 10 does not
  // enter into it.
  EXPECT_EQ(GetGroupCenterPosition(destination), Vec3(2, 0, 0));
  DestroyAllChildrenImmediate(destination);
  EXPECT_THAT(destination.Children(), IsEmpty());
}

TEST(KestoCollectionExtensions, AShuffleReachesEveryOrder) {
  test::World world;
  std::set<std::vector<int>> orders;
  for (int i = 0; i < 100; ++i) {
    std::vector list{1, 2, 3};
    Shuffle(list);
    EXPECT_TRUE(Contains(list, {1, 2, 3}));
    EXPECT_EQ(IndexOf(list, 4), -1);
    orders.insert(list);
  }
  // Three items have 3! = 6 orders. With a fair shuffle, a hundred tries miss one of them less
  // than once in ten million runs.
  EXPECT_EQ(orders.size(), 6u);
}

TEST(KestoCollectionExtensions, AShuffleLeavesTheGamesDrawsAloneAndRepeatsWithTheSeed) {
  const auto shuffled = [](uint64_t seed) {
    test::World world({}, {.seed = seed});
    // The draw comes from a copy of the generator, so the original does not advance. Getting the
    // same number from the original after two shuffles shows that Shuffle takes nothing from it.
    const int draw = Random(Rng()).Range(0, 1000);
    std::vector list{1, 2, 3, 4, 5, 6, 7, 8};
    Shuffle(list);
    Shuffle(list);
    EXPECT_EQ(Rng().Range(0, 1000), draw);
    return list;
  };
  EXPECT_EQ(shuffled(1), shuffled(1));
  EXPECT_NE(shuffled(1), shuffled(2));
}

TEST(GenericSingletonClass, IsMadeOnDemandAndHasNoRival) {
  test::World world;
  Referee* referee = &Referee::Instance();
  EXPECT_EQ(referee->Object().name, "Referee");
  // The next scene brings a second Referee. After the load the first must be the only one left, so
  // it has to survive the change of scene as well as the rival.
  Scene().RegisterScene("Next", [] { Scene().Create("Rival").Add<Referee>(); });
  Scene().Load(0);
  world.Step(2);
  EXPECT_THAT(Scene().FindAll<Referee>(), ElementsAre(referee));
}

TEST(GenericSingletonClass, OneThatWasFoundBeforeItWokeStays) {
  test::World world;
  Ref<Referee> referee;
  {
    // While this object lives, new components are not woken, so Instance is asked for one that
    // exists but has not woken yet.
    const DeferredWake wake;
    referee = Scene().Create("Early").Add<Referee>();
    EXPECT_EQ(&Referee::Instance(), referee.Get());
  }
  world.Step();
  // On waking, the component finds itself already registered and must not destroy itself as a
  // rival.
  EXPECT_TRUE(referee);
}

}  // namespace
}  // namespace kesto
