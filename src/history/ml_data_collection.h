#pragma once

#include <deque>
#include <string>

#include "history/collection_entry.h"

namespace kesto {

// A container's entries, oldest first. They are only ever appended, and appending moves none of them.
class MLDataCollection {
 public:
  // The entries that a container's record lists, without their details. Throws JsonError.
  static MLDataCollection FromRecord(std::string record);

  const std::deque<CollectionEntry>& Entries() const { return _entries; }
  void SetEntries(std::deque<CollectionEntry> entries);
  // The current one; null when there is none.
  const CollectionEntry* LastEntry() const { return _entries.empty() ? nullptr : &_entries.back(); }
  CollectionEntry* LastEntry() { return _entries.empty() ? nullptr : &_entries.back(); }

  // Stores the entry's details. The container's record is the container's to store.
  CollectionEntry& AddEntry(CollectionEntry entry);
  // Answers the number of characters read.
  int LoadEntries();
  void SaveEntries() const;

  // Brings Record up to date, at the cost of the entries appended since the last call. False when it was.
  bool UpdateRecord();
  const std::string& Record() const { return _record; }

 private:
  void NoteRecorded();

  std::deque<CollectionEntry> _entries;
  std::string _record;  // Empty when it has to be written from the start.
  size_t _recordedEntries = 0, _recordedTagsOfLast = 0;
};

}  // namespace kesto
