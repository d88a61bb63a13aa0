/*
 * Checks how the catalogue finds items, how it follows edits to its settings and how ids are
 * handed out. The catalogue tests fill the settings and then initialize the manager with them,
 * which refuses repeated ids; later edits go through the settings, not the manager. The level
 * lists are read from a whole SDK with remote values. The UI configuration is a list of its own,
 * with a stricter rule for replacing.
 */
#include <gmock/gmock.h>

#include "core/content/kesto_content_item.h"
#include "economy/catalogue/game_mod_manager.h"
#include "economy/ui/global_ui_configurations.h"
#include "engine/base/errors.h"
#include "support/log_guard.h"
#include "support/sdk_world.h"

namespace kesto::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

ContentItemPtr Item(int id, std::string name) {
  auto item = std::make_shared<KestoContentItem>();
  item->ItemID = id;
  item->ItemName = std::move(name);
  return item;
}

std::vector<std::string> Names(const ContentItemList& items) {
  std::vector<std::string> names;
  for (const ContentItemPtr& item : items) names.push_back(item->ItemName);
  return names;
}

class Catalogue : public testing::Test {
 protected:
  World world;
  std::shared_ptr<GameModSettings> settings = std::make_shared<GameModSettings>();
  GameModManager catalogue;
};

TEST_F(Catalogue, FindsItemsAndRewardsAndPrefersTheFirstOfAName) {
  FromJson(R"({"contentItems": [{"itemID": 3, "itemName": "Gem", "itemTags": ["cdt_currency"]},
                                {"itemID": 7, "itemName": "Hat"}, {"itemID": 12, "itemName": "Gem"}],
               "rewards": [{"itemID": 3, "itemName": "Pile of gems"}]})",
           *settings);
  test::AllowErrors("has a duplicate name with");
  catalogue.Initialize(settings);

  // A repeated name is only logged, and the item that came first keeps it.
  EXPECT_THAT(world.Errors(), ElementsAre("(12) Gem has a duplicate name with (3) Gem"));
  EXPECT_EQ(catalogue.GetContentItemByName("Gem")->ItemID, 3);
  // The order asked for is kept, 99 is passed over, and 7 comes twice because it was asked for
  // twice.
  EXPECT_THAT(Names(catalogue.GetContentItemsById({7, 99, 12, 7})), ElementsAre("Hat", "Gem", "Hat"));
  // Rewards are looked up apart from the items: 3 is a gem there and a pile of gems here.
  EXPECT_EQ(catalogue.GetRewardItem(3)->ItemName, "Pile of gems");
  EXPECT_EQ(catalogue.GetRewardItem(7), nullptr);
  EXPECT_EQ(catalogue.GetContentItemByName("gem"), nullptr);
  EXPECT_EQ(settings->GetCurrencyItems().size(), 1u);
}

TEST_F(Catalogue, ARepeatedIdStopsItFromCompleting) {
  for (const char* authored : {R"({"contentItems": [{"itemID": 4, "itemName": "A"}, {"itemID": 4}]})",
                               R"({"rewards": [{"itemID": 4}, {"itemID": 4}]})"}) {
    GameModManager refused;
    settings = std::make_shared<GameModSettings>();
    FromJson(authored, *settings);
    EXPECT_THAT([&] { refused.Initialize(settings); },
                testing::ThrowsMessage<ConfigError>(testing::HasSubstr("id 4")));
    // The exception leaves the manager requested but not completed.
    EXPECT_TRUE(refused.IsInitRequested());
    EXPECT_FALSE(refused.IsInitCompleted());
  }
}

TEST_F(Catalogue, LookupsFollowEveryEditUntilItIsDisposed) {
  settings->ContentItems = {Item(1, "A"), Item(2, "B"), Item(3, "C")};
  catalogue.Initialize(settings);

  // The second argument names by its id the item to replace, and the new one takes its place in
  // the list. Where no item has that id, as with 99 below, the new one goes to the end.
  settings->AddContentItem(Item(9, "New B"), Item(2, ""));
  EXPECT_EQ(catalogue.GetContentItemByName("B"), nullptr);
  EXPECT_NE(catalogue.GetContentItemById(9), nullptr);
  settings->AddContentItem(Item(4, "D"), Item(99, ""));
  settings->AddContentItem(Item(5, "E"));
  EXPECT_NE(catalogue.GetContentItemById(5), nullptr);
  settings->DeleteContentItem(Item(3, ""));
  EXPECT_EQ(catalogue.GetContentItemById(3), nullptr);
  EXPECT_THAT(Names(settings->ContentItems), ElementsAre("A", "New B", "D", "E"));

  catalogue.Dispose();
  settings->DeleteContentItem(Item(1, ""));
  // After Dispose() edits to the settings no longer arrive, so the deleted item is still found.
  EXPECT_NE(catalogue.GetContentItemById(1), nullptr);
}

TEST_F(Catalogue, IdsGoOnFromTheHighestAndAreNeverReused) {
  EXPECT_EQ(GameModSettings().GetNextItemID(), 0);
  settings->ContentItems = {Item(10, "A"), Item(3, "B")};
  EXPECT_EQ(settings->CreateCurrencyItem()->ItemID, 11);
  settings->DeleteContentItem(Item(10, ""));
  // Neither 10, now deleted, nor 11 is given out again.
  EXPECT_EQ(settings->CreateShopOfferItem()->ItemID, 12);
  FromJson(R"({"lastItemId": 1})", *settings);
  EXPECT_EQ(settings->GetNextItemID(), 2);
}

TEST(LevelLists, AreParsedFromRemoteTextsUnlessThoseAreSwitchedOff) {
  SdkWorld world({.remoteValues = R"({"excludedLevels": " 5, 3,x,,3", "levelSequence": " 5, 3,x,,3"})"});
  world.RunUntilPlayable();
  IGameModManager& catalogue = Sdk().GameModManager();
  // Spaces are trimmed, x and the empty part are skipped, and repeats stay. The exclusions come
  // out sorted, while the sequence keeps its order.
  EXPECT_THAT(catalogue.GetExcludedLevels(), ElementsAre(3, 3, 5));
  EXPECT_THAT(catalogue.GetLevelSequence(), ElementsAre(5, 3, 3));
  Sdk().KestoGlobalConfig().abTestingEnabled = false;
  EXPECT_THAT(catalogue.GetLevelSequence(), IsEmpty());
}

TEST(GlobalUIConfigurations, AReplacementTakesTheLastPlaceOfItsIdAndNeedsOne) {
  GlobalUIConfigurations config;
  config.UIContentItems = {Item(1, "Old"), Item(2, "B"), Item(1, "Old too"), Item(3, "C")};
  EXPECT_EQ(config.GetContentItemById(1)->ItemName, "Old");
  config.AddContentItem(Item(1, "New"), Item(1, ""));
  EXPECT_THROW(config.AddContentItem(Item(8, "Lost"), Item(9, "")), std::out_of_range);
  // Both items with id 1 are gone, and New stands where the later one was. The failed call for id
  // 9 has not added its item.
  EXPECT_THAT(Names(config.UIContentItems), ElementsAre("B", "New", "C"));
  config.DeleteContentItem(Item(2, ""));
  EXPECT_THAT(Names(config.GetContentItemsById({3, 2, 1})), ElementsAre("C", "New"));
}

}  // namespace
}  // namespace kesto::test
