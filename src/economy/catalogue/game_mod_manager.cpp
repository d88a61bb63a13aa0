/*
 * Answers lookups in the content catalogue from hash maps, and reads two level lists from remote
 * configuration. The maps are built from the settings during initialization and rebuilt in full
 * whenever the settings raise one of their three edit events, so no lookup has to scan the
 * catalogue. The level lists are not cached: each call reads the remote text again.
 */
#include "economy/catalogue/game_mod_manager.h"

#include <algorithm>

#include "core/content/kesto_content_item.h"
#include "core/host/sdk.h"
#include "core/modules/ab_testing_module.h"
#include "economy/catalogue/content_item_lists.h"
#include "engine/base/errors.h"
#include "engine/base/log.h"
#include "engine/base/text.h"

namespace kesto {
namespace {

// The numbers of a comma-separated remote text. Pieces that are no number are skipped.
std::vector<int> RemoteLevelList(std::string_view key) {
  std::vector<int> levels;
  // With A/B testing switched off the list is empty and the testing module is not asked.
  if (!Sdk().KestoGlobalConfig().abTestingEnabled) return levels;
  for (const std::string& piece : Split(Sdk().ABTestingManager().GetString(key), ',')) {
    if (const auto level = ParseInt(piece)) levels.push_back(*level);
  }
  return levels;
}

}  // namespace

void GameModManager::OnInitialize() {
  // Comes before the subscriptions, so a catalogue that throws here leaves no listener behind and
  // the module not completed.
  RefreshContentItemCaches();
  Settings().ContentItemAdded.Add(this, &GameModManager::OnItemAdded);
  Settings().ContentItemReplaced.Add(this, &GameModManager::OnItemReplaced);
  Settings().ContentItemsDeleted.Add(this, &GameModManager::OnItemsDeleted);
  Complete();
}

void GameModManager::Dispose() {
  // The listeners are added just before completion, so without it there is nothing to remove.
  if (!IsInitCompleted()) return;
  Settings().ContentItemAdded.Remove(this, &GameModManager::OnItemAdded);
  Settings().ContentItemReplaced.Remove(this, &GameModManager::OnItemReplaced);
  Settings().ContentItemsDeleted.Remove(this, &GameModManager::OnItemsDeleted);
}

void GameModManager::RefreshContentItemCaches() {
  // Built aside and moved in at the end. If a repeated id throws halfway, the lookups keep their
  // previous content.
  Caches caches;
  for (const ContentItemPtr& item : Settings().ContentItems) {
    if (!caches.contentItemCacheById.emplace(item->ItemID, item).second) {
      throw ConfigError(fmt::format("The content catalogue has two items with the id {}", item->ItemID));
    }
    // emplace does not overwrite, so the second item of a name stays reachable by its id only.
    // That is logged, whereas a repeated id throws.
    const auto [first, isNew] = caches.contentItemCacheByName.emplace(item->ItemName, item);
    if (!isNew) Log::Error("{} has a duplicate name with {}", item->ToString(), first->second->ToString());
  }
  // Rewards have a map of their own, so a reward may carry the same id as an item.
  for (const RewardContentItem& reward : Settings().GetRewards()) {
    if (!caches.rewardsIDCache.emplace(reward.ItemID, reward).second) {
      throw ConfigError(fmt::format("The content catalogue has two rewards with the id {}", reward.ItemID));
    }
  }
  // This replaces the stored rewards, which ends the life of the pointers that GetRewardItem has
  // handed out.
  _caches = std::move(caches);
}

ContentItemPtr GameModManager::GetContentItemById(int itemId) {
  const auto found = _caches.contentItemCacheById.find(itemId);
  return found == _caches.contentItemCacheById.end() ? nullptr : found->second;
}

ContentItemList GameModManager::GetContentItemsById(const std::vector<int>& itemIds) {
  // The result follows the order of `itemIds`, repeats included. An unknown id leaves no gap, so
  // positions in the two lists need not agree.
  return FindItems(itemIds, [this](int id) { return GetContentItemById(id); });
}

ContentItemPtr GameModManager::GetContentItemByName(const std::string& itemName) {
  const auto found = _caches.contentItemCacheByName.find(itemName);
  return found == _caches.contentItemCacheByName.end() ? nullptr : found->second;
}

const RewardContentItem* GameModManager::GetRewardItem(int rewardContentItemID) {
  const auto found = _caches.rewardsIDCache.find(rewardContentItemID);
  return found == _caches.rewardsIDCache.end() ? nullptr : &found->second;
}

std::vector<int> GameModManager::GetExcludedLevels() {
  std::vector<int> levels = RemoteLevelList("excludedLevels");
  // Sorting does not remove repeats: "7,3,7" gives 3, 7, 7.
  std::ranges::sort(levels);
  return levels;
}

// Left in the order of the remote text, because here the order is the content: "3,1,2" stays 3, 1,
// 2.
std::vector<int> GameModManager::GetLevelSequence() { return RemoteLevelList("levelSequence"); }

}  // namespace kesto
