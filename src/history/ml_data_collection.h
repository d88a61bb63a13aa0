#pragma once

#include <deque>
#include <string>

#include "history/collection_entry.h"

namespace kesto {

// A container's entries, oldest first. They are appended, and appending moves none of them but may drop the
// oldest, so that the record of a long history stays readable.
class MLDataCollection {
 public:
  // Hundreds of hours of play even for banners, which open an entry at each refresh, and a record of at most
  // half of what a reader takes. The oldest go many at a time, since each drop rewrites the whole record.
  static constexpr size_t kMaxEntries = 50'000;
  static constexpr size_t kDroppedAtOnce = 1'000;

  // The entries that a container's record lists, without their details. Throws JsonError.
  static MLDataCollection FromRecord(std::string record);

  const std::deque<CollectionEntry>& Entries() const { return _entries; }
  void SetEntries(std::deque<CollectionEntry> entries);
  // The current one; null when there is none.
  const CollectionEntry* LastEntry() const { return _entries.empty() ? nullptr : &_entries.back(); }
  CollectionEntry* LastEntry() { return _entries.empty() ? nullptr : &_entries.back(); }

  // Stores the entry's details. The container's record is the container's to store. Beyond kMaxEntries the
  // oldest entries are dropped and their details deleted; the added one is never among them.
  CollectionEntry& AddEntry(CollectionEntry entry);
  // Since the collection was made or read: an entry's index plus this is its place in the whole history.
  size_t DroppedEntries() const { return _droppedEntries; }
  // Answers the number of characters read.
  int LoadEntries();
  void SaveEntries() const;

  // Brings Record up to date, at the cost of the entries appended since the last call. False when it was.
  bool UpdateRecord();
  const std::string& Record() const { return _record; }

 private:
  void NoteRecorded();
  void DropOldest(size_t count);

  std::deque<CollectionEntry> _entries;
  std::string _record;  // Empty when it has to be written from the start.
  size_t _recordedEntries = 0, _recordedTagsOfLast = 0;
  size_t _droppedEntries = 0;
};

}  // namespace kesto
