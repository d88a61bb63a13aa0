// What the economy keeps in the preferences, beside the player's currencies and inventory.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/modules/game_economics_module.h"

namespace kesto {

struct TransactionsRecord {
  static constexpr char storageKey[] = "shop_offer_transactions";

  std::vector<ShopOfferTransaction> completedTransactions;

  void Describe(Fields& fields);
};

struct OfferUnlockEntry {
  int offerID = 0;
  int64_t unlockedAt = 0;  // Server time.

  void Describe(Fields& fields);
};

struct OfferUnlockRecord {
  static constexpr char storageKey[] = "shop_offer_unlocks";

  std::vector<OfferUnlockEntry> allRecords;

  void Describe(Fields& fields);
};

// The draws of one payout context over the life of the installation.
struct DrawEntry {
  std::string payoutContext;
  std::vector<std::string> deck;  // The cards that are left, as payout names.
  int totalDrawCount = 0, totalDrawValue = 0;
  int nthDraw = 1;  // The number of the next payout.

  int GetAverageValue() const { return totalDrawCount > 0 ? totalDrawValue / totalDrawCount : 0; }
  void Describe(Fields& fields);
};

struct DrawRecords {
  static constexpr char storageKey[] = "payout_draw_records";

  std::vector<DrawEntry> allDrawEnteries;

  // Null when there is none. Valid until an entry is added.
  DrawEntry* GetDrawEntryByContext(const std::string& context);
  void Describe(Fields& fields);
};

}  // namespace kesto
