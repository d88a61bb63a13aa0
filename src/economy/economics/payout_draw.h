#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "core/content/content_item.h"
#include "economy/economics/economy_records.h"

namespace kesto {

using PayoutsByName = std::unordered_map<std::string, const PayoutContentItem*>;

// One draw by the rules of `spec`, with the run's generator. It moves `entry` on. A slot whose rules cannot
// be followed (a name that is no payout, too few payouts) logs an error and yields nothing.
std::vector<PayoutResult> DrawPayouts(const PayoutSpecification& spec, const PayoutsByName& payouts,
                                      DrawEntry& entry);

}  // namespace kesto
