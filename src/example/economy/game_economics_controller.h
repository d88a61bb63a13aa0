#pragma once

#include <string_view>
#include <vector>

#include "example/economy/interfaces.h"

namespace kesto {
class Camera;
}
namespace kesto::ui {
class Canvas;
}

namespace kesto::example {

class KestoShopScreen;

// The templates of one style's screens.
struct ScreenTemplates {
  const char *result, *retry, *shop;

  // Throws std::out_of_range for a value that is no style.
  static const ScreenTemplates& Of(GameEconomicsData::Style style);
};

// The economy add-on: a coin balance, a catalogue of items, and result, retry and shop screens. It stands
// apart from the SDK's economics and UI modules, and outlives scene loads. Its items and screens are there
// once IsInitCompleted. Main thread only.
class GameEconomicsController final : public IGameEconomicsController {
 public:
  static constexpr char kTemplate[] = "KestoGameEconomics/GameEconomicsController";
  // Empty while the add-on is switched off.
  static inline Ref<GameEconomicsController> Instance;

  bool IsInitCompleted() const override { return _initCompleted; }
  bool DevelopmentMode() const { return _developmentMode; }

  void ShowResultScreen(bool success, int currentLevel);
  void ShowRetryScreen(int level, RewardType rewardType);
  void ShowShopScreen();
  // Does nothing when there is none.
  void CloseActiveScreen();

  int GetTotalCoins() const;
  // Both ignore an amount that is not positive.
  void AddCoins(int amount);
  // Takes nothing unless the balance covers it. Answers the balance.
  int RemoveCoins(int amount);
  // RemoveCoins in two steps, for a price whose item comes later: held coins leave the balance at once but
  // stay stored until they are spent, so a crash in between costs the player nothing.
  void HoldCoins(int amount);
  void SpendHeldCoins();
  // The reward for passing a level.
  static int GetLevelCoins(int levelNo);

  // In order of id. An item stays where it is for the whole run.
  std::vector<EconomicsItemData>& GetAllItems() { return _allItems; }
  std::vector<const EconomicsItemData*> GetLockedItems() const { return ItemsWhoseFlagIs(false); }
  std::vector<const EconomicsItemData*> GetUnlockedItems() const { return ItemsWhoseFlagIs(true); }
  // Clears the items' flags, and neither the shop's tiles nor its save file.
  void ClearAllEconomicItems();

  // The shop answers these; see KestoShopScreen.
  int MinMoneyRequiredToBuyItem() const;
  const EconomicsItemData* GetSelectedItem() const;
  const EconomicsItemData* GetItemById(int itemId, ItemRarity itemRarity) const;
  const EconomicsItemData* GetItemByName(std::string_view itemName, ItemRarity itemRarity) const;
  void UseItemById(int itemId, ItemRarity itemRarity);
  const EconomicsItemData* UnlockItemById(int itemId, ItemRarity itemRarity);
  const EconomicsItemData* UnlockItemByName(std::string_view itemName, ItemRarity itemRarity);
  const EconomicsItemData* UnlockRandomItem();

  // The screen shown last, or null. The shop stays it after its own button has closed it.
  IGameEconomicsScreen* ActiveScreen() const { return _activeScreen.Get(); }
  IKestoResultScreen& KestoResultScreen() const { return *_resultScreen; }
  IKestoRetryScreen& KestoRetryScreen() const { return *_retryScreen; }
  IKestoShopScreen& KestoShopScreen() const;
  SceneObject& GameEconomicsParent() const { return *_parent; }
  Camera& GameEconomicsCamera() const { return *_shopCamera; }
  ui::Canvas& EconomicsCanvas() const { return *_canvas; }

 private:
  void OnWake() override;
  void OnStart() override;

  // On the first run, or with `reset`, the balance starts again.
  void SetUp(bool reset = false);
  void LoadItems();
  void CreateScreens();
  Routine WaitUntilAnalyticsManager();
  void StoreCoins(int oldAmount, int newAmount);
  std::vector<const EconomicsItemData*> ItemsWhoseFlagIs(bool unlocked) const;

  Ref<Camera> _shopCamera;
  Ref<IGameEconomicsScreen> _activeScreen;
  Ref<IKestoRetryScreen> _retryScreen;
  Ref<IKestoResultScreen> _resultScreen;
  Ref<example::KestoShopScreen> _shopScreen;
  Ref<SceneObject> _parent;
  Ref<ui::Canvas> _canvas;
  GameEconomicsData _settings;
  bool _initCompleted = false, _developmentMode = false;
  int _heldCoins = 0;
  std::vector<EconomicsItemData> _allItems;
};

// The run's controller. Throws while the add-on is switched off.
inline GameEconomicsController& Economics() { return *GameEconomicsController::Instance; }

}  // namespace kesto::example
