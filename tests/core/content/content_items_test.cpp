#include <limits>
#include <tuple>

#include <gmock/gmock.h>

#include "core/content/content_item.h"
#include "core/content/content_item_utility.h"
#include "core/content/details.h"
#include "core/data/player_records.h"
#include "support/sdk_world.h"

namespace kesto {
namespace {

using namespace ContentItemUtility;
using enum DetailErrorCode;
using testing::ElementsAre;
using testing::Field;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::ThrowsMessage;

struct SalePriceDetail : PriceDetail {};

DetailErrorCode ErrorOf(const std::string& json) {
  DetailErrorCode code = Unknown;
  const bool valid = FromJson<ContentItemDetailPtr>("{" + json + "}")->IsValid(code);
  EXPECT_EQ(valid, code == None);
  return code;
}

TEST(ContentItem, DetailsAreFoundByExactTypeAndTag) {
  auto item = FromJson<ContentItemPtr>(R"({"itemName": "Sword", "itemID": 12, "itemDetails": [
      {"type": "PriceDetail", "amount": 1}, {"type": "PriceDetail", "itemDetailTag": "gems", "amount": 2}]})");
  item->ItemDetails.insert(item->ItemDetails.begin(), std::make_shared<SalePriceDetail>());

  EXPECT_EQ(item->GetDetail<PriceDetail>()->Amount, 1);
  EXPECT_EQ(item->GetDetail<PriceDetail>("gems")->name, "12-Sword_gems-PriceDetail");
  EXPECT_EQ(item->GetDetail<PriceDetail>("gold"), nullptr);
  EXPECT_EQ(item->GetDetails<PriceDetail>().size(), 2u);

  item->ItemDetails.resize(1);
  EXPECT_TRUE(item->HasDetail<PriceDetail>());
  EXPECT_FALSE(item->HasDetails({typeid(PriceDetail)}));
}

TEST(ContentItem, ACopySharesTagsButNotDetails) {
  const ContentItemPtr original = CreateShopOfferItem(7);
  original->GetDetail<PackageDetail>()->Items = {{3, 4}};
  KestoContentItem copy(*original);
  EXPECT_EQ(ToJson(copy), ToJson(*original));

  copy.ItemTags().push_back("sale");
  copy.GetDetail<PackageDetail>()->Items.clear();
  EXPECT_TRUE(original->HasTags({"sale", "cdt_shopoffer"}));
  EXPECT_EQ(original->GetDetail<PackageDetail>()->Items.size(), 1u);
}

TEST(ContentItem, AnUnknownDetailTypeIsNamed) {
  EXPECT_THAT([] { FromJson<ContentItemPtr>(R"({"itemDetails": [{"type": "Prize"}]})"); },
              ThrowsMessage<JsonError>(HasSubstr("\"Prize\"")));
}

TEST(ContentItemDetail, ValidityNamesTheFault) {
  const std::pair<const char*, DetailErrorCode> cases[] = {
      {R"("type": "AmountDetail")", None},
      {R"("type": "AmountDetail", "minAmount": 10, "maxAmount": 5)", MinBiggerThanMax},
      {R"("type": "AmountDetail", "defaultAmount": 20, "maxAmount": 10)", DefaultBiggerThanMax},
      {R"("type": "AmountDetail", "minAmount": 1)", MinBiggerThanDefault},
      {R"("type": "PriceDetail")", None},
      {R"("type": "PriceDetail", "amount": -1)", InvalidAmount},
      {R"("type": "ShopCategoryDetail", "categoryId": -1)", InvalidShopCategoryId},
      {R"("type": "IconDetail")", MissingIcon},
      {R"("type": "TemplateDetail")", MissingTemplate},
      {R"("type": "UIPanelDetail", "endPercentage": 2)", NoVisibleStates}};
  for (const auto& [json, code] : cases) EXPECT_EQ(ErrorOf(json), code) << json;

  const std::tuple<float, float, DetailErrorCode> spans[] = {{0, 1, None},
                                                             {0.5f, 0.5f, StartBiggerThanEnd},
                                                             {1.5f, 0.3f, StartOverflows},
                                                             {-1, 0.3f, StartUnderflows},
                                                             {-1, 1.2f, EndOverflows},
                                                             {1.5f, -1, EndUnderflows}};
  for (const auto& [start, end, code] : spans) {
    EXPECT_EQ(ErrorOf(fmt::format(R"("type": "UIPanelDetail", "visibleStates": ["MainMenu"], )"
                                  R"("startPercentage": {}, "endPercentage": {})",
                                  start, end)),
              code);
  }
}

