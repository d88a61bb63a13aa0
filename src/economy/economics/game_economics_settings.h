/*
 * Holds the configured payouts and payout specifications by value and hands them out by reference,
 * while shop categories and currencies are looked up in a catalogue on request.
 */
#pragma once

#include <vector>

#include "core/content/content_item.h"
#include "core/modules/game_economics_module.h"

namespace kesto {

class GameEconomicsSettings final : public IGameEconomicsSettings {
 public:
  std::vector<PayoutContentItem> PayoutContentItems;
  std::vector<PayoutSpecification> AllPayoutSpecs;

  // No copy is made, so a pointer to an element stays valid only until the vector is reallocated
  // or replaced.
  const std::vector<PayoutSpecification>& GetAllPayoutSpecs() const override { return AllPayoutSpecs; }
  const std::vector<PayoutContentItem>& GetPayoutContentItems() const override { return PayoutContentItems; }
  ContentItemList GetShopCategoryItems(IGameModManager* gameModManager) const override;
  ContentItemList GetCurrencyItems(IGameModManager* gameModManager) const override;

  void Describe(Fields& fields);
};

}  // namespace kesto
