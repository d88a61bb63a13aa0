/*
 * Runs the economy add-on: its settings, items, screens and coins. Waking loads the settings and
 * makes a canvas that outlives scene changes; starting grants the first coins, loads the items,
 * builds the screens and then announces that it is ready. Coins live in the preferences, with held
 * ones still counted in the stored number but not in the visible total. Item operations are passed
 * on to the shop screen, and whichever screen was shown last is the one that gets closed.
 */
#include "example/economy/game_economics_controller.h"

#include <algorithm>
#include <cmath>

#include "core/modules/analytics_module.h"
#include "core/util/saturating.h"
#include "engine/render/camera.h"
#include "engine/scene/scene_graph.h"
#include "engine/storage/assets.h"
#include "engine/storage/preferences.h"
#include "engine/ui/builders.h"
#include "example/economy/reporting.h"
#include "example/economy/screens/kesto_shop_screen.h"

namespace kesto::example {
namespace {

constexpr char kSetupKey[] = "kesto-game-economics-setup-key";
constexpr char kCoinsKey[] = "kesto-game-economics-module-coin-amount";
constexpr int kStartingCoins = 100;
// Out of every game's sight, for the shop's 3D preview.
constexpr Vec3 kFarAway{0, 30000, -30000};

}  // namespace

// The references stay valid because both sets are static. A number that matches no enumerator ends
// in the exception instead of a silent default.
const ScreenTemplates& ScreenTemplates::Of(GameEconomicsData::Style style) {
  static constexpr ScreenTemplates kHyperCasual{
      "KestoGameEconomics/HyperCasualUIPrefabs/KestoLevelCompletedScreenHC",
      "KestoGameEconomics/HyperCasualUIPrefabs/KestoLevelFailedScreenHC",
      "KestoGameEconomics/HyperCasualUIPrefabs/KestoShopScreenHC"};
  static constexpr ScreenTemplates kRealistic{
      "KestoGameEconomics/RealisticUIPrefabs/KestoLevelCompletedScreenRealistic",
      "KestoGameEconomics/RealisticUIPrefabs/KestoLevelFailedScreenRealistic",
      "KestoGameEconomics/RealisticUIPrefabs/KestoShopScreenRealistic"};
  if (style == GameEconomicsData::Style::HyperCasual) return kHyperCasual;
  if (style == GameEconomicsData::Style::Realistic) return kRealistic;
  throw std::out_of_range("SelectedStyle is out of range: " + std::to_string(static_cast<int>(style)));
}

void GameEconomicsController::OnWake() {
  // A later instance leaves here, before it can load the settings or create a second canvas.
  if (!KeepFirstInstance(Instance, *this)) return;
  LoadAsset(GameEconomicsData::kAsset, _settings);

  _parent = Scene().Create("KestoGameEconomics").SetPosition(kFarAway);
  SceneObject& canvas = ui::CreateCanvas("GameEconomicsCanvas", _settings.GameEconomicsCanvasOrder);
  canvas.SetParent(_parent.Get(), false);
  _canvas = canvas.Get<ui::Canvas>();
  // The canvas is a child of this object and is kept along with it. The controller sits on an
  // object of its own, which needs its own call.
  _parent->KeepAcrossScenes();
  Object().KeepAcrossScenes();
}

void GameEconomicsController::OnStart() {
  SetUp();
  LoadItems();
  CreateScreens();
  _developmentMode = _settings.DevelopmentMode;
  // Set before the event, so that a listener who asks for the state already gets true. It comes
  // after the screens because callers that wait for it go straight to the shop.
  _initCompleted = true;
  InitCompleted.Raise();
  StartRoutine(WaitUntilAnalyticsManager());
}

void GameEconomicsController::SetUp(bool reset) {
  // The key records that the starting coins were granted, so later runs keep the player's balance.
  // A reset skips the test and sets the visible total to 100 again.
  if (!reset && Prefs().Has(kSetupKey)) return;
  Prefs().SetInt(kSetupKey, 1);
  StoreCoins(0, kStartingCoins);
}

void GameEconomicsController::LoadItems() {
  for (const std::string& asset : ListAssets(EconomicsItemData::kFolder)) {
    _allItems.push_back(LoadAsset<EconomicsItemData>(asset));
  }
  // Ids repeat across rarities, so items with equal ids keep their loading order. Within one
  // rarity the ids then ascend.
  std::ranges::stable_sort(_allItems, {}, &EconomicsItemData::ItemId);
}

void GameEconomicsController::CreateScreens() {
  const ScreenTemplates& templates = ScreenTemplates::Of(_settings.SelectedStyle);
  SceneObject* canvas = &_canvas->Object();
  _resultScreen = Scene().Instantiate(templates.result, canvas).Get<IKestoResultScreen>();
  _resultScreen->Init();
  _retryScreen = Scene().Instantiate(templates.retry, canvas).Get<IKestoRetryScreen>();
  _retryScreen->Init();
  _shopScreen = Scene().Instantiate(templates.shop, canvas).Get<example::KestoShopScreen>();
  _shopCamera = _shopScreen->PreviewCamera;
  _shopScreen->Init();
}

// Runs beside the rest, so a slow analytics service does not hold up the start. The event goes out
// once, when tracking is ready.
Routine GameEconomicsController::WaitUntilAnalyticsManager() {
  const IAnalyticsManager& analytics = Sdk().AnalyticsManager();
  co_await Until([&] { return analytics.IsReadyToTrack(); });
  SendAnalyticsEvent({"GEM_Game_Economics_Initialized"});
}

void GameEconomicsController::ShowResultScreen(bool success, int currentLevel) {
  _resultScreen->Setup(success, currentLevel, currentLevel);
  _activeScreen = _resultScreen;
}

void GameEconomicsController::ShowRetryScreen(int level, RewardType rewardType) {
  _retryScreen->Setup(level, rewardType);
  _activeScreen = _retryScreen;
}

void GameEconomicsController::ShowShopScreen() {
  _shopScreen->Setup();
  _activeScreen = _shopScreen;
  SendAnalyticsEvent({"GEM_Shop_Screen_Opened"});
}

void GameEconomicsController::CloseActiveScreen() {
  // Forgotten first, so that a listener of the closing can show the next one.
  if (const auto screen = std::exchange(_activeScreen, nullptr)) screen->CloseScreen();
}

IKestoShopScreen& GameEconomicsController::KestoShopScreen() const { return *_shopScreen; }

// The stored number includes held coins. With 100 stored, holding 30 leaves 100 in the preferences
// and shows 70; spending them then writes 70. As the hold itself is not stored, quitting in
// between gives the coins back.
int GameEconomicsController::GetTotalCoins() const {
  return Prefs().GetInt(kCoinsKey, kStartingCoins) - _heldCoins;
}

void GameEconomicsController::AddCoins(int amount) {
  // Zero and negative amounts are ignored without raising the event. The sum stops at the largest
  // int instead of wrapping round.
  if (const int coins = GetTotalCoins(); amount > 0) StoreCoins(coins, SaturatingAdd(coins, amount));
}

// When the amount is not positive or exceeds the visible total, nothing is taken, and the caller
// sees that as an unchanged total.
int GameEconomicsController::RemoveCoins(int amount) {
  if (const int coins = GetTotalCoins(); amount > 0 && coins >= amount) StoreCoins(coins, coins - amount);
  return GetTotalCoins();
}

void GameEconomicsController::HoldCoins(int amount) {
  const int coins = GetTotalCoins();
  if (amount <= 0 || coins < amount) return;
  // Must come after the total is read and before StoreCoins, which adds the held amount back. In
  // the other order the stored number would drop at once.
  _heldCoins += amount;
  StoreCoins(coins, coins - amount);
}

void GameEconomicsController::SpendHeldCoins() {
  // The total has to be read while the coins are still held. The visible total stays the same, so
  // no event is raised.
  Prefs().SetInt(kCoinsKey, GetTotalCoins());
  _heldCoins = 0;
}

// Takes visible totals, adds the held coins for storage and tells listeners the visible change.
void GameEconomicsController::StoreCoins(int oldAmount, int newAmount) {
  Prefs().SetInt(kCoinsKey, SaturatingAdd(newAmount, _heldCoins));
  TotalCoinsChanged.Raise(oldAmount, newAmount);
}

int GameEconomicsController::GetLevelCoins(int levelNo) {
  constexpr float kBasePayout = 100, kIncreasePerLevel = 1.01f;
  constexpr int kStep = 5, kLastIncrease = 200;
  // Level 1 has no increase, and levels below it count as level 1. Above 200 the payout stays at
  // the value for 199 increases.
  const auto increases = static_cast<float>(std::clamp(levelNo, 1, kLastIncrease) - 1);
  // Rounds to the nearest multiple of 5. Level 3 works out at 102.01 and pays 100, level 4 at
  // 103.03 and pays 105, and level 200 at about 724.4 and pays 725.
  return kStep *
         static_cast<int>(std::nearbyint(std::pow(kIncreasePerLevel, increases) * kBasePayout / kStep));
}

// The pointers lead into _allItems, so they hold just as long as it is neither resized nor sorted.
// LoadItems does both, before the screens exist.
std::vector<const EconomicsItemData*> GameEconomicsController::ItemsWhoseFlagIs(bool unlocked) const {
  std::vector<const EconomicsItemData*> found;
  for (const EconomicsItemData& item : _allItems) {
    if (item.UnLocked == unlocked) found.push_back(&item);
  }
  return found;
}

// Changes the flags in memory alone; nothing is stored and no event is raised here.
void GameEconomicsController::ClearAllEconomicItems() {
  for (EconomicsItemData& item : _allItems) item.UnLocked = false;
}

// This and the item calls below go through the shop screen, which CreateScreens makes, so callers
// must wait until the start has completed, as WeaponHolder does.
int GameEconomicsController::MinMoneyRequiredToBuyItem() const {
  return _shopScreen->MinMoneyRequiredToBuyItem();
}

const EconomicsItemData* GameEconomicsController::GetSelectedItem() const {
  return _shopScreen->GetSelectedItem();
}

const EconomicsItemData* GameEconomicsController::GetItemById(int itemId, ItemRarity itemRarity) const {
  return _shopScreen->GetItemById(itemId, itemRarity);
}

const EconomicsItemData* GameEconomicsController::GetItemByName(std::string_view itemName,
                                                                ItemRarity itemRarity) const {
  return _shopScreen->GetItemByName(itemName, itemRarity);
}

void GameEconomicsController::UseItemById(int itemId, ItemRarity itemRarity) {
  _shopScreen->UseItemById(itemId, itemRarity);
}

const EconomicsItemData* GameEconomicsController::UnlockItemById(int itemId, ItemRarity itemRarity) {
  return _shopScreen->UnlockItemById(itemId, itemRarity);
}

const EconomicsItemData* GameEconomicsController::UnlockItemByName(std::string_view itemName,
                                                                   ItemRarity itemRarity) {
  return _shopScreen->UnlockItemByName(itemName, itemRarity);
}

const EconomicsItemData* GameEconomicsController::UnlockRandomItem() {
  return _shopScreen->UnlockRandomItem();
}

}  // namespace kesto::example
