#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <variant>

struct sqlite3;
struct sqlite3_stmt;

namespace kesto {

using PreferenceValue = std::variant<int, float, std::string>;

// What one or more whole frames changed. A key with no value is deleted.
using PreferenceChanges = std::map<std::string, std::optional<PreferenceValue>>;

struct DatabaseError : std::runtime_error {
  DatabaseError(const std::string& message, bool isDamaged, bool isFull = false)
      : std::runtime_error(message), damaged(isDamaged), full(isFull) {}
  // The file's content is at fault, not the disk or the permissions.
  bool damaged;
  // The disk has no room for what was written.
  bool full;
};

// While one lives, its thread waits for the disk to keep what it wrote. A quit held to a deadline counts that
// time apart: a slow disk is not a run that hangs, and what it is writing is the player's.
class DiskWait {
 public:
  DiskWait();
  ~DiskWait();
  DiskWait(const DiskWait&) = delete;
  DiskWait& operator=(const DiskWait&) = delete;

  // Whether any thread of the process waits for the disk now.
  static bool Any();
};

// The SQLite file behind Preferences. One thread at a time. Everything throws DatabaseError; an empty file,
// or one without the table, is damaged.
class PreferenceFile {
 public:
  // Makes a new file when there is none.
  explicit PreferenceFile(const std::filesystem::path& file);

  void ReadAll(const std::function<void(std::string, PreferenceValue)>& take);
  // All of them or none.
  void Commit(const PreferenceChanges& changes);

 private:
  using Statement = std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)>;

  // The rest of opening: checks the file and sets it up.
  void SetUp(const std::filesystem::path& file);
  int Check(int result) const;
  Statement Prepare(const char* sql) const;
  void Execute(const char* sql) const;

  std::unique_ptr<sqlite3, int (*)(sqlite3*)> _database;
};

}  // namespace kesto
