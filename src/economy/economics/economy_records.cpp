/*
 * Names the stored fields of the economy's records and finds the draw entry of a payout context.
 */
#include "economy/economics/economy_records.h"

#include <algorithm>

#include "engine/storage/json.h"

namespace kesto {

void TransactionsRecord::Describe(Fields& fields) { fields("completedTransactions", completedTransactions); }

void OfferUnlockEntry::Describe(Fields& fields) {
  fields("offerID", offerID);
  fields("unlockedAt", unlockedAt);
}

void OfferUnlockRecord::Describe(Fields& fields) { fields("allRecords", allRecords); }

// The remaining deck and the draw number are stored along with the totals, so drawing can go on
// after a restart where it stopped.
void DrawEntry::Describe(Fields& fields) {
  fields("payoutContext", payoutContext);
  fields("deck", deck);
  fields("totalDrawCount", totalDrawCount);
  fields("totalDrawValue", totalDrawValue);
  fields("nthDraw", nthDraw);
}

DrawEntry* DrawRecords::GetDrawEntryByContext(const std::string& context) {
  // Looks through the entries in stored order and takes the first exact match.
  const auto found = std::ranges::find(allDrawEnteries, context, &DrawEntry::payoutContext);
  // Points into the vector itself, so changes made through it are part of the record when that is
  // next stored.
  return found == allDrawEnteries.end() ? nullptr : &*found;
}

void DrawRecords::Describe(Fields& fields) { fields("allDrawEnteries", allDrawEnteries); }

}  // namespace kesto
