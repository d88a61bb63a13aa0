#include "core/data/data_manager.h"

#include <climits>

#include <gmock/gmock.h>

#include "core/data/game_data.h"
#include "core/data/player_records.h"
#include "core/data/tracking_data.h"
#include "core/modules/ad_module.h"
#include "support/log_guard.h"
#include "support/sdk_world.h"

namespace kesto {
namespace {

using test::SdkWorld;
using testing::ElementsAre;
using testing::Field;
using testing::HasSubstr;

constexpr char kMissing[] = "ERROR: Data does not exist", kLoaded[] = "INFO: Data Loaded Succesfully";

IDataManager& Data() { return Sdk().DataManager(); }

TEST(DataManager, AFirstRunStoresTheDefaults) {
  SdkWorld world;
  const std::pair<const char*, const char*> stored[] = {
      {"player_data", R"({"bestScore":0,"currentLevel":1,"mmr":5.0,"isSoundOn":true,"isVibrationOn":true})"},
      {"public_account_data", R"({"playerName":"default player","countryCode":"UK","collectData":true})"},
      {"private_account_data", R"({"email":""})"},
      {"currency_data", R"({"currencies":[{"currencyID":1,"amount":0}]})"},
      {"inventory_data", R"({"inventory":[]})"},
      {"tracking_data",
       R"({"_sessionCountAllTime":0,"_interstitialCountForCurrentDay":0,"_interstitialCountForCurrentSession":0,)"
       R"("_sessionStartTime":-1,"_sessionEndTime":-1,"_lastFocusGainedTime":-1,"_lastFocusLostTime":-1,)"
       R"("_sessionLength":0,"_sessionID":0,"_lastActiveDay":0,"_lastInterstitialImpressionTime":0,)"
       R"("_visible":false,"_iapRevenue":0.0})"},
      {"advertisement_data",
       R"({"rewardedPriority":-1,"interstitialPriority":-1,"bannerPriority":-1,"lastRewardedNetwork":"",)"
       R"("lastInterstitialNetwork":"","lastBannerNetwork":"","lastRewardedPrice":-1,)"
       R"("lastInterstitialPrice":-1,"lastBannerPrice":-1,"rewardedImpressionCount":0,)"
       R"("interstitialImpressionCount":0,"bannerImpressionCount":0,"lastRewardedRequestStatus":true,)"
       R"("lastInterstitialRequestStatus":true,"lastBannerRequestStatus":true})"}};
  for (const auto& [key, text] : stored) EXPECT_EQ(Prefs().GetString(key), text);
  EXPECT_EQ(world.LogCount(kMissing), 7);
  EXPECT_EQ(world.LogCount(kLoaded), 7);
}

// The module alone, so that no other one acts on its flags.
class DataManagerAlone : public testing::Test {
 protected:
  DataManager& Start() {
    world.ClearLog();
    auto settings = std::make_shared<DataSettings>();
    settings->ModuleInitializationStep = &step;
    manager.emplace().Initialize(settings);
    return *manager;
  }

