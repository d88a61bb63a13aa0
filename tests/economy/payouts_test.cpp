/*
 * Tests how prizes are drawn from a payout context: scripted, fully random, from a deck of fixed
 * odds, or steered towards a target value. WithChest turns a few rules into settings, Draw runs
 * them through Economy(), and the record of past draws is saved in the preferences, where
 * StoredChest reads it back. That record carries the draw number, the deck and the totals from one
 * draw to the next and across restarts. Two tests call DrawPayouts directly with a record of their
 * own, to control exactly what a draw remembers.
 */
#include <limits>
#include <map>
#include <set>
#include <tuple>

#include "economy/economics/payout_draw.h"
#include "economy/economy_world.h"
#include "support/log_guard.h"

namespace kesto::test {
namespace {

using testing::ElementsAre;

// Three payouts worth 10, 50 and 100, and one context "Chest" with these rules.
SdkSetup WithChest(const std::string& rules) {
  Json chest = {{"payoutContext", "Chest"},
                {"minItemsPerDraw", 1},
                {"maxItemsPerDraw", 1},
                {"includedPayoutItems", {"A", "B", "C"}}};
  // Replaces whole keys, so a rule that names includedPayoutItems swaps the list and does not
  // extend it.
  chest.update(Json::parse(rules));
  Json settings = Json::parse(R"({"payoutContentItems": [
      {"itemName": "A", "itemID": 1, "rewardID": 1, "weight": 1, "minAmount": 4, "maxAmount": 6, "unitValue": 2},
      {"itemName": "B", "itemID": 2, "rewardID": 3, "weight": 3, "minAmount": 5, "maxAmount": 5, "unitValue": 10},
      {"itemName": "C", "itemID": 3, "rewardID": 1, "weight": 0, "minAmount": 1, "maxAmount": 1, "unitValue": 100}]})");
  settings["allPayoutSpecs"] = Json::array({chest});
  SdkSetup setup{.assetPatches = ExampleEconomy()};
  setup.assetPatches["settings/modules/game_economics"] = settings.dump();
  return setup;
}

// The names that so many draws yield, joined.
std::string Draw(int times = 1) {
  // Each payout name here has one letter, so the length of the result is also the number of
  // prizes.
  std::string names;
  while (times-- > 0) {
    for (const PayoutResult& result : Economy().DrawPayout("Chest")) names += result.payoutName;
  }
  return names;
}

Json StoredChest() {
  // The entry for the context used last was added last. It is returned as a copy, because the
  // parsed document ends with this statement.
  return Json::parse(Prefs().GetString("payout_draw_records")).at("allDrawEnteries").back();
}

TEST(Payouts, ScriptedDrawsComeFirstInEveryModeAndShareASlotWhenListedInOrder) {
  for (const int mode : {0, 1, 2}) {
    const auto scripted = [&](const char* list) {
      return WithChest(
          fmt::format(R"({{"drawMode": {}, "drawModeValue": 1, "scriptedPayouts": {}}})", mode, list));
    };
    {
      // The results are those of one pass through the list in which each hit raises the draw
      // number. Here draw 1 matches C, the number becomes 2 and A matches in the same slot.
      SdkWorld world(scripted(R"([{"nthDraw": 1, "payoutName": "C"}, {"nthDraw": 2, "payoutName": "A"}])"));
      EXPECT_EQ(Draw(), "CA");
      EXPECT_EQ(Draw().size(), 1u);
    }
    // Listed the other way round, C is passed over while the number is 1, then A matches. C waits
    // for the next draw, and the restart in between shows that the number is saved.
    SdkWorld world(scripted(R"([{"nthDraw": 2, "payoutName": "C"}, {"nthDraw": 1, "payoutName": "A"}])"));
    EXPECT_EQ(Draw(), "A");
    world.Restart();
    EXPECT_EQ(Draw(), "C");
  }
}

TEST(Payouts, RandomDrawsReachBothEndsOfEveryRange) {
  SdkWorld world(WithChest(R"({"maxItemsPerDraw": 3})"));
  std::set<size_t> counts;
  std::set<std::string> prizes;
  // If the three counts are equally likely, the chance that 100 draws miss a given one is
  // (2/3)^100, so the test does not depend on luck.
  for (int i = 0; i < 100; ++i) {
    const std::vector<PayoutResult> results = Economy().DrawPayout("Chest");
    counts.insert(results.size());
    for (const PayoutResult& result : results)
      prizes.insert(result.payoutName + std::to_string(result.amount));
  }
  EXPECT_THAT(counts, ElementsAre(1, 2, 3));
  // C appears although its weight is 0: these draws do not look at weights.
  EXPECT_THAT(prizes, ElementsAre("A4", "A5", "A6", "B5", "C1"));
  // Drawing reports prizes but credits nothing.
  EXPECT_EQ(Balance(), 0);
}

