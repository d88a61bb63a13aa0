/*
 * Fills a prize entry, which shows either its hidden icon or its picture and amount, and sizes a
 * wheel slice that displays its payout through such an entry.
 */
#include "economy/screens/spin/ui_daily_spin_parts.h"

#include "core/host/sdk.h"
#include "core/modules/game_economics_module.h"

namespace kesto {

void UIDailySpinPrizeEntry::Reveal(const PayoutResult& result) {
  const RewardContentItem* reward = Sdk().GameModManager().GetRewardItem(result.rewardID);
  prizeIcon->sprite = reward ? reward->RewardItemSprite : "gift";
  prizeAmount->SetText(std::to_string(result.amount));
  SetRevealed(true);
}

void UIDailySpinPrizeEntry::SetRevealed(bool revealed) {
  prizeIcon->Object().SetActive(revealed);
  prizeAmount->Object().SetActive(revealed);
  hiddenIcon->SetActive(!revealed);
}

void UIDailySpinPiePart::Setup(float degrees, const PayoutContentItem& payout, Color color) {
  _payoutContentItem = payout;
  // Half the angle of turn centres the fill on the slice's direction. Of 8 slices, each spans 45
  // degrees, so it turns by 22.5 and fills 0.125 of the circle.
  pieBackground->Object().SetLocalEuler({0, 0, degrees / 2});
  pieBackground->fillAmount = degrees / 360;
  pieBackground->color = color;
  drawResultPrizeEntry->Reveal({payout.RewardID, payout.MaxAmount, payout.ItemName});
}

}  // namespace kesto
