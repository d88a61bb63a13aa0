#pragma once

#include <algorithm>
#include <array>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "history/details.h"
#include "history/time_detail.h"

namespace kesto {

// One session, level attempt or ad: a GUID and at most one detail of each type.
class CollectionEntry {
 public:
  // With a new GUID and no details.
  CollectionEntry();
  // As a container's record lists it; LoadDetails brings the details.
  CollectionEntry(std::string guid, std::vector<std::string> detailTags);

  const std::string& EntryGUID() const { return _entryGUID; }
  // In the order added. The tag of a detail whose record was lost stays listed.
  const std::vector<std::string>& DetailTags() const { return _detailTags; }

  // Null, and nothing changes, when the entry already has a detail of this type.
  template <class T>
  T* AddDetail(T detail) {
    if (GetDetail<T>()) return nullptr;
    Attach(std::make_unique<T>(std::move(detail)));
    return GetDetail<T>();
  }

  // Null when the entry has none, which after a damaged or lost record can be true of any entry.
  template <class T>
  const T* GetDetail() const {
    constexpr size_t slot = SlotOf(T::DefaultDetailTag);
    return static_cast<const T*>(std::get<slot>(_details).get());
  }
  template <class T>
  T* GetDetail() {
    return const_cast<T*>(std::as_const(*this).GetDetail<T>());
  }

  void SaveDetails() const;
  // Answers the number of characters read, keys included. A damaged record is kept aside.
  int LoadDetails();

 private:
  // Each type has a slot, since the features look up a detail of every entry many times over.
  static constexpr std::array kSlotTags = {IdentifierDetail::DefaultDetailTag, TimeDetail::DefaultDetailTag,
                                           LevelDetail::DefaultDetailTag,
                                           AdvertisementDetail::DefaultDetailTag};
  static constexpr size_t SlotOf(std::string_view tag) {
    return std::ranges::find(kSlotTags, tag) - kSlotTags.begin();
  }

  void Attach(std::unique_ptr<MLDataDetail> detail);

  std::array<std::unique_ptr<MLDataDetail>, kSlotTags.size()> _details;
  std::string _entryGUID;
  std::vector<std::string> _detailTags;
};

}  // namespace kesto