TEST(Payouts, TheLargestAmountsAreDrawnAndAimedAtLikeAnyOther) {
  World world;
  constexpr int kMost = std::numeric_limits<int>::max();
  // Worth 2,000,000,000 and 1,500,000,000, so the first lies on a target of 2,000,000,000.
  PayoutContentItem onTarget, below, top;
  // In each row the least and the most add up to more than an int can hold, so a midpoint or a
  // range computed in int would overflow.
  const std::tuple<PayoutContentItem*, const char*, int, int> bounds[] = {
      {&onTarget, "On target", 2'000'000'000, 2'000'000'000},
      {&below, "Below", 1'000'000'000, 2'000'000'000},
      {&top, "Top", kMost - 1, kMost}};
  for (const auto& [item, name, least, most] : bounds) {
    item->ItemName = name;
    item->MinAmount = least;
    item->MaxAmount = most;
    item->UnitValue = 1;
  }
  const PayoutsByName payouts = {{"On target", &onTarget}, {"Below", &below}, {"Top", &top}};
  const PayoutSpecification aimed{.PayoutContext = "Wheel",
                                  .MinItemsPerDraw = 1,
                                  .MaxItemsPerDraw = 1,
                                  .IncludedPayoutItems = {"On target", "Below"},
                                  .DrawMode = PayoutDrawMode::TargetedValue,
                                  .DrawModeValue = 2'000'000'000};
  PayoutSpecification plain = aimed;
  plain.IncludedPayoutItems = {"Top"};
  plain.DrawMode = PayoutDrawMode::FullRandom;

  std::set<std::string> drawn;
  std::set<int> amounts;
  for (int i = 0; i < 40; ++i) {
    // A new record each round, so earlier draws cannot shift the target.
    DrawEntry fresh{.payoutContext = "Wheel"};
    for (const PayoutResult& result : DrawPayouts(aimed, payouts, fresh)) drawn.insert(result.payoutName);
    for (const PayoutResult& result : DrawPayouts(plain, payouts, fresh)) amounts.insert(result.amount);
  }
  // Of two payouts the farther one gets no cards, so the nearer must come up all 40 times.
  EXPECT_THAT(drawn, ElementsAre("On target"));
  EXPECT_THAT(amounts, ElementsAre(kMost - 1, kMost));
}

TEST(Payouts, ADeckIsDealtOutAcrossRestartsBeforeItIsRefilled) {
  SdkWorld world(WithChest(R"({"drawMode": "FixedOdds", "drawModeValue": 2})"));
  for (int deck = 0; deck < 3; ++deck) {
    // A deck holds weight times drawModeValue cards of each payout: 1 * 2 A, 3 * 2 B and 0 * 2 C,
    // eight in all. Five are dealt here and three after the restart.
    std::string cards = Draw(5);
    world.Restart();
    EXPECT_EQ(StoredChest().at("deck").size(), 3u);
    cards += Draw(3);
    // The order of dealing is random; just the contents of a full deck are fixed.
    std::ranges::sort(cards);
    EXPECT_EQ(cards, "AABBBBBB");
  }
}

TEST(Payouts, TargetedDrawsBeginWithTheNearestAndSteerTheAverage) {
  SdkWorld world(WithChest(R"({"drawMode": "TargetedValue", "drawModeValue": 40})"));
  // The distances from 40 are 30, 10 and 60. C is farthest and gets 0 cards, A lags 20 behind the
  // nearest and gets 1/20, rounded down to 0, so B is certain.
  EXPECT_EQ(Draw(), "B");
  Draw(199);
  // The average of all 200 draws, the first one included.
  EXPECT_NEAR(StoredChest().at("totalDrawValue").get<int>() / 200.0, 40, 1.5);
}

TEST(Payouts, ATargetedDrawWeighsEachPayoutByItsRankAndItsLagBehindTheNearest) {
  World world;
  // Worth 35 to 39 against a target of 40: ranked from the farthest, they lag 4, 3, 2, 1 and 0 behind the
  // nearest, and so get 0, 1/3, 16/2, 81/1 and 256 cards.
  std::vector<PayoutContentItem> items(5);
  PayoutsByName payouts;
  PayoutSpecification spec{.PayoutContext = "Wheel",
                           .MinItemsPerDraw = 1,
                           .MaxItemsPerDraw = 1,
                           .DrawMode = PayoutDrawMode::TargetedValue,
                           .DrawModeValue = 40};
  for (int i = 0; i < 5; ++i) {
    PayoutContentItem& item = items[i];
    item.ItemName = std::to_string(35 + i);
    item.MinAmount = item.MaxAmount = 35 + i;
    item.UnitValue = 1;
    // The map keeps addresses. They stay valid because the vector has its full size from the start
    // and does not grow.
    payouts[item.ItemName] = &item;
    spec.IncludedPayoutItems.push_back(item.ItemName);
  }

  std::map<std::string, int> drawn;
  for (int i = 0; i < 3450; ++i) {
    DrawEntry fresh{.payoutContext = "Wheel"};  // So that every draw aims at 40 itself.
    for (const PayoutResult& result : DrawPayouts(spec, payouts, fresh)) ++drawn[result.payoutName];
  }
  // 36 earns 1/3 of a card, which integer division turns into none.
  EXPECT_FALSE(drawn.contains("35"));
  EXPECT_FALSE(drawn.contains("36"));
  // The deck has 8 + 81 + 256 = 345 cards, so 3450 draws should give ten times each count. The
  // margins are about three and a half standard deviations.
  EXPECT_NEAR(drawn["37"], 80, 30);
  EXPECT_NEAR(drawn["38"], 810, 90);
  EXPECT_NEAR(drawn["39"], 2560, 90);
}

TEST(Payouts, ASlotWhoseRulesCannotBeFollowedYieldsNothing) {
  // One bad name spoils the slot even beside a valid A, and a scripted payout that is unknown does
  // not fall back to a normal draw. The last case has no error text: a multiplier of 0 makes an
  // empty deck, which is not reported.
  const std::pair<const char*, const char*> cases[] = {
      {R"({"includedPayoutItems": []})", "includes no payouts"},
      {R"({"includedPayoutItems": ["X"]})", "unknown payout \"X\""},
      {R"({"includedPayoutItems": ["A", "X"], "drawMode": 1, "drawModeValue": 1})", "unknown payout \"X\""},
      {R"({"includedPayoutItems": ["A", "X"], "drawMode": 2})", "unknown payout \"X\""},
      {R"({"includedPayoutItems": ["A"], "drawMode": 2})", "two payouts or more"},
      {R"({"scriptedPayouts": [{"nthDraw": 1, "payoutName": "X"}]})", "unknown payout \"X\""},
      {R"({"drawMode": 1, "drawModeValue": 0})", nullptr}};
  for (const auto& [rules, error] : cases) {
    SCOPED_TRACE(rules);
    SdkWorld world(WithChest(rules));
    if (error) test::AllowErrors(error);
    EXPECT_EQ(Draw(), "");
    // A slot that yields nothing does not use up a draw number.
    EXPECT_EQ(StoredChest().at("nthDraw"), 1);
    EXPECT_EQ(world.LogCount(error ? error : "", LogType::Error), error ? 1 : 0);
  }
}

TEST(Payouts, AStoredRecordMayBeOlderThanTheSettings) {
  SdkWorld world(WithChest(R"({"drawMode": "FixedOdds", "drawModeValue": 1, "includedPayoutItems": ["B"]})"));
  // The record lacks the counters, which must then take their defaults, and its deck holds a card
  // the settings no longer know.
  Prefs().SetString("payout_draw_records",
                    R"({"allDrawEnteries":[{"payoutContext":"Chest","deck":["Gone"]}]})");
  // The stored text is read at start, so it takes effect through the restart.
  world.Restart();
  test::AllowErrors("unknown payout \"Gone\"");
  EXPECT_EQ(Draw(), "");
  EXPECT_TRUE(world.Logged("\"Gone\"", LogType::Error));
  // The unknown card was used up by the failed draw, so the deck is empty and is refilled with B.
  EXPECT_EQ(Draw(), "B");

  Prefs().SetString("payout_draw_records", R"({"allDrawEnteries":[]})");
  world.Restart();
  EXPECT_TRUE(Economy().DrawPayout("Unknown").empty());
  const std::vector<PayoutResult> results = Economy().DrawPayout("Chest");
  // The deck had 3 * 1 cards and one is dealt. The value is 5 * 10 = 50, and nthDraw is already
  // the number of the next draw. The unknown context has left no entry.
  EXPECT_EQ(
      Prefs().GetString("payout_draw_records"),
      R"({"allDrawEnteries":[{"payoutContext":"Chest","deck":["B","B"],"totalDrawCount":1,"totalDrawValue":50,"nthDraw":2}]})");

  Economy().PrintDrawEntries("Unknown");
  Economy().PrintResults(results, "Chest");
  for (const char* line : {"= ENTRY =", "DeckCount = 2", "Nth Draw = 1", "Avrg = 50", "1. Draw: B5Doughnut"})
    EXPECT_EQ(world.LogCount(line), 1) << line;
}

}  // namespace
}  // namespace kesto::test
