/*
 * Plays the customization screen through scripted taps and checks the wallet, the stored
 * preferences, the log and the cells on show. A pick takes its price at the tap, flashes through
 * the cells for a few seconds and then settles on a car, so many checks depend on how long the
 * script has waited since the tap.
 */
#include <gmock/gmock.h>

#include "../shop/store_world.h"
#include "engine/ui/hit_test.h"
#include "game/cars/car_catalogue.h"
#include "game/coins/coin_manager.h"
#include "game/customization/customizable_panel.h"
#include "game/customization/customization_manager.h"
#include "game/customization/customization_spawner.h"
#include "game/shop/shop_ui_manager.h"
#include "game/shop/tab.h"
#include "support/log_guard.h"

namespace kesto::tow {
namespace {

using Stored = std::map<std::string, int>;

// Waiting for the button's text keeps a later tap from coming before the screen is up.
constexpr const char* kOpen = "tap-object \"Customize\"\nwait-text \"Pick a car\"\n";
constexpr const char* kPick = "tap-text \"Pick a car\"\n";

// The screen logs a refused pick, and each pick it stores, as errors.
void AllowRefusedPicks() { test::AllowErrors("WWAAAIIIIT!"); }
void AllowStoredPicks() {
  test::AllowErrors("Saved id : ");
  test::AllowErrors(" saved!!!!!!!!! ");
}

// Opens the screen during construction, so a test starts with the grid in place. A test that must
// change something beforehand uses StoreWorld and plays kOpen itself.
struct OpenScreen : test::StoreWorld {
  explicit OpenScreen(Stored stored) : StoreWorld(std::move(stored), true) { Play(kOpen); }
};

CustomizationPanelController& Grid() { return *Scene().Find<CustomizationPanelController>(); }
const DataAssets::Car& Skin(int id) { return DataAssets::CarObject::Get().allSkins.at(id); }

TEST(Customization, APickFlashesOncePerCellAndItsPriceGrowsByHalfTheBase) {
  AllowRefusedPicks();
  AllowStoredPicks();
  OpenScreen world({{"CoinCount", 2000}, {"CarID", 3}});
  EXPECT_FALSE(Scene().FindByName("Shop")) << "the game's panels are still up";
  EXPECT_FALSE(Scene().FindByTag("PuzzleCanvas"));
  // The stored car, 3, is already owned and is left out, which leaves eight to pick from.
  ASSERT_EQ(Grid().identites.size(), 8u);

  world.Play(kPick);
  EXPECT_EQ(CoinManager::GetCoin(), 1700);
  EXPECT_TRUE(ui::IsTextVisible("450"));
  // Three seconds in, the first pick is still flashing, so this tap is refused although 1700 coins
  // would cover the price of 450. The list keeps its eight entries until the pick settles.
  world.Play(std::string("wait 3\n") + kPick);
  EXPECT_TRUE(world.Logged("WWAAAIIIIT!!!!!!!!!!!!!!!!!!!1700 450 True", LogType::Error));
  EXPECT_EQ(Grid().identites.size(), 8u);

  world.Run(0.6);
  const int picked = Prefs().GetInt("CarID");
  EXPECT_EQ(Grid().identites.size(), 7u);
  for (const auto& cell : Grid().cells) EXPECT_EQ(cell->panelImage->color == ui::kGreen, cell->ID == picked);
  EXPECT_TRUE(ui::IsTextVisible(Skin(picked).name));
  // The default of -1 tells a missing key from a stored id of 0.
  EXPECT_EQ(Prefs().GetInt("id" + std::to_string(picked), -1), picked);

  // The first pick has settled, so this one is accepted: 1700 - 450 = 1250, and the next price is
  // 450 + 150 = 600.
  world.Play(kPick);
  EXPECT_EQ(CoinManager::GetCoin(), 1250);
  EXPECT_TRUE(ui::IsTextVisible("600"));
}

TEST(Customization, EveryOtherCarIsPickedOnceAndTheLastCellLast) {
  AllowStoredPicks();
  OpenScreen world({{"CoinCount", 10'000}, {"CarID", 3}});
  std::vector<int> picked;
  for (int pick = 0; pick < 8; ++pick) {
    // Four seconds outlast the flashing, so no tap in this loop is refused.
    world.Play(std::string(kPick) + "wait 4");
    picked.push_back(Prefs().GetInt("CarID"));
  }
  EXPECT_THAT(picked, testing::UnorderedElementsAre(0, 1, 2, 4, 5, 6, 7, 8));
  EXPECT_EQ(picked.back(), 8);

  world.Play(kPick);
  // Eight prices from 300 to 1350 in steps of 150 add up to 6600. The ninth tap, with nothing left
  // to pick, costs nothing.
  EXPECT_EQ(CoinManager::GetCoin(), 10'000 - 6600);
  EXPECT_FALSE(Scene().Find<CustomizablePanel>()->buyRandomButton->interactable);
}

TEST(Customization, NeitherAPickWithoutTheCoinsNorTheVideoChangesTheWallet) {
  AllowRefusedPicks();
  // One coin short of the first price, 300.
  OpenScreen world(Stored{{"CoinCount", 299}});
  world.Play(std::string(kPick) + "tap-text \"+ 150\"\nwait 5");
  EXPECT_TRUE(world.Logged("WWAAAIIIIT!!!!!!!!!!!!!!!!!!!299 300 False", LogType::Error));
  EXPECT_TRUE(world.Logged("WATCH REWARDED VIDEO", LogType::Warning));
  EXPECT_EQ(CoinManager::GetCoin(), 299);
  EXPECT_EQ(Prefs().GetInt("CarID"), 0);
}

TEST(Customization, LeavingDuringAPickKeepsTheCarAndTheNewPrice) {
  for (const bool quits : {false, true}) {
    OpenScreen world(Stored{{"CoinCount", 300}});
    world.Play(kPick);
    // Either way out comes straight after the tap, before the pick has settled.
    quits ? world.Relaunch() : world.Play("tap-object \"CloseCustomization\"\nwait-text \"Level 3\"");

    const int picked = Prefs().GetInt("CarID");
    EXPECT_NE(picked, 0);
    EXPECT_EQ(CoinManager::GetCoin(), 0);
    // The price factor grows by 0.5 a pick, so the next price is 300 * 1.5 = 450.
    EXPECT_EQ(Prefs().GetFloat("Mult"), 1.5f);
    EXPECT_EQ(DataAssets::CarObject::Get().CurrentSkin, &Skin(picked));
    world.Play("tap-object \"Shop\"\nwait-text \"Unlock random\"");
    // The shop must agree with the car chosen here, since both show the same selection.
    EXPECT_EQ(Scene().Find<ShopUIManager>()->currentTab->currentButton->id, picked);
  }
}

TEST(Customization, TheTabsSlideBetweenThePickAndAllCars) {
  OpenScreen world({});
  world.Play("tap-text \"All cars\"\nwait 1.1");
  EXPECT_FALSE(ui::IsTextVisible("?"));
  EXPECT_FALSE(ui::IsTextVisible("Pick a car"));
  world.Play("tap-text \"Lucky pick\"\nwait 1.1");
  EXPECT_TRUE(ui::TapPointOfText("Pick a car"));
  EXPECT_THAT(world.Errors(), testing::IsEmpty());
}

TEST(Customization, WithOnePageThereAreNoTabsOrDots) {
  test::StoreWorld world({}, true);
  // The page count has to be set before the screen opens. The manager is still inactive then, so
  // the search must include inactive objects.
  Scene().Find<CustomizationManager>(Search::IncludeInactive)->CountOfSubPanels = 1;
  world.Play(kOpen);
  EXPECT_FALSE(Scene().FindByName("Tile"));
  EXPECT_FALSE(Scene().FindByName("Dot"));
  EXPECT_THAT(world.Errors(), testing::IsEmpty());
}

TEST(Customization, TheModelStandsUprightAndTurnsTwentyDegreesASecond) {
  OpenScreen world({});
  const SceneObject& car = *Scene().Find<CustomizationSpawner>()->character->FindChild(Skin(0).name);
  const Vec3 before = car.Forward();
  world.Run(3);
  // Three seconds at 20 degrees each make 60. The arc cosine gives the angle without its sign, so
  // the direction of the turn is not checked.
  EXPECT_NEAR(glm::degrees(std::acos(glm::dot(before, car.Forward()))), 60, 1);
  EXPECT_NEAR(car.Up().y, 1, 1e-3);
  EXPECT_NEAR(car.WorldScale().x, 1, 1e-3);
}

}  // namespace
}  // namespace kesto::tow
