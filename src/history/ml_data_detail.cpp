/*
 * Turns a stored detail record into an object of the type its tag names, and back into a record.
 * Both ways go through one constant table: Resolve looks up the tag and calls that row's reader,
 * Save looks up the object's own tag and calls the writer. Save expects to find a row, so a new
 * detail type needs one before its objects are saved.
 */
#include "history/ml_data_detail.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/base/unix_time.h"
#include "engine/storage/preferences.h"
#include "history/compact_reader.h"
#include "history/details.h"
#include "history/time_detail.h"

namespace kesto {
namespace {

struct DetailType {
  std::string_view tag;
  std::unique_ptr<MLDataDetail> (*read)(std::string_view record);
  std::string (*write)(const MLDataDetail& detail);
};

// Handed to a detail's Describe, refuses the times that would overflow a duration.
struct TimeCheck {
  void operator()(std::string_view name, int64_t value) const {
    if (name.ends_with("At") && !IsWithinCalendar(value))
      throw JsonError(fmt::format("{} is not a time", name));
  }
  // The elements are checked under the list's own name, so one bad stamp in _pausedAt rejects the
  // record.
  void operator()(std::string_view name, const std::vector<int64_t>& values) const {
    for (const int64_t value : values) (*this)(name, value);
  }
  void operator()(std::string_view, const auto&) const {}
};

template <class T>
constexpr DetailType kType = {
    T::DefaultDetailTag,
    [](std::string_view record) -> std::unique_ptr<MLDataDetail> {
      auto detail = std::make_unique<T>(CompactReader::Parse<T>(record));
      const TimeCheck check;
      detail->Describe(check);
      return detail;
    },
    [](const MLDataDetail& detail) { return ToJson(static_cast<const T&>(detail)); }};

const DetailType* FindType(std::string_view tag) {
  static constexpr DetailType kTypes[] = {kType<IdentifierDetail>, kType<TimeDetail>, kType<LevelDetail>,
                                          kType<AdvertisementDetail>};
  const DetailType* found = std::ranges::find(kTypes, tag, &DetailType::tag);
  return found == std::end(kTypes) ? nullptr : found;
}

}  // namespace

std::unique_ptr<MLDataDetail> MLDataDetail::Resolve(std::string_view tag, std::string_view jsonData) {
  const DetailType* type = FindType(tag);
  return type && !jsonData.empty() ? type->read(jsonData) : nullptr;
}

std::string MLDataDetail::StorageKey(std::string_view entryGUID, std::string_view tag) {
  // With entry abc and the tag of TimeDetail the key is ml-detail-abc-kesto-time-detail.
  return fmt::format("{}{}-{}", kStorageKeyPrefix, entryGUID, tag);
}

void MLDataDetail::Save() const {
  Prefs().SetString(StorageKey(EntryGUID, _detailTag), FindType(_detailTag)->write(*this));
}

}  // namespace kesto
