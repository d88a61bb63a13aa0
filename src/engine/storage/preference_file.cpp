#include "engine/storage/preference_file.h"

#include <algorithm>
#include <atomic>
#include <climits>
#include <system_error>

#include <sqlite3.h>

#include "engine/base/log.h"

namespace kesto {
namespace {

constexpr int kBusyTimeoutMs = 100;

std::atomic<int> diskWaits = 0;
constexpr char kCreateTable[] = "CREATE TABLE prefs (key TEXT PRIMARY KEY, value)";
// A replacement would move the row and touch the key's index as well, and each page touched is one more that
// the journal needs room for.
constexpr char kPut[] =
    "INSERT INTO prefs (key, value) VALUES (?, ?) ON CONFLICT (key) DO UPDATE SET value = excluded.value";

std::string TextAt(sqlite3_stmt* row, int column) {
  const auto* bytes = static_cast<const char*>(sqlite3_column_blob(row, column));
  return bytes ? std::string(bytes, sqlite3_column_bytes(row, column)) : std::string();
}

int Bind(sqlite3_stmt* statement, int at, int value) { return sqlite3_bind_int(statement, at, value); }
int Bind(sqlite3_stmt* statement, int at, float value) { return sqlite3_bind_double(statement, at, value); }
int Bind(sqlite3_stmt* statement, int at, const std::string& value) {
  return sqlite3_bind_text64(statement, at, value.data(), value.size(), SQLITE_STATIC, SQLITE_UTF8);
}

// Builds the file under another name and renames it, so that one cut short, by a crash or a full disk, is
// never there to be taken for the player's.
void MakeNew(const std::filesystem::path& file) {
  const std::filesystem::path fresh = file.string() + ".new";
  std::error_code ignored;
  std::filesystem::remove(fresh, ignored);
  std::filesystem::remove(fresh.string() + "-journal", ignored);
  sqlite3* made = nullptr;
  int result = sqlite3_open_v2(fresh.c_str(), &made, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  if (result == SQLITE_OK) result = sqlite3_exec(made, kCreateTable, nullptr, nullptr, nullptr);
  const std::string problem = made ? sqlite3_errmsg(made) : sqlite3_errstr(result);
  sqlite3_close(made);
  std::error_code renamed;
  if (result == SQLITE_OK) std::filesystem::rename(fresh, file, renamed);
  if (result == SQLITE_OK && !renamed) return;
  std::filesystem::remove(fresh, ignored);
  throw DatabaseError(renamed ? renamed.message() : problem, false, result == SQLITE_FULL);
}

}  // namespace

DiskWait::DiskWait() { ++diskWaits; }
DiskWait::~DiskWait() { --diskWaits; }
bool DiskWait::Any() { return diskWaits > 0; }

PreferenceFile::PreferenceFile(const std::filesystem::path& file) : _database(nullptr, sqlite3_close) {
  const DiskWait opening;
  std::error_code absent;
  if (!std::filesystem::exists(file, absent)) MakeNew(file);
  // SQLite would take it for a new file, and the player's data would be gone without a word.
  if (std::filesystem::file_size(file, absent) == 0 && !absent) throw DatabaseError("it is empty", true);
  sqlite3* opened = nullptr;
  const int result =
      sqlite3_open_v2(file.c_str(), &opened, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr);
  _database.reset(opened);
  Check(result);
  SetUp(file);
}

void PreferenceFile::SetUp(const std::filesystem::path& file) {
  sqlite3* opened = _database.get();
  sqlite3_busy_timeout(opened, kBusyTimeoutMs);

  {
    const Statement verdict = Prepare("PRAGMA quick_check(1)");
    Check(sqlite3_step(verdict.get()));
    if (TextAt(verdict.get(), 0) != "ok") throw DatabaseError("its pages are inconsistent", true);
  }
  // A rollback journal gives all its room back when a transaction fails, so that on a nearly full disk the
  // next, shorter one can still be stored; a write-ahead log keeps what it took until its transactions have
  // been copied into the file, which then may have no room to grow. FULL keeps each transaction whole
  // through a power cut as well; the writer thread does the waiting.
  Execute("PRAGMA synchronous = FULL");
  try {
    Execute("PRAGMA journal_mode = DELETE");
  } catch (const DatabaseError& error) {
    // A file kept with a write-ahead log by an earlier version changes over only once its log has been copied
    // into it. Without room for that it stays as it is for this run, readable and whole.
    if (!error.full) throw;
    Log::Warning("{} keeps its write-ahead log until there is room for the change: {}", file.string(),
                 error.what());
  }
  const Statement table = Prepare("SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = 'prefs'");
  if (Check(sqlite3_step(table.get())) != SQLITE_ROW) throw DatabaseError("it has no table prefs", true);
  // A table of that name that is not ours, with other columns or keys that are not unique, would refuse every
  // commit of the run: judged now, it is kept aside before anything is read from it.
  Prepare(kPut);
}

void PreferenceFile::ReadAll(const std::function<void(std::string, PreferenceValue)>& take) {
  const Statement rows = Prepare("SELECT key, value FROM prefs");
  sqlite3_stmt* row = rows.get();
  while (Check(sqlite3_step(row)) == SQLITE_ROW) {
    switch (sqlite3_column_type(row, 1)) {
      case SQLITE_NULL:
        break;
      case SQLITE_INTEGER:
        take(TextAt(row, 0),
             static_cast<int>(std::clamp<int64_t>(sqlite3_column_int64(row, 1), INT_MIN, INT_MAX)));
        break;
      case SQLITE_FLOAT:
        take(TextAt(row, 0), static_cast<float>(sqlite3_column_double(row, 1)));
        break;
      default:
        take(TextAt(row, 0), TextAt(row, 1));
    }
  }
}

void PreferenceFile::Commit(const PreferenceChanges& changes) {
  const DiskWait committing;
  Execute("BEGIN IMMEDIATE");
  try {
    const Statement put = Prepare(kPut);
    const Statement remove = Prepare("DELETE FROM prefs WHERE key = ?");
    for (const auto& [key, value] : changes) {
      sqlite3_stmt* statement = value ? put.get() : remove.get();
      Check(Bind(statement, 1, key));
      if (value) std::visit([&](const auto& typed) { Check(Bind(statement, 2, typed)); }, *value);
      Check(sqlite3_step(statement));
      sqlite3_reset(statement);
    }
    Execute("COMMIT");
  } catch (const DatabaseError&) {
    sqlite3_exec(_database.get(), "ROLLBACK", nullptr, nullptr, nullptr);
    throw;
  }
}

int PreferenceFile::Check(int result) const {
  if (result == SQLITE_OK || result == SQLITE_ROW || result == SQLITE_DONE) return result;
  // Our statements are fixed, so a plain error means that the table is not ours.
  const bool damaged = result == SQLITE_CORRUPT || result == SQLITE_NOTADB || result == SQLITE_ERROR;
  throw DatabaseError(sqlite3_errmsg(_database.get()), damaged, result == SQLITE_FULL);
}

PreferenceFile::Statement PreferenceFile::Prepare(const char* sql) const {
  sqlite3_stmt* statement = nullptr;
  Check(sqlite3_prepare_v2(_database.get(), sql, -1, &statement, nullptr));
  return {statement, sqlite3_finalize};
}

void PreferenceFile::Execute(const char* sql) const {
  Check(sqlite3_exec(_database.get(), sql, nullptr, nullptr, nullptr));
}

}  // namespace kesto
