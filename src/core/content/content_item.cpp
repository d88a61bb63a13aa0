#include "core/content/content_item.h"

#include "core/util/saturating.h"
#include "engine/storage/json.h"

namespace kesto {

void ContentItem::Describe(Fields& fields) {
  fields("itemName", ItemName);
  fields("itemID", ItemID);
  fields("group", Group);
}

int PayoutContentItem::GetExpectedValue() const {
  return Saturate(int64_t{UnitValue} * SaturatingAdd(MinAmount, MaxAmount) / 2);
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
