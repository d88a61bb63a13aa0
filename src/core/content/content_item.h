// The economy's plain entries, which have neither tags nor details. In an asset each field is written in
// camel case.
#pragma once

#include <cstdint>
#include <string>

namespace kesto {

class Fields;

struct ContentItem {
  std::string ItemName;
  int ItemID = 0;
  std::string Group;

  void Describe(Fields& fields);
};

struct PayoutContentItem : ContentItem {
  int RewardID = 0;  // The reward entry that it grants.
  int Weight = 0;    // In draws.
  int MinAmount = 0, MaxAmount = 0;
  int UnitValue = 0;  // Of one unit of the reward.

  // The value of the mean amount, truncated towards zero; it may need up to 63 bits.
  int64_t GetExpectedValue() const;

  void Describe(Fields& fields);
};

class RewardContentItem : public ContentItem {
 public:
  enum class RewardTypeEnum { Currency, InventoryItem };

  std::string RewardItemSprite;  // The name of an image.
  RewardTypeEnum RewardType = RewardTypeEnum::Currency;
  int RewardItemID = 0;  // The currency or inventory item that it grants.

  void Describe(Fields& fields);
};

}  // namespace kesto
