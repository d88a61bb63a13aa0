/*
 * Checks that coins added to the wallet count only once their animation lands, while removed coins
 * count at once. The fixture registers two scenes and loads the first, which builds the coin
 * object the tests use.
 */
#include <climits>

#include <gmock/gmock.h>

#include "engine/storage/preferences.h"
#include "engine/ui/hit_test.h"
#include "game/coins/coin_manager.h"
#include "game/coins/coin_object.h"
#include "support/world.h"

namespace kesto::tow {
namespace {

using testing::ElementsAre;

class Coins : public testing::Test {
 protected:
  static CoinManager& Wallet() { return *Scene().Find<CoinManager>(); }

  test::World world{[] {
    Scene().RegisterScene("First", BuildCoinObject);
    Scene().RegisterScene("Second", [] {});
    Scene().LoadNow(0);
  }};
};

TEST_F(Coins, AdditionsLandAfterTheirAnimationWhateverHappensMeanwhile) {
  EXPECT_THAT(ui::VisibleTexts(), ElementsAre());
  CoinManager::uiAction->Raise(true);
  Wallet().RewardMultiply(25, 2);
  Wallet().AddCoin(110);
  Wallet().AddCoin(7);
  Scene().Load("Second");
  world.Run(0.8);
  EXPECT_THAT(ui::VisibleTexts(), ElementsAre("50"));
  EXPECT_TRUE(Scene().FindByName("Coin Animation"));

  Wallet().RemoveCoin(100);
  world.Step();
  // The 100 leaves at once, even below zero: 50 - 100 = -50. The additions still in the air then
  // bring it to -50 + 110 + 7 = 67.
  EXPECT_THAT(ui::VisibleTexts(), ElementsAre("-50"));
  world.Run(0.15);
  EXPECT_THAT(ui::VisibleTexts(), ElementsAre("67"));
  EXPECT_EQ(Prefs().GetInt("CoinCount"), 67);
  EXPECT_FALSE(Scene().FindByName("Coin Animation"));
}

TEST_F(Coins, ThoseInTheAirLandOnceOnPauseAndOnQuit) {
  Wallet().AddCoin(100);
  world.Play("pause");
  EXPECT_EQ(Prefs().GetInt("CoinCount"), 100);
  world.Play("resume\nwait 2");
  Wallet().AddCoin(20);
  world.Restart();
  // 100 landed on the pause and was not paid again after resuming; the restart lands the other 20.
  EXPECT_EQ(CoinManager::GetCoin(), 120);
}

TEST_F(Coins, AFullWalletDoesNotWrapAround) {
  Wallet().RewardMultiply(INT_MAX, 5);
  EXPECT_EQ(Wallet().coin(), INT_MAX);
}

}  // namespace
}  // namespace kesto::tow
