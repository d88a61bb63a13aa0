#pragma once

#include <optional>
#include <string>

#include "core/content/content_item.h"
#include "engine/ui/label.h"

namespace kesto {

// A reward that is on offer, with its picture and amount. It does nothing before Setup.
class UIRewardEntry final : public Behaviour {
 public:
  Ref<ui::Image> rewardIcon;
  Ref<ui::Label> rewardAmountText;
  std::string rewardAmountPrefix, rewardAmountSuffix;

  void Setup(const RewardContentItem& rewardItem, int amount);
  void MultiplyReward(int multiplier);
  // Grants it to the player, at every call.
  void CollectReward();

 private:
  void SetAmount(int amount);

  std::optional<RewardContentItem> _rewardItem;
  int _rewardAmount = 0;
};

}  // namespace kesto