TEST(ContentItemDetail, RewardsAndCategoriesAreLookedUpInTheCatalogue) {
  test::SdkWorld world({.assetPatches = {{"settings/modules/game_mod", R"({"contentItems": [
      {"itemID": 901, "itemName": "Cap", "itemTags": ["cdt_inventory"],
       "itemDetails": [{"type": "ShopCategoryDetail", "categoryId": 2}]},
      {"itemID": 902, "itemName": "Hats", "itemTags": ["cdt_shopcategory"],
       "itemDetails": [{"type": "ShopCategoryDetail", "categoryId": 3}]},
      {"itemID": 903, "itemName": "Gem", "itemTags": ["cdt_currency"]}]})"}}});

  const std::pair<std::string, DetailErrorCode> rewards[] = {
      {"Cap", None}, {"Gem", None}, {"Hats", InvalidRewardId}, {"Nothing", InvalidRewardId}};
  for (const auto& [name, code] : rewards) {
    EXPECT_EQ(ErrorOf(R"("type": "RewardDetail", "rewardedItemName": ")" + name + '"'), code) << name;
  }
  const InventoryData owned{{{904}, {903}, {902}, {901}}};
  EXPECT_THAT(owned.GetCategoryItems("2"), ElementsAre(Field(&InventoryEntry::itemID, 901)));
}

TEST(ContentItemUtility, FactoriesNameTheStandardDetailsAfterTheItem) {
  const auto names = [](const ContentItemPtr& item) {
    std::vector<std::string> found;
    for (const auto& detail : item->ItemDetails) found.push_back(detail->name);
    return found;
  };
  EXPECT_THAT(names(CreateShopCategoryItem(3, "Hats")), ElementsAre("3-Hats_notag-IconDetail"));
  EXPECT_THAT(names(CreateCurrencyItem(7)), ElementsAre("7-_notag-AmountDetail", "7-_notag-IconDetail"));
}

TEST(ContentItemUtility, FiltersKeepTheOrderOfTheList) {
  const ContentItemList items = {CreateShopOfferItem(1), CreateCurrencyItem(2), CreateInventoryItem(3)};
  items[0]->ItemTags().push_back(KestoConstants::InventoryItemTag);
  EXPECT_THAT(GetInventoryItems(items), ElementsAre(items[0], items[2]));
  EXPECT_THAT(GetItemsWithDetails(items, {typeid(IconDetail), typeid(AmountDetail)}), ElementsAre(items[1]));
  EXPECT_THAT(GetItemsWithTags(items, {}), IsEmpty());
  EXPECT_EQ(GetItemsWithDetails(items, {}), items);
}

TEST(PayoutContentItem, TheExpectedValueIsTruncatedTowardsZeroAndDoesNotWrap) {
  constexpr int kLeast = std::numeric_limits<int>::min(), kMost = std::numeric_limits<int>::max();
  const std::tuple<int, int, int, int64_t> cases[] = {{1, 4, 3, 7},
                                                      {1, 4, -3, -7},
                                                      {1, 4, 800'000'000, 2'000'000'000},
                                                      {2'000'000'000, 2'000'000'000, 1, 2'000'000'000},
                                                      {kMost, kMost, kMost, int64_t{kMost} * kMost},
                                                      {kLeast, kLeast, kLeast, int64_t{1} << 62},
                                                      {kLeast, kMost, kMost, -1'073'741'823}};
  for (const auto& [least, most, unitValue, expected] : cases) {
    EXPECT_EQ(
        (PayoutContentItem{.MinAmount = least, .MaxAmount = most, .UnitValue = unitValue}.GetExpectedValue()),
        expected);
  }
}

}  // namespace
}  // namespace kesto
