/*
 * Trades a rewarded ad for a special level or a car skin. Both offers take the same path: a button
 * checks that an ad is ready and passes the offer's own reward event to GetRewarded, and the
 * listener added in OnEnable stores the prize in the preferences and then calls LeaveWonLevel. The
 * prize is handed on through those preferences, so it has to be written before the level is left.
 */
#include "game/panels/offers.h"

#include "engine/base/random.h"
#include "engine/ui/controls/button.h"
#include "game/cars/car_catalogue.h"
#include "game/flow/game_manager.h"
#include "game/framework/stored_index.h"
#include "game/panels/ui_manager.h"

namespace kesto::tow {
namespace {

using Managers::UIManager;

const std::vector<DataAssets::Car>& Skins() { return DataAssets::CarObject::Get().allSkins; }

std::string UnlockKey(int carId) { return fmt::format("UnlockCar{}", carId); }

}  // namespace

void SpecialOfferPanel::OnEnable() {
  reward.Add(this, &SpecialOfferPanel::StartSpecialLevel);
  // A "SpecialID" of 4 picks sprite 0 and 5 picks sprite 1. The comparison with 0 also keeps a
  // negative odd id, whose remainder is -1, inside the array.
  _specialLevelImage->sprite = sprite[Prefs().GetInt("SpecialID") % 2 != 0];
}

void SpecialOfferPanel::OnStart() {
  playButton->Clicked.Add(this, &SpecialOfferPanel::Play);
  noButton->Clicked.Add(this, &SpecialOfferPanel::No);
  // The offer cannot be refused at once; the delayed call below brings this button in.
  noButton->Object().SetActive(false);
  CallAfter(*this, 3, [this] { noButton->Object().SetActive(true); });
}

void SpecialOfferPanel::Play() {
  if (!UIManager::InScene().CheckRewardedAd()) return;
  AdsController::Instance->GetRewarded(reward, "SpecialLevelStart", "4", RewardedType::SpecialRewarded);
}

// As for the skin offer, the overlay keeps the offer from playing a second ad.
void SpecialOfferPanel::StartSpecialLevel(const std::string&, const std::string&, bool) {
  AdsController::Instance->UnSubRewarded(reward);
  Prefs().SetInt("SpecialLevel", 1);
  UIManager::LeaveWonLevel();
}

void SpecialOfferPanel::No() {
  // The second true passes over the check for a due offer, which could otherwise put an offer up
  // again instead of the won panel.
  UIManager::InScene().SetWinPanelActive(true, true);
  SetActive(false);
}

void SkinRewardedController::OnWake() { _skinRewardedUI->Object().SetActive(false); }

void SkinRewardedController::OnStart() {
  // A skin won here is only put on, and counts as unlocked from being worn.
  Prefs().SetInt(UnlockKey(StoredIndex("CarID", Skins().size())), 1);
  // The worn skin was marked just above, so this scan leaves it out. With skins 0 and 2 of 4
  // unlocked, the list holds 1 and 3.
  for (int id = 0; id < std::ssize(Skins()); ++id) {
    if (Prefs().GetInt(UnlockKey(id)) == 0) UnlockIDs.push_back(id);
  }
}

void SkinRewardedController::GetRewardedUI() {
  if (UnlockIDs.empty()) return UIManager::InScene().SetWinPanelActive(true, true);
  // The random number is a position in the list and not a car id: with 1 and 3 locked, position 1
  // means car 3. The id is kept in the member because WearSkin needs it after the ad.
  rewardedCarID = UnlockIDs[Rng().Range(0, std::ssize(UnlockIDs))];
  _skinRewardedUI->Object().SetActive(true);
  _skinRewardedUI->SetImageSprite(_sprites.at(rewardedCarID));
  _skinRewardedUI->skinName->SetText(Skins()[rewardedCarID].name);
}

void SkinRewardedController::ClickButton() {
  // A creative build gives the skin without an ad. Otherwise SetReward gives it, once the event is
  // raised.
  if (GameManager::InScene().IsCreativeBuild) {
    Log::Info("Click0");
    WearSkin();
  } else if (UIManager::InScene().CheckRewardedAd()) {
    AdsController::Instance->GetRewarded(rewarded, "SkinRewarded", "3", RewardedType::SkinRewarded);
  }
}

void SkinRewardedController::SetReward(const std::string&, const std::string&, bool) {
  AdsController::Instance->UnSubRewarded(rewarded);
  WearSkin();
}

// The offer stays up until the next attempt, and a second tap on it would play a second ad for nothing.
void SkinRewardedController::WearSkin() {
  Prefs().SetInt("CarID", rewardedCarID);
  Prefs().SetInt("CurrentIDCar", rewardedCarID);
  UIManager::LeaveWonLevel();
}

void SkinRewardedUI::OnStart() {
  rewardedButton->Clicked.Add(Object().GetInParents<SkinRewardedController>(),
                              &SkinRewardedController::ClickButton);
  noThanksButton->Clicked.Add(this, &SkinRewardedUI::NoThanks);
}

void SkinRewardedUI::SetImageSprite(ui::Sprite picture) { skinSprite->sprite = std::move(picture); }

void SkinRewardedUI::NoThanks() {
  Object().SetActive(false);
  GameManager::InScene().NextLevel(false, 1);
}

}  // namespace kesto::tow
