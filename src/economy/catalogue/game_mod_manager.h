#pragma once

#include <string>
#include <string_view>
#include <unordered_map>

#include "core/installers/settings_installer.h"
#include "core/modules/numbered_contexts.h"
#include "economy/catalogue/game_mod_settings.h"

namespace kesto {

// Completes inside Initialize, which throws a ConfigError for a repeated item or reward id.
// Of two items with one name, the first is found by it. Main thread only.
class GameModManager final : public WithNumberedContexts<Module<IGameModManager, GameModSettings>> {
 public:
  ContentItemPtr GetContentItemById(int itemId) override;
  ContentItemList GetContentItemsById(const std::vector<int>& itemIds) override;
  ContentItemPtr GetContentItemByName(const std::string& itemName) override;
  // Valid until the catalogue is edited.
  const RewardContentItem* GetRewardItem(int rewardContentItemID) override;

  std::vector<int> GetExcludedLevels() override;
  std::vector<int> GetLevelSequence() override;

  // Lookups no longer follow the catalogue's edits.
  void Dispose() override;

 private:
  struct Caches {
    std::unordered_map<int, ContentItemPtr> contentItemCacheById;
    std::unordered_map<std::string, ContentItemPtr> contentItemCacheByName;
    std::unordered_map<int, RewardContentItem> rewardsIDCache;
  };

  void OnInitialize() override;
  void RefreshContentItemCaches();
  void OnItemAdded(const ContentItemPtr&) { RefreshContentItemCaches(); }
  void OnItemReplaced(const ContentItemPtr&, const ContentItemPtr&) { RefreshContentItemCaches(); }
  void OnItemsDeleted(const ContentItemList&) { RefreshContentItemCaches(); }

  Caches _caches;
};

using GameModSettingsInstaller = SettingsInstaller<GameModSettings, GameModManager>;

}  // namespace kesto
