/*
 * Lists the fields of the shop and payout records by name, for a Fields object that is handed in.
 */
#include "core/modules/game_economics_module.h"

#include "engine/storage/json.h"

namespace kesto {

// The quoted names are separate from the C++ names, so renaming a member leaves its field name
// unchanged.
void ShopOfferTransaction::Describe(Fields& fields) {
  fields("offerID", OfferID);
  fields("executionDate", ExecutionDate);
}

void ScriptedPayoutResult::Describe(Fields& fields) {
  fields("nthDraw", NthDraw);
  fields("payoutName", PayoutName);
}

void PayoutSpecification::Describe(Fields& fields) {
  fields("payoutContext", PayoutContext);
  fields("minItemsPerDraw", MinItemsPerDraw);
  fields("maxItemsPerDraw", MaxItemsPerDraw);
  fields("includedPayoutItems", IncludedPayoutItems);
  fields("scriptedPayouts", ScriptedPayouts);
  fields("drawMode", DrawMode);
  fields("drawModeValue", DrawModeValue);
}

}  // namespace kesto
