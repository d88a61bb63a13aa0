#pragma once

#include <vector>

#include "core/content/content_item.h"
#include "core/modules/game_mod_module.h"

namespace kesto {

// The authored catalogue. Item ids and reward ids are unique; item names should be.
class GameModSettings final : public IGameModSettings {
 public:
  // In authored order. The module's lookups follow only the edits made with the operations below.
  ContentItemList ContentItems;

  ContentItemList GetCurrencyItems() const override;
  ContentItemList GetInventoryItems() const override;
  ContentItemList GetShopCategoryItems() const override;
  ContentItemList GetUIPanelItems() const override;
  ContentItemList GetUIPopupItems() const override;
  ContentItemList GetUITemplateItems() const override;
  ContentItemList GetShopOfferItems() const override;
  const std::vector<RewardContentItem>& GetRewards() const override { return _rewards; }
  void SetRewards(std::vector<RewardContentItem> rewards) { _rewards = std::move(rewards); }

  void AddContentItem(ContentItemPtr newItem, ContentItemPtr originalItem = nullptr) override;
  void DeleteContentItem(ContentItemPtr item) override;

  int GetRetryScreenWaitingSeconds() const override { return _retryScreenWaitingSeconds; }
  void SetRetryScreenWaitingSeconds(int seconds) { _retryScreenWaitingSeconds = seconds; }
  int GetRewardMultiplierAfterAdWatch() const override { return _rewardMultiplierAfterAdWatch; }
  void SetRewardMultiplierAfterAdWatch(int multiplier) { _rewardMultiplierAfterAdWatch = multiplier; }
  int GetAskAppReviewInHours() const { return _askAppReviewInHours; }
  void SetAskAppReviewInHours(int hours) { _askAppReviewInHours = hours; }

  // An id is never handed out twice, even after its item has been deleted.
  int GetNextItemID();
  // Each takes the next id. None adds its item to the catalogue.
  ContentItemPtr CreateShopCategoryItem();
  ContentItemPtr CreateShopOfferItem();
  ContentItemPtr CreateInventoryItem();
  ContentItemPtr CreateCurrencyItem();
  ContentItemPtr CreateUIPanelItem();
  ContentItemPtr CreateUITemplateItem();
  ContentItemPtr CreateUIPopupItem();

  void Describe(Fields& fields);

 private:
  int _lastItemId = -1;
  std::vector<RewardContentItem> _rewards;
  int _retryScreenWaitingSeconds = 5, _rewardMultiplierAfterAdWatch = 2, _askAppReviewInHours = 72;
};

}  // namespace kesto
