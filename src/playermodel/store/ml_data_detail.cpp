/*
 * Picks a detail's concrete type by its tag, fills it from JSON, and stores it under a key built
 * from its entry's GUID and the same tag.
 */
#include "playermodel/store/ml_data_detail.h"

#include <fmt/format.h>

#include "engine/storage/stored_record.h"
#include "playermodel/store/details.h"
#include "playermodel/store/time_detail.h"

namespace kesto {
namespace {

// A tag that matches none of these gives null, so a new detail type must be added here before
// Resolve can make it.
std::unique_ptr<MLDataDetail> NewDetail(std::string_view tag) {
  if (tag == IdentifierDetail::DefaultDetailTag) return std::make_unique<IdentifierDetail>();
  if (tag == TimeDetail::DefaultDetailTag) return std::make_unique<TimeDetail>();
  if (tag == LevelDetail::DefaultDetailTag) return std::make_unique<LevelDetail>();
  if (tag == AdvertisementDetail::DefaultDetailTag) return std::make_unique<AdvertisementDetail>();
  return nullptr;
}

}  // namespace

std::unique_ptr<MLDataDetail> MLDataDetail::Resolve(std::string_view tag, std::string_view jsonData) {
  if (jsonData.empty()) return nullptr;
  auto detail = NewDetail(tag);
  if (detail) FromJson(jsonData, *detail);
  return detail;
}

// Entry "e1" with tag "t" gives "ml-detail-e1-t"; records already stored are found only while this
// format stays as it is.
std::string MLDataDetail::StorageKey(std::string_view entryGUID, std::string_view tag) {
  return fmt::format("ml-detail-{}-{}", entryGUID, tag);
}

void MLDataDetail::Save() const { StoreRecord(StorageKey(EntryGUID, _detailTag), *this); }

void MLDataDetail::Describe(Fields& fields) {
  // A record is found by its tag, so reading has no use for the copy inside it.
  if (!fields.IsReading()) {
    std::string tag(_detailTag);
    fields("_detailTag", tag);
  }
  fields("_entryGUID", EntryGUID);
  DescribeOwn(fields);
}

}  // namespace kesto
