// The two offers that now and then take the won panel's place, each for a rewarded ad.
#pragma once

#include <array>
#include <vector>

#include "engine/ui/sprite.h"
#include "game/flow/ads_controller.h"
#include "game/panels/ui_abstract.h"

namespace kesto::tow {

// Offers a special level as the next attempt. Refusing leads to the won panel.
class SpecialOfferPanel : public UIAbstract {
 public:
  // For an even and for an odd "SpecialID".
  std::array<ui::Sprite, 2> sprite;
  Ref<ui::Image> _specialLevelImage;
  Ref<ui::Button> playButton, noButton;

 private:
  void OnStart() override;
  void OnEnable() override;
  void OnDisable() override { reward.Remove(this, &SpecialOfferPanel::StartSpecialLevel); }

  void Play();
  void No();
  void StartSpecialLevel(const std::string& context, const std::string& adUnitID, bool isSecondary);

  RewardEvent reward;
};

class SkinRewardedUI;

// Offers one of the locked car skins, to be worn from the next attempt on.
class SkinRewardedController : public Behaviour {
 public:
  // By car id.
  std::vector<ui::Sprite> _sprites;
  Ref<SkinRewardedUI> _skinRewardedUI;
  RewardEvent rewarded;

  // Shows the offer, or the won panel when every skin is unlocked.
  void GetRewardedUI();
  void ClickButton();
  void SetReward(const std::string& context, const std::string& adUnitID, bool isSecondary);

 private:
  void OnWake() override;
  void OnStart() override;
  void OnEnable() override { rewarded.Add(this, &SkinRewardedController::SetReward); }
  void OnDisable() override { rewarded.Remove(this, &SkinRewardedController::SetReward); }

  void WearSkin();

  // The skins that are still locked.
  std::vector<int> UnlockIDs;
  int rewardedCarID = 0;
};

// The skin offer's view, under its controller. Refusing goes straight on to the next attempt.
class SkinRewardedUI : public Behaviour {
 public:
  Ref<ui::Button> rewardedButton, noThanksButton;
  Ref<ui::Image> skinSprite;
  Ref<ui::Label> skinName;

  void SetImageSprite(ui::Sprite picture);

 private:
  void OnStart() override;
  void NoThanks();
};

}  // namespace kesto::tow
