// The player's history: sessions, level attempts and three kinds of ad, each in a container of its own.
//
// Threads: there is no lock to take. Containers, entries and details are read and changed on the main
// thread only. An ad impression reported on another thread waits in its container's inbox until the main
// thread next turns to that container.
#pragma once

#include <string_view>

#include "engine/base/ref.h"
#include "history/ml_data_collection.h"

namespace kesto {

class ICollectionContainer : public Referable {
 public:
  // Live. Everyone but the container itself only reads it.
  virtual MLDataCollection& Collection() = 0;
  virtual void SetCollection(MLDataCollection collection) = 0;
  // The preference that lists the entries.
  virtual std::string_view ContainerKey() const = 0;
  // A fresh entry with this container's details, not yet in the collection.
  virtual CollectionEntry CreateEntry() const = 0;
  // Answers the number of characters read. With no record, or a damaged one (which is kept aside), the
  // container starts with one fresh entry and answers 0.
  virtual int Load() = 0;
  // Stores the list of entries if it has changed. Details are stored by their entries.
  virtual void Save() = 0;
};

class BaseCollectionContainer : public ICollectionContainer {
 public:
  MLDataCollection& Collection() override { return _collection; }
  void SetCollection(MLDataCollection collection) override;
  std::string_view ContainerKey() const override { return "base-container"; }
  CollectionEntry CreateEntry() const override;
  int Load() final;
  void Save() final;

 protected:
  // Adds the details that this container's entries have.
  virtual void AddDetails(CollectionEntry& /*entry*/) const {}

  // The last entry, made if there is none, with a fresh detail in place of any that was lost.
  virtual CollectionEntry& CurrentEntry();
  CollectionEntry& AppendEntry();
  // Stores a changed entry and, where needed, the list.
  void Store(const CollectionEntry& entry);

 private:
  MLDataCollection _collection;
  bool _replaced = false;  // Since the last Save.
};

}  // namespace kesto
