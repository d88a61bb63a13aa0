/*
 * Lists which members of each detail are stored, and under which key. The keys belong to the
 * stored data: a member can be renamed freely, but a changed key no longer finds the values saved
 * under the old one.
 */
#include "playermodel/store/details.h"

#include "engine/storage/json.h"

namespace kesto {

void IdentifierDetail::DescribeOwn(Fields& fields) { fields("_entryID", EntryID); }

void LevelDetail::DescribeOwn(Fields& fields) {
  fields("_levelState", LevelState);
  fields("_retried", Retried);
  fields("_skipped", Skipped);
}

// A new member needs a line here too, or its value is not part of what is stored.
void AdvertisementDetail::DescribeOwn(Fields& fields) {
  fields("_adType", AdType);
  fields("_adState", AdState);
  fields("_adUnitID", AdUnitID);
  fields("_networkName", NetworkName);
  fields("_placementID", PlacementID);
  fields("_priority", Priority);
  fields("_price", Price);
  fields("_clicked", Clicked);
  fields("_rewarded", Rewarded);
  fields("_churned", Churned);
  fields("_context", Context);
  fields("_ruledOutTriggerCount", RuledOutTriggerCount);
  fields("_requestedAt", RequestedAt);
  fields("_loadSuccessAt", LoadSuccessAt);
  fields("_loadFailAt", LoadFailAt);
  fields("_expiredAt", ExpiredAt);
  fields("_triggeredAt", TriggeredAt);
  fields("_impressionAt", ImpressionAt);
  fields("_dismissedAt", DismissedAt);
  fields("_autoRefresh", AutoRefresh);
}

}  // namespace kesto
