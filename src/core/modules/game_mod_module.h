#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/modules/module.h"

namespace kesto {

class KestoContentItem;
class RewardContentItem;

// Items are shared between the catalogue and whoever looked them up. Empty for "no such item".
using ContentItemPtr = std::shared_ptr<KestoContentItem>;
using ContentItemList = std::vector<ContentItemPtr>;

// The authored catalogue and the settings of the SDK's screens.
class IGameModSettings : public ModuleSettings {
 public:
  using ContentItemAddition = ListenerList<const ContentItemPtr&>;
  // The new item, and the one it replaced.
  using ContentItemReplacement = ListenerList<const ContentItemPtr&, const ContentItemPtr&>;
  using ContentItemDeletion = ListenerList<const ContentItemList&>;

  ContentItemAddition ContentItemAdded;
  ContentItemReplacement ContentItemReplaced;
  ContentItemDeletion ContentItemsDeleted;

  // Each in catalogue order.
  virtual ContentItemList GetCurrencyItems() const = 0;
  virtual ContentItemList GetInventoryItems() const = 0;
  virtual ContentItemList GetShopCategoryItems() const = 0;
  virtual ContentItemList GetUIPanelItems() const = 0;
  virtual ContentItemList GetUIPopupItems() const = 0;
  virtual ContentItemList GetUITemplateItems() const = 0;
  virtual ContentItemList GetShopOfferItems() const = 0;
  virtual const std::vector<RewardContentItem>& GetRewards() const = 0;

  // Takes the place of the items that have `originalItem`'s id; goes to the end when there are none.
  virtual void AddContentItem(ContentItemPtr newItem, ContentItemPtr originalItem = nullptr) = 0;
  // Removes every item with that item's id.
  virtual void DeleteContentItem(ContentItemPtr item) = 0;

  virtual int GetRetryScreenWaitingSeconds() const = 0;
  virtual int GetRewardMultiplierAfterAdWatch() const = 0;
};

// The catalogue of content items, and the remotely tuned level lists.
class IGameModManager : public IModule, public IConfigurable<IGameModSettings> {
 public:
  static constexpr std::string_view ModuleKey = KeyOf(ModuleKind::GameMod);

  virtual ContentItemPtr GetContentItemById(int itemId) = 0;
  virtual ContentItemList GetContentItemsById(const std::vector<int>& itemIds) = 0;
  virtual ContentItemPtr GetContentItemByName(const std::string& itemName) = 0;
  virtual const RewardContentItem* GetRewardItem(int rewardContentItemID) = 0;

  // Ascending.
  virtual std::vector<int> GetExcludedLevels() = 0;
  virtual std::vector<int> GetLevelSequence() = 0;
};

}  // namespace kesto
