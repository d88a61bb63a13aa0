#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/modules/module.h"

namespace kesto {

class IGameModSettings;
class KestoContentItem;
class RewardContentItem;

// Items are shared between the catalogue and whoever looked them up. Empty for "no such item".
using ContentItemPtr = std::shared_ptr<KestoContentItem>;
using ContentItemList = std::vector<ContentItemPtr>;

// The catalogue of content items, and the remotely tuned level lists.
class IGameModManager : public IModule, public IConfigurable<IGameModSettings> {
 public:
  virtual ContentItemPtr GetContentItemById(int itemId) = 0;
  virtual ContentItemList GetContentItemsById(const std::vector<int>& itemIds) = 0;
  virtual ContentItemPtr GetContentItemByName(const std::string& itemName) = 0;
  virtual const RewardContentItem* GetRewardItem(int rewardContentItemID) = 0;

  // Ascending.
  virtual std::vector<int> GetExcludedLevels() = 0;
  virtual std::vector<int> GetLevelSequence() = 0;
};

}  // namespace kesto
