#pragma once

#include <string>

#include "ads/ad_world.h"
#include "core/data/game_data.h"
#include "core/data/player_records.h"
#include "core/modules/data_module.h"
#include "core/modules/game_economics_module.h"
#include "economy/screens/screen_parts.h"
#include "economy/templates/screen_templates.h"
#include "engine/storage/assets.h"
#include "engine/storage/files.h"

namespace kesto::test {

// Ids of the example catalogue. An item's offer has the item's id plus 100.
inline constexpr int kCoins = 1, kCap = 10, kPartyHat = 11, kDoughnut = 20, kCoinReward = 1;

inline IGameEconomicsManager& Economy() { return Sdk().GameEconomicsManager(); }
inline InventoryData& Inventory() { return Sdk().DataManager().GetInventory().Data(); }
inline PlayerData& Player() { return Sdk().DataManager().GetPlayerData().Data(); }
inline int Balance() { return Economy().GetAmountInPlayer(kCoins); }
inline void AddCoins(int amount) {
  Economy().Collect(*Sdk().GameModManager().GetRewardItem(kCoinReward), amount);
}

// Patches that give the SDK the example's catalogue and payouts.
inline std::map<std::string, std::string> ExampleEconomy() {
  std::map<std::string, std::string> patches;
  for (const std::string asset : {"settings/modules/game_mod", "settings/modules/game_economics"})
    patches[asset] = ReadFile(ExecutableDir() / "assets/example" / (asset + ".json")).value();
  return patches;
}

// The example's economy with its ads loaded, and a canvas to put screens on.
class ScreenWorld : public AdWorld {
 public:
  explicit ScreenWorld(const Json& remote = Json::object()) : AdWorld(remote, ExampleEconomy()) {
    RunUntilLoaded();
    canvas = ui::CreateCanvas("Screens");
  }

  template <class Screen>
  Screen& Place(const char* templateName) {
    return RequirePart<Screen>(Scene().Instantiate(templateName, canvas.Get()));
  }

  Ref<SceneObject> canvas;
};

}  // namespace kesto::test