  test::World world;
  SDKInitializationStep step;
  std::optional<DataManager> manager;
};

TEST_F(DataManagerAlone, ALaterRunLoadsWhatWasSaved) {
  EXPECT_TRUE(Start().IsCurrencyNeedsInitialization());
  EXPECT_TRUE(manager->IsInventoryNeedsInitialization());
  manager->GetInventory().Data().AddItem(4, 2);
  manager->GetInventory().Data().SetItemActive(4, true);
  manager->GetInventory().SaveData();
  world.Restart();

  EXPECT_EQ(Start().GetInventory().Data().GetItemByID(4).amount, 2);
  EXPECT_EQ(Prefs().GetString("inventory_data"),
            R"({"inventory":[{"itemID":4,"amount":2,"category":"","active":true}]})");
  EXPECT_EQ(world.LogCount(kLoaded), 7);
  EXPECT_FALSE(manager->IsCurrencyNeedsInitialization());
  EXPECT_FALSE(manager->IsInventoryNeedsInitialization());
}

TEST_F(DataManagerAlone, ADamagedRecordIsKeptAsideAndCostsNoOtherOne) {
  test::AllowErrors("The stored value \"currency_data\" is damaged");
  for (const char* damaged : {"{\"currencies\":[{\"curr", "[]", "null", "", R"({"currencies":3})"}) {
    Prefs().DeleteAll();
    Start().GetPlayerData().Data().bestScore = 70;
    manager->GetPlayerData().SaveData();
    Prefs().SetString("currency_data", damaged);

    EXPECT_EQ(Start().GetCurrency().Data().currencies.size(), 1u) << damaged;
    EXPECT_EQ(Prefs().GetString("currency_data.corrupt", "absent"), damaged);
    EXPECT_EQ(manager->GetPlayerData().Data().bestScore, 70);
    EXPECT_TRUE(manager->IsCurrencyNeedsInitialization());
    EXPECT_FALSE(manager->IsInventoryNeedsInitialization());
    EXPECT_THAT(world.Errors(), ElementsAre(HasSubstr("currency_data")));
  }
}

TEST_F(DataManagerAlone, AHardResetDeletesEverythingButLeavesHoldersTheirRecord) {
  GameData<PlayerData>& held = Start().GetPlayerData();
  held.Data().currentLevel = 9;
  held.SaveData();
  Prefs().SetInt("Level", 9);
  manager->HardReset();
  EXPECT_FALSE(Prefs().Has("Level"));
  EXPECT_EQ(manager->GetPlayerData().Data().currentLevel, 1);
  EXPECT_EQ(held.Data().currentLevel, 9);
}

TEST(DataManager, CountsADismissedInterstitialAndSavesAtTheNextTrigger) {
  SdkWorld world;
  world.RunUntilStarted();
  const auto storedCount = [] {
    return LoadRecord<TrackingData>("tracking_data")->InterstitialCountForCurrentSession();
  };
  Sdk().AdManager().CallbackInterstitialAdDismissed("Default", "unit");
  EXPECT_EQ(Data().GetTracking().Data().InterstitialCountForCurrentSession(), 1);
  EXPECT_EQ(storedCount(), 0);
  Sdk().AdManager().CallbackInterstitialAdTriggered("Default", "unit");
  EXPECT_EQ(storedCount(), 1);
}

TEST(GameData, ALoadTellsTheResultFirstAndARepublishTheDataFirst) {
  test::World world;
  GameData<PrivateAccountData> record("account");
  std::vector<std::string> heard;
  record.SubscribeDataLoadedListener([&](PrivateAccountData& data) { heard.push_back(data.email); });
  record.SubscribeResultCallbackListener(
      [&](std::type_index, bool, const std::string& text) { heard.push_back(text); });

  record.RequestData();
  EXPECT_FALSE(record.HasData());
  Prefs().SetString("account", R"({"email":"stored"})");
  record.ResetData();
  record.WaitingForResponse = true;
  record.RequestData();
  record.ResetData();
  record.RequestData();
  record.Data().email = "changed";
  record.RequestData();

  EXPECT_THAT(heard, ElementsAre(kMissing, kLoaded, "stored", "changed", "data is already up to date"));
  EXPECT_EQ(record.LastUpdate(), Time().UnixMs());
}

TEST(PlayerRecords, SumsMayGoNegativeButNeverWrap) {
  CurrencyData wallet;
  wallet.AddCurrency(2, -5);
  EXPECT_EQ(wallet.GetCurrencyByID(2).amount, -5);
  wallet.AddCurrency(2, INT_MIN);
  EXPECT_THAT(wallet.currencies, ElementsAre(Field(&CurrencyEntry::amount, INT_MIN)));

  InventoryData items;
  items.AddItem(1, INT_MAX);
  items.AddItem(1, 1);
  EXPECT_EQ(items.GetItemByID(1).amount, INT_MAX);
}

TEST(PlayerRecords, TheRatingStaysWithinItsBounds) {
  PlayerData top(0, 1, true, true, 99), bottom(0, 1, true, true, 6);
  for (int i = 0; i < 3; ++i) {
    top.IncreaseMMR();
    bottom.ReduceMMR();
  }
  EXPECT_EQ(top.mmr, 100);
  EXPECT_EQ(bottom.mmr, 5);
}

}  // namespace
}  // namespace kesto
