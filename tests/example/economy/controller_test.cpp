/*
 * Tests the economy add-on's controller and its widgets: when it starts, how the coin balance
 * changes and persists, what a level pays, and how the badge, the rewarded button and picture
 * sizing behave. The tests with an ExampleWorld have a working controller behind Economics() and
 * Coins(), and a new player there holds 100 coins, on which the expected balances build. One test
 * uses an SdkWorld to see the add-on switched off, and the sizing test needs no more than a plain
 * World.
 */
#include "engine/storage/preferences.h"
#include "example/economy/looks/templates.h"
#include "example/economy/widgets/canvas_extention.h"
#include "example/economy/widgets/kesto_rewarded_button.h"
#include "example/example_world.h"
#include "support/log_guard.h"

namespace kesto::example {
namespace {

using namespace test;
using testing::ElementsAre;
using testing::IsEmpty;

TEST(EconomyAddOn, IsOffOutsideTheExampleAndItsWidgetsSaySo) {
  // The expected errors are announced before the world is built, so that they are allowed from the
  // first frame on.
  test::AllowErrors("[GEM] Game economics is not enabled");
  test::AllowErrors("[Kesto_Rewarded_Button] ");
  SdkWorld world;
  EXPECT_TRUE(world.Logged("[Kesto Game Economics] not enabled"));
  EXPECT_FALSE(GameEconomicsController::Instance);

  SceneObject& canvas = ui::CreateCanvas("Game");
  AddCoinCounter(canvas);
  AddShopButton(canvas);
  // One widget sits on a real button and fails for want of the economics module. The next is put
  // on the bare canvas and fails for want of a button. Two frames later the first has removed
  // itself and its Ref tests false.
  const Ref<KestoRewardedButton> rewarded = ui::AddButton(canvas, "Ad").Object().Add<KestoRewardedButton>();
  canvas.Add<KestoRewardedButton>();
  world.Step(2);
  EXPECT_FALSE(rewarded);
  const std::string off = "[GEM] Game economics is not enabled";
  EXPECT_THAT(
      world.Errors(),
      ElementsAre(
          off, off,
          "[Kesto_Rewarded_Button] Game economics module is not initialized. Destroying myself 3...2..1.",
          "[Kesto_Rewarded_Button] Add a button component to this object. Destroying myself 3...2..1."));
}

TEST(EconomyAddOn, StartsOnceAndOutlivesTheScene) {
  ExampleWorld world;
  const Ref<GameEconomicsController> first = Economics();
  // The second scene brings a controller of its own, so this covers both the survival of the first
  // and the removal of the duplicate.
  Scene().RegisterScene("Other", [] { Scene().Instantiate(GameEconomicsController::kTemplate); });
  Scene().Load("Other");
  world.Step(3);

  EXPECT_THAT(Scene().FindAll<GameEconomicsController>(), ElementsAre(first.Get()));
  Economics().ShowShopScreen();
  EXPECT_TRUE(ui::IsTextVisible("Unlock random"));
  EXPECT_EQ(world.LogCount("eventId:GEM_Game_Economics_Initialized"), 1);
  EXPECT_THAT(world.Errors(), IsEmpty());
}

TEST(EconomyAddOn, AnUnknownStyleStopsItsStart) {
  test::AllowErrors("SelectedStyle is out of range");
  ExampleWorld world({.addOn = {{"SelectedStyle", 2}}});
  EXPECT_FALSE(Economics().IsInitCompleted());
  EXPECT_TRUE(world.Logged("SelectedStyle is out of range"));
}

TEST(EconomyAddOn, TheBalanceChangesOnlyByWhatItCanAndIsKept) {
  ExampleWorld world;
  EventLog changes;
  Economics().TotalCoinsChanged.Add(&changes, changes.Note("coins"));
  // Zero and negative amounts are ignored without an event, so only the 20 counts: 100 becomes
  // 120. Removing 121 from 120 is refused outright and not cut down to what is there.
  for (const int amount : {0, -5, 20}) Economics().AddCoins(amount);
  for (const int amount : {0, -5, 121}) EXPECT_EQ(Economics().RemoveCoins(amount), 120);
  EXPECT_EQ(Economics().RemoveCoins(120), 0);
  Economics().AddCoins(7);
  // 7 + INT32_MAX does not fit an int. The balance stops at 2147483647 and does not wrap to a
  // negative number.
  Economics().AddCoins(INT32_MAX);
  EXPECT_THAT(changes.Take(), ElementsAre("coins 100 120", "coins 120 0", "coins 0 7", "coins 7 2147483647"));
  EXPECT_TRUE(ui::IsTextVisible("2147483647"));

  world.Restart();
  EXPECT_EQ(Prefs().GetInt("kesto-game-economics-module-coin-amount"), INT32_MAX);
  // Without the setup key the next start counts as the first one and gives 100 coins again,
  // although a stored amount was there.
  Prefs().Delete("kesto-game-economics-setup-key");
  world.Restart();
  EXPECT_EQ(Coins(), 100);
}

TEST(EconomyAddOn, LevelCoinsGrowInStepsOfFiveUpToLevel200) {
  // Levels below the table pay like level 1, so -3 gives 100, and levels beyond 200 pay like level
  // 200, so 250 gives 725.
  const std::pair<int, int> cases[] = {{-3, 100}, {1, 100},   {5, 105},   {10, 110},  {20, 120},
                                       {50, 165}, {100, 270}, {150, 440}, {200, 725}, {250, 725}};
  for (const auto& [level, coins] : cases)
    EXPECT_EQ(GameEconomicsController::GetLevelCoins(level), coins) << level;
}

TEST(EconomyWidgets, TheShopBadgePlaysWhileTheCheapestUnlockIsAffordable) {
  ExampleWorld world;
  // AddCoins ignores amounts that are not positive, so this can only raise the balance. The calls
  // below must ask for growing numbers: 749, 750, 1999, 2000.
  const auto badgeWith = [&](int coins) {
    Economics().AddCoins(coins - Coins());
    world.Step(2);
    return Scene().FindByName("Badge") != nullptr;
  };
  EXPECT_FALSE(badgeWith(749));
  EXPECT_TRUE(badgeWith(750));
  // With the eight common items unlocked, the cheapest unlock left costs 2000 and no longer 750.
  for (int id = 0; id < 8; ++id) Economics().UnlockItemById(id, ItemRarity::Common);
  EXPECT_FALSE(badgeWith(1999));
  EXPECT_TRUE(badgeWith(2000));
}

TEST(EconomyWidgets, TheRewardedButtonWaitsForAnAd) {
  ExampleWorld world({.assetPatches = {{"services/mediation", R"({"fills": false})"}}});
  Economics().ShowShopScreen();
  world.Step();
  const KestoRewardedButton& widget = *Scene().Find<KestoRewardedButton>();
  EXPECT_FALSE(widget.rewardedButton->interactable);
  EXPECT_TRUE(widget.loadingToggle->IsOn());

  world.Play("ad-network fill");
  ASSERT_TRUE(world.RunUntil([&] { return widget.rewardedButton->interactable; }));
  EXPECT_FALSE(widget.loadingToggle->IsOn());
  // The network stops filling before the loaded ad is used up, so no other takes its place and the
  // button stays disabled.
  world.Play("ad-network no-fill\ntap-object RewardedButton\nwatch-ad");
  EXPECT_FALSE(widget.rewardedButton->interactable);
}

TEST(EconomyWidgets, SizeToParentKeepsThePicturesProportions) {
  // The picture is 200 by 100, a ratio of 2 to 1. In 400 by 400 the width limits it, giving 400 by
  // 200. A margin of 0.5 halves 400 by 100 to 200 by 50, where the height limits it to 100 by 50.
  // A turn of 270 degrees swaps the sides to 100 by 400, giving 100 by 50.
  const struct {
    Vec2 bounds;
    float turn, margin;
    Vec2 size;
  } cases[] = {
      {{400, 400}, 0, 0, {400, 200}}, {{400, 100}, 0, 0.5f, {100, 50}}, {{400, 100}, 270, 0, {100, 50}}};
  World world;
  SceneObject& canvas = ui::CreateCanvas("Game");
  for (const auto& [bounds, turn, margin, size] : cases) {
    ui::Image& image = ui::AddImage(canvas, std::make_shared<Texture>(Bitmap(200, 100, kWhite)), bounds);
    image.Object().SetLocalEuler({0, 0, turn});
    EXPECT_EQ(CanvasExtention::SizeToParent(image, margin), size);
  }
  // A panel has no picture to take proportions from, and the result is a zero size.
  EXPECT_EQ(CanvasExtention::SizeToParent(ui::AddPanel(canvas, kWhite)), Vec2(0));
}

}  // namespace
}  // namespace kesto::example
