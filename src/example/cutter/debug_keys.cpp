/*
 * Binds keys to one-off calls into the economy and UI modules so that their operations can be
 * tried while the game runs. A constant table pairs key names with actions, and the handler walks
 * it on each call, running the action of any key that has just gone down. The item lookups drop
 * their return values, so what they do shows up elsewhere, if at all.
 */
#include "example/cutter/debug_keys.h"

#include <algorithm>

#include "core/host/sdk.h"
#include "core/modules/game_economics_module.h"
#include "core/modules/ui_module.h"
#include "engine/base/log.h"
#include "engine/input/input.h"
#include "example/economy/game_economics_controller.h"

namespace kesto::example {
namespace {

// One draw returns a range of results, so the logged counts need not add up to 1000. The full list
// is kept because PrintResults wants it as well.
void TestPayouts() {
  constexpr char kContext[] = "Daily Spin";
  IGameEconomicsManager& economics = Sdk().GameEconomicsManager();
  std::vector<PayoutResult> results;
  std::vector<std::string> names;  // In order of first appearance.
  for (int draw = 0; draw < 1000; ++draw) {
    for (const PayoutResult& result : economics.DrawPayout(kContext)) {
      results.push_back(result);
      if (std::ranges::find(names, result.payoutName) == names.end()) names.push_back(result.payoutName);
    }
  }
  for (const std::string& name : names) {
    Log::Info("We Draw {} {} Times", name, std::ranges::count(results, name, &PayoutResult::payoutName));
  }
  economics.PrintResults(results, kContext);
}

// Lambdas without captures convert to plain function pointers, which is what lets this table be
// constexpr. An action that captured something would not compile here.
constexpr std::pair<const char*, void (*)()> kKeys[] = {
    {"Keypad 0", [] { Economics().GetSelectedItem(); }},
    {"Keypad 1", [] { Economics().GetItemById(2, ItemRarity::Common); }},
    {"Keypad 3", [] { Economics().UseItemById(1, ItemRarity::Rare); }},
    {"Keypad 4", [] { Economics().UnlockItemById(0, ItemRarity::Rare); }},
    {"Keypad 5", [] { Economics().UnlockRandomItem(); }},
    {"Keypad 6", [] { Economics().GetLockedItems(); }},
    {"Keypad 7", [] { Economics().GetUnlockedItems(); }},
    {"Keypad 8", [] { Economics().GetItemByName("Common Axe", ItemRarity::Common); }},
    {"Keypad 9", [] { Economics().UnlockItemByName("Rare Sword2", ItemRarity::Rare); }},
    {"R", [] { Sdk().UIManager().ShowResultScreen(50, 25, 1, true, true, false, -1); }},
    {"T", [] { Sdk().UIManager().OpenPopupPageByName("DefaultPopup", nullptr); }},
    {"A", TestPayouts},
};

}  // namespace

void HandleDebugKeys() {
  for (const auto& [key, action] : kKeys) {
    if (Input().KeyWentDown(key)) action();
  }
}

}  // namespace kesto::example
