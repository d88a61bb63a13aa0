#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace kesto {

// What a time of the player's history holds until it is set.
inline constexpr int64_t kTimeNotSet = -1;

// One aspect of a CollectionEntry, stored as a record of its own.
class MLDataDetail {
 public:
  virtual ~MLDataDetail() = default;

  // The detail of the type that the tag names. Nothing for an empty text or an unknown tag.
  // Throws JsonError.
  static std::unique_ptr<MLDataDetail> Resolve(std::string_view tag, std::string_view jsonData);
  static std::string StorageKey(std::string_view entryGUID, std::string_view tag);
  // Of every detail's key.
  static constexpr char kStorageKeyPrefix[] = "ml-detail-";

  std::string_view DetailTag() const { return _detailTag; }
  void Save() const;

  // Of the entry that holds the detail.
  std::string EntryGUID;

 protected:
  explicit MLDataDetail(std::string_view tag) : _detailTag(tag) {}

  // The members that every detail's record begins with.
  void DescribeOwner(auto& fields) {
    std::string tag(_detailTag);  // A record is found by its tag, so reading has no use for this copy.
    fields("_detailTag", tag);
    fields("_entryGUID", EntryGUID);
  }

 private:
  std::string_view _detailTag;
};

}  // namespace kesto
