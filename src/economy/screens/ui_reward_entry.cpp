/*
 * Holds one reward and its amount; the stored number and the label change together in SetAmount,
 * so the amount collected is the amount shown.
 */
#include "economy/screens/ui_reward_entry.h"

#include "core/host/sdk.h"
#include "core/modules/game_economics_module.h"
#include "core/util/saturating.h"
#include "economy/screens/screen_parts.h"

namespace kesto {

void UIRewardEntry::Setup(const RewardContentItem& rewardItem, int amount) {
  _rewardItem = rewardItem;
  rewardIcon->sprite = rewardItem.RewardItemSprite;
  SetAmount(amount);
  ResetScale(*rewardIcon);
  ResetScale(*rewardAmountText);
}

void UIRewardEntry::MultiplyReward(int multiplier) {
  // The product of two ints fits in 64 bits, and Saturate brings it back into the range of int.
  // Calls compound: 10 doubled twice is 40.
  if (_rewardItem) SetAmount(Saturate(int64_t{_rewardAmount} * multiplier));
}

void UIRewardEntry::CollectReward() {
  if (_rewardItem) Sdk().GameEconomicsManager().Collect(*_rewardItem, _rewardAmount);
}

void UIRewardEntry::SetAmount(int amount) {
  _rewardAmount = amount;
  rewardAmountText->SetText(rewardAmountPrefix + std::to_string(amount) + rewardAmountSuffix);
}

}  // namespace kesto
