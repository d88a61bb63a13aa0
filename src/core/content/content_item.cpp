#include "core/content/content_item.h"

#include "engine/storage/json.h"

namespace kesto {

void ContentItem::Describe(Fields& fields) {
  fields("itemName", ItemName);
  fields("itemID", ItemID);
  fields("group", Group);
}

int64_t PayoutContentItem::GetExpectedValue() const {
  // Halving an even sum first keeps the one product that would need a 65th bit in range; an odd sum is
  // at most 32 bits long, so its product fits.
  const int64_t sum = int64_t{MinAmount} + MaxAmount;
  return sum % 2 == 0 ? sum / 2 * UnitValue : sum * UnitValue / 2;
}

void PayoutContentItem::Describe(Fields& fields) {
  ContentItem::Describe(fields);
  fields("rewardID", RewardID);
  fields("weight", Weight);
  fields("minAmount", MinAmount);
  fields("maxAmount", MaxAmount);
  fields("unitValue", UnitValue);
}

void RewardContentItem::Describe(Fields& fields) {
  ContentItem::Describe(fields);
  fields("rewardItemSprite", RewardItemSprite);
  fields("rewardType", RewardType);
  fields("rewardItemID", RewardItemID);
}

}  // namespace kesto
