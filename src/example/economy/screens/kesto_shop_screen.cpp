/*
 * Builds the tiles, restores the save and runs purchases. Init makes a page for each rarity, marks
 * the saved unlocks and leaves the screen hidden. A purchase holds the price, moves a highlight
 * over locked tiles in TravelThenUnlock and lands in FinishPurchase, which pausing, quitting and
 * closing also call to complete it early. Bought and given items both pass through Unlock, which
 * puts them in use through Use. _buyInProgress holds the rarity paid for and ties the steps of a
 * purchase together.
 */
#include "example/economy/screens/kesto_shop_screen.h"

#include <algorithm>
#include <limits>

#include "engine/base/enum_names.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "example/economy/game_economics_controller.h"
#include "example/economy/reporting.h"
#include "example/economy/save/kesto_shop_saver.h"

namespace kesto::example {
namespace {

// The member pointer lets one search serve both ids and names. The rarity must match as well, so
// equal ids in different rarities stay distinct.
template <class Field, class Key>
EconomicsItemData* FindItem(Field EconomicsItemData::*field, const Key& key, ItemRarity rarity) {
  for (EconomicsItemData& item : Economics().GetAllItems()) {
    if (item.*field == key && item.ItemRarity == rarity) return &item;
  }
  Log::Error("[Kesto Game Economics] There is no {} item \"{}\"", EnumName(rarity), key);
  return nullptr;
}

// Every tile was made from an item.
EconomicsItemData& ItemOf(const KestoShopItem& tile) {
  return *FindItem(&EconomicsItemData::ItemId, tile.ItemId, tile.ItemRarity);
}

void MarkUnlocked(KestoShopItem& tile) {
  tile.OnUnlocked();
  ItemOf(tile).UnLocked = true;
}

int LockedCount(ItemRarity rarity) {
  return static_cast<int>(
      std::ranges::count(Economics().GetLockedItems(), rarity, &EconomicsItemData::ItemRarity));
}

EventData ItemEvent(const char* name, const KestoShopItem& tile, AnalyticsSource source) {
  return {name,
          "source",
          std::string(EnumName(source)),
          "item_id",
          std::to_string(tile.ItemId),
          "item_name",
          tile.ItemName(),
          "category",
          std::string(EnumName(tile.ItemRarity))};
}

void WarnNothingLeft(ItemRarity rarity) {
  Log::Warning("[Kesto Game Economics] There is no {} item left to unlock", EnumName(rarity));
}

}  // namespace

void KestoShopScreen::Init() {
  // A change of the total can make the price affordable or not, so the button follows it.
  Economics().TotalCoinsChanged.Add(this, [this](int, int) { RefreshBuyButton(); });
  for (const ItemRarity rarity : kRarities) BuildCategory(rarity);
  // Needs the tiles from BuildCategory, since it looks for the item in use among them. The unlocks
  // it loads are marked on the tiles next.
  LoadSave();
  for (const ItemRarity rarity : kRarities) {
    for (const int id : _unlockedShopItems[rarity]) {
      if (KestoShopItem* tile = FindTile(id, rarity)) MarkUnlocked(*tile);
    }
  }
  RefreshBuyButton();
  if (_inUseItem) Use(*_inUseItem, AnalyticsSource::Shop);
  Object().SetActive(false);
}

void KestoShopScreen::BuildCategory(ItemRarity rarity) {
  std::vector<const EconomicsItemData*> items;
  for (const EconomicsItemData& item : Economics().GetAllItems()) {
    if (item.ItemRarity == rarity) items.push_back(&item);
  }
  const Category& category = itemCategories[rarity];
  if (items.empty()) {
    // Destroyed at once, because Init goes on to LoadSave, where OpenTab tests which toggles still
    // exist.
    category.toggle->Object().DestroyNow();
    category.page->Object().DestroyNow();
    return;
  }
  category.toggle->ValueChanged.Add(this, [this, rarity](bool on) { OnTabChanged(rarity, on); });
  category.page->Create(_tiles[rarity], items);
}

void KestoShopScreen::LoadSave() {
  const std::optional<ShopSave> save = KestoShopSaver::LoadUnlockedShopItems();
  if (save) {
    _unlockedShopItems = save->UnlockedShopItems;
    _inUseItem = FindTile(save->InUseItemId, save->InUseItemRarity);
  }
  OpenTab(save ? save->InUseItemRarity : ItemRarity::Common);
}

// Or, when that rarity has no items, the first tab that there is.
void KestoShopScreen::OpenTab(ItemRarity rarity) {
  Ref<ui::Toggle> tab = itemCategories[rarity].toggle;
  for (const Category& category : itemCategories.values) {
    // Switching the tabs off first makes the final SetOn(true) a real change, even for the tab
    // that was already on. OnTabChanged ignores the ones going off.
    if (category.toggle) category.toggle->SetOn(false);
    if (!tab) tab = category.toggle;
  }
  if (tab) tab->SetOn(true);
}

void KestoShopScreen::OnTabChanged(ItemRarity rarity, bool on) {
  if (!on) return;
  _activePageRarity = rarity;
  if (!_inUseItem) preview.ShowFlat(itemCategories[rarity].previewSprite);
  RefreshBuyButton();
}

void KestoShopScreen::RefreshBuyButton() {
  const int price = kPrices[_activePageRarity];
  buyButtonPriceText->SetText(std::to_string(price));
  rewardedButtonPriceText->SetText(std::to_string(kRewardedCoins));
  // For a price of 2000, a total of 1999 leaves the button unusable and 2000 enables it, provided
  // that the rarity has a locked item and no purchase is running.
  buyButton->interactable =
      !_buyInProgress && LockedCount(_activePageRarity) > 0 && Economics().GetTotalCoins() >= price;
}

void KestoShopScreen::SetUsable(bool usable) {
  for (const auto& button : buttons) button->interactable = usable;
  for (const Category& category : itemCategories.values) {
    if (category.toggle) category.toggle->interactable = usable;
  }
  // Comes last, because the loop above would otherwise override the buy button's own conditions if
  // it is among `buttons`.
  RefreshBuyButton();
}

void KestoShopScreen::Setup() {
  if (Economics().GetAllItems().empty()) {
    return Log::Error("[Kesto Game Economics] There no shop items created");
  }
  Object().SetActive(true);
  OnScreenOpened.Raise();
}

void KestoShopScreen::OnEnable() {
  // Read again at each showing, which also brings back the tab of the item in use.
  LoadSave();
  if (_inUseItem) preview.Show(ItemOf(*_inUseItem));
}

void KestoShopScreen::OnStart() {
  buyButton->Clicked.Add(this, &KestoShopScreen::BuyRandomItem);
  closeButton->Clicked.Add(this, &KestoShopScreen::CloseScreen);
  for (const auto& tiles : _tiles.values) {
    for (const auto& tile : tiles) {
      if (ItemOf(*tile).UnLocked && !tile->InUse()) MakeSelectable(*tile);
    }
  }
}

void KestoShopScreen::OnAppPause(bool paused) {
  if (paused) FinishPurchase();
}

void KestoShopScreen::CloseScreen() {
  // Completed before the preview is cleared, since the item that a purchase lands on is shown
  // there.
  FinishPurchase();
  preview.Remove3DObject();
  Object().SetActive(false);
  OnScreenClosed.Raise();
}

KestoShopItem* KestoShopScreen::FindTile(int itemId, ItemRarity rarity) const {
  // Looking up the item first writes the error line for an unknown id. An item without a tile
  // gives null with no line.
  if (!GetItemById(itemId, rarity)) return nullptr;
  const auto& tiles = _tiles[rarity];
  const auto found = std::ranges::find(tiles, itemId, [](const auto& tile) { return tile->ItemId; });
  return found == tiles.end() ? nullptr : found->Get();
}

void KestoShopScreen::MakeSelectable(KestoShopItem& tile) {
  // Without this, a second call for the same tile would add a second action, and one tap would run
  // Use twice.
  tile.RemoveButtonAction();
  tile.SetButtonAction({this, [this, &tile] { Use(tile, AnalyticsSource::Shop); }});
}

void KestoShopScreen::Select(KestoShopItem& tile) {
  for (const auto& other : _tiles[_activePageRarity]) other->OnDeselect();
  tile.OnSelect();
}

void KestoShopScreen::Use(KestoShopItem& tile, AnalyticsSource source) {
  // Also on a page's first unlock: an item left marked in use elsewhere could never be tapped again.
  if (_inUseItem) {
    _inUseItem->OnUnUse();
    MakeSelectable(*_inUseItem);
  }
  Select(tile);
  _inUseItem = tile;
  tile.OnUse();
  preview.Show(ItemOf(tile));
  SelectedItemChanged.Raise(ItemOf(tile));
  KestoShopSaver::SaveNewShopItem(tile.ItemId, tile.ItemRarity, false);
  // Must follow the MakeSelectable above, which may have been for this same tile, as when Init
  // calls Use on the saved item.
  tile.RemoveButtonAction();
  SendAnalyticsEvent(ItemEvent("GEM_Item_Selected", tile, source));
}

bool KestoShopScreen::Unlock(KestoShopItem& tile, AnalyticsSource source) {
  // Stored before it is shown, so that a bought item whose price goes back is not had for nothing meanwhile.
  const bool stored = KestoShopSaver::SaveNewShopItem(tile.ItemId, tile.ItemRarity, true);
  if (!stored && source == AnalyticsSource::Shop) return false;
  MarkUnlocked(tile);
  Use(tile, AnalyticsSource::Shop);
  MakeSelectable(tile);
  // Takes the tile out of later draws, as EligibleTiles goes by this list.
  _unlockedShopItems[tile.ItemRarity].push_back(tile.ItemId);
  NewItemUnlocked.Raise(ItemOf(tile));
  EventData event = ItemEvent("GEM_Item_Unlocked", tile, source);
  // The rarity's list price, even for an item given for nothing; the event's source tells the two
  // apart.
  event.insert(event.end(), {"cost", std::to_string(kPrices[tile.ItemRarity])});
  SendAnalyticsEvent(event);
  return stored;
}

void KestoShopScreen::BuyRandomItem() {
  if (EligibleTiles(_activePageRarity).empty()) return WarnNothingLeft(_activePageRarity);
  // Fixes the rarity for the whole purchase: the travel, the unlock and a possible refund go by
  // this value and not by the page on show.
  _buyInProgress = _activePageRarity;
  Economics().HoldCoins(kPrices[_activePageRarity]);
  SetUsable(false);
  StartRoutine(TravelThenUnlock());
}

Routine KestoShopScreen::TravelThenUnlock() {
  // With the defaults, six highlights of 0.2 seconds each pass before it lands, about 1.2 seconds.
  // The count is taken anew at each step, since the game may unlock items meanwhile; with one item
  // left there is nothing to travel over and it lands at once.
  for (int left = itemCountToTravel; left > 0 && LockedCount(*_buyInProgress) > 1; --left) {
    Draw(*_buyInProgress);
    co_await Seconds(waitingTime);
  }
  FinishPurchase();
}

void KestoShopScreen::FinishPurchase() {
  // Makes the call harmless when nothing is being bought, which pausing, quitting and closing rely
  // on.
  if (!_buyInProgress) return;
  StopAllRoutines();
  // Emptied before the unlock, so that a repeated call returns at once and the refresh in
  // SetUsable no longer sees a purchase running.
  const ItemRarity rarity = *std::exchange(_buyInProgress, std::nullopt);
  Economics().SpendHeldCoins();
  // Nothing left, because the game unlocked the rest while the highlight travelled, or an unlock that the
  // next run would not find: the price goes back.
  KestoShopItem* tile = Draw(rarity);
  if (!tile || !Unlock(*tile, AnalyticsSource::Shop)) Economics().AddCoins(kPrices[rarity]);
  SetUsable(true);
}

// Those not yet unlocked; the one drawn last only if there is no other.
std::vector<KestoShopItem*> KestoShopScreen::EligibleTiles(ItemRarity rarity) const {
  std::vector<KestoShopItem*> eligible;
  for (const auto& tile : _tiles[rarity]) {
    if (std::ranges::count(_unlockedShopItems[rarity], tile->ItemId) == 0) eligible.push_back(tile.Get());
  }
  // With three locked tiles, one of them drawn last, two remain to choose from, so the highlight
  // moves at every step. A single tile is kept, or the last item could never be won.
  if (eligible.size() > 1) std::erase(eligible, _previouslySelectedItem.Get());
  return eligible;
}

// Moves the highlight to an eligible tile. Null when there is none.
KestoShopItem* KestoShopScreen::Draw(ItemRarity rarity) {
  const std::vector<KestoShopItem*> eligible = EligibleTiles(rarity);
  if (eligible.empty()) {
    WarnNothingLeft(rarity);
    return nullptr;
  }
  _previouslySelectedItem = eligible[Rng().Range(0, static_cast<int>(eligible.size()))];
  Select(*_previouslySelectedItem);
  return _previouslySelectedItem.Get();
}

void KestoShopScreen::OnRewardedButtonClicked() {
  Log::Info("Shop screen: Rewarded ad show..");
  SetGameState(GameState::AdBreak);
  // Both callbacks go through EndAdBreak, which cancels the watch and takes the game state from
  // AdBreak back to MainMenu; only this one adds coins.
  _rewardedAd.onRewarded = [this] {
    EndAdBreak();
    Economics().AddCoins(kRewardedCoins);
  };
  _rewardedAd.onFinished = [this] { EndAdBreak(); };
  _rewardedAd.grantsAfterAsking = true;
  _rewardedAd.Show("ShopRewarded", Economics().DevelopmentMode());
  Dispatch(GameEventType::OnRewardMultiplyAccepted);
}

void KestoShopScreen::EndAdBreak() {
  Log::Info("Shop screen unsubscribe events");
  _rewardedAd.Cancel();
  SetGameState(GameState::MainMenu);
}

int KestoShopScreen::MinMoneyRequiredToBuyItem() const {
  const int spokenFor = _buyInProgress ? 1 : 0;
  for (const ItemRarity rarity : kRarities) {
    if (LockedCount(rarity) > spokenFor) return kPrices[rarity];
  }
  return std::numeric_limits<int>::max();
}

const EconomicsItemData* KestoShopScreen::GetSelectedItem() const {
  if (_inUseItem) return &ItemOf(*_inUseItem);
  Log::Warning("[Kesto Game Economics] There is no item in used");
  return nullptr;
}

const EconomicsItemData* KestoShopScreen::GetItemById(int itemId, ItemRarity itemRarity) const {
  return FindItem(&EconomicsItemData::ItemId, itemId, itemRarity);
}

const EconomicsItemData* KestoShopScreen::GetItemByName(std::string_view itemName,
                                                        ItemRarity itemRarity) const {
  return FindItem(&EconomicsItemData::ItemName, itemName, itemRarity);
}

void KestoShopScreen::UseItemById(int itemId, ItemRarity itemRarity) {
  KestoShopItem* tile = FindTile(itemId, itemRarity);
  // FindTile has already logged an unknown item.
  if (!tile) return;
  if (!ItemOf(*tile).UnLocked) {
    return Log::Error("[Kesto Game Economics] Item is locked, please first unlock it to use it");
  }
  Use(*tile, AnalyticsSource::External);
}

const EconomicsItemData* KestoShopScreen::UnlockItemById(int itemId, ItemRarity itemRarity) {
  KestoShopItem* tile = FindTile(itemId, itemRarity);
  if (!tile) return nullptr;
  Unlock(*tile, AnalyticsSource::External);
  // Returned even if the unlock could not be stored, because a given item is still unlocked for
  // this run.
  return &ItemOf(*tile);
}

const EconomicsItemData* KestoShopScreen::UnlockItemByName(std::string_view itemName, ItemRarity itemRarity) {
  const EconomicsItemData* item = GetItemByName(itemName, itemRarity);
  // The name is turned into an id, so that both ways of unlocking share one path.
  return item ? UnlockItemById(item->ItemId, itemRarity) : nullptr;
}

const EconomicsItemData* KestoShopScreen::UnlockRandomItem() {
  // The rarity is picked first, without regard to what is left in it, and Draw then picks and
  // highlights a tile within it.
  const KestoShopItem* tile = Draw(kRarities[Rng().Range(0, static_cast<int>(kRarities.size()))]);
  return tile ? UnlockItemById(tile->ItemId, tile->ItemRarity) : nullptr;
}

}  // namespace kesto::example
