/*
 * Checks that preferences survive restarts, damaged files, rival connections, full disks and
 * kills. Tests write through Prefs() and look at the result either after a restart or with
 * ReadStoredPreferences, which shows what has reached the file rather than what is in memory.
 * SmallDisk sets how much room is left. The rule behind the later tests is that values set in one
 * frame are stored together, so a reader sees no half of a purchase.
 */
#include "engine/storage/preferences.h"

#include <algorithm>
#include <csignal>

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/base/errors.h"
#include "engine/storage/files.h"
#include "support/log_guard.h"
#include "support/process.h"
#include "support/small_disk.h"
#include "support/world.h"

namespace kesto {
namespace {

using test::World;

TEST(Preferences, KeepTheirTypesAcrossARestart) {
  World world;
  // The length is given because the text holds a zero byte, which would end it early; the quote
  // and the byte 0xff test quoting and encoding.
  const std::string odd("a'\0\xff", 4);
  Prefs().SetInt("int", -7);
  Prefs().SetFloat("float", 2);
  Prefs().SetString("text", odd);
  Prefs().SetString("digits", "12");
  Prefs().SetInt("gone", 1);
  // The frame between setting and deleting makes the deletion act on a value from an earlier
  // frame, not on one set a moment ago.
  world.Step();
  Prefs().Delete("gone");
  world.Restart();

  EXPECT_EQ(Prefs().GetInt("int"), -7);
  EXPECT_EQ(Prefs().GetFloat("float"), 2);
  EXPECT_EQ(Prefs().GetString("text"), odd);
  // "12" stays a string, so asking for an integer gives the default of 5.
  EXPECT_EQ(Prefs().GetInt("digits", 5), 5);
  EXPECT_FALSE(Prefs().Has("gone"));

  Prefs().DeleteAll();
  Prefs().SetInt("after", 1);
  // Pausing must store at once: the file is read in the next statement, with no frame between.
  App().SetPaused(true);
  EXPECT_EQ(test::ReadStoredPreferences(world.DataDir()),
            (std::map<std::string, std::string>{{"after", "1"}}));
}

TEST(Preferences, ADamagedFileIsMovedAside) {
  test::AllowErrors("prefs.db is damaged");
  World world;
  world.Quit();
  // The second damaged file must not replace the first, so it gets a numbered name. Each file
  // starts with the name it should end up under, which shows that neither was mixed up or
  // overwritten.
  for (const char* aside : {"prefs.db.corrupt", "prefs.db.corrupt.1"}) {
    WriteFileAtomically(world.DataDir() / "prefs.db", aside + std::string(4096, 'x'));
    world.Restart();
    EXPECT_TRUE(world.Logged("prefs.db is damaged", LogType::Error));
    EXPECT_TRUE(ReadFile(world.DataDir() / aside).value_or("").starts_with(aside));
    // A fresh database has taken the damaged one's place and accepts writes.
    EXPECT_TRUE(Prefs().Flush());
    world.Quit();
  }
}

// SQLite takes an empty file, or one without the table, for a new one.
TEST(Preferences, AnEmptyFileOrOneWithoutTheTableIsMovedAsideWhileANewFolderStartsQuietly) {
  test::AllowErrors("prefs.db is damaged");
  const std::pair<const char*, const char*> cases[] = {
      {"", "it is empty"},
      {"CREATE TABLE other (key, value)", "it has no table prefs"},
      {"PRAGMA user_version = 1", "it has no table prefs"},
      {"CREATE TABLE prefs (key, value)",
       "ON CONFLICT clause does not match any PRIMARY KEY or UNIQUE constraint"},
      {"CREATE TABLE prefs (name TEXT PRIMARY KEY, value)", "table prefs has no column named key"}};
  for (const auto& [sql, problem] : cases) {
    World world;
    // A new folder has no file at all, which is an ordinary first start and must not be reported.
    EXPECT_FALSE(world.Logged("prefs.db", LogType::Error)) << problem;
    Prefs().SetInt("CoinCount", 50);
    world.Quit();
    const std::filesystem::path file = world.DataDir() / "prefs.db";
    std::filesystem::remove(file);
    WriteFileAtomically(file, "");
    // The case without SQL leaves the file at zero bytes. The others let SQLite write a valid
    // database that lacks a usable prefs table.
    if (*sql) {
      sqlite3* other = nullptr;
      sqlite3_open(file.c_str(), &other);
      EXPECT_EQ(sqlite3_exec(other, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sql;
      sqlite3_close(other);
    }
    // Read before the restart, to compare with the file set aside byte for byte.
    const auto damaged = ReadFile(file);

    world.Restart();
    EXPECT_TRUE(world.Logged(fmt::format("prefs.db is damaged ({}). It is kept as prefs.db.corrupt", problem),
                             LogType::Error));
    EXPECT_EQ(ReadFile(world.DataDir() / "prefs.db.corrupt"), damaged) << problem;
    Prefs().SetInt("CoinCount", 60);
    // A second restart shows that the replacement is itself complete, and not taken for damaged in
    // turn.
    world.Restart();
    EXPECT_FALSE(world.Logged("prefs.db", LogType::Error)) << problem;
    EXPECT_EQ(Prefs().GetInt("CoinCount"), 60) << problem;
  }
}

TEST(Preferences, AFirstStartWithoutRoomLeavesNoFileToBeTakenForDamaged) {
  const test::TempDir folder;
  test::SmallDisk disk;
  disk.LeaveFree(0);
  EXPECT_THROW(Preferences(folder.Path() / "prefs.db"), FatalError);
  // An empty file left by the failed start would be reported as damaged at the next one, although
  // nothing had been lost.
  EXPECT_FALSE(std::filesystem::exists(folder.Path() / "prefs.db"));

  disk.LeaveFree(1 << 20);
  const World world({}, {.dataDir = folder.Path()});
  EXPECT_FALSE(world.Logged("damaged"));
  Prefs().SetInt("CoinCount", 1);
  EXPECT_TRUE(Prefs().Flush());
}

TEST(Preferences, AFailedCommitIsLoggedAndRetried) {
  World world;
  sqlite3* rival = nullptr;
  sqlite3_open((world.DataDir() / "prefs.db").c_str(), &rival);
  // This takes SQLite's write lock while still letting others read, so the commit below fails
  // without any fault in the file.
  ASSERT_EQ(sqlite3_exec(rival, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
  test::AllowErrors("could not be stored");
  Prefs().SetInt("old", 1);
  Prefs().SetInt("newer", 1);
  EXPECT_FALSE(Prefs().Flush());
  EXPECT_TRUE(world.Logged("could not be stored", LogType::Error));

  // The value changes between the failure and the retry. What gets stored must be the current 2,
  // not the 1 of the failed commit, while "old" must not be forgotten though it is not set again.
  Prefs().SetInt("newer", 2);
  world.Step();
  // Closing the connection rolls its transaction back and frees the lock.
  sqlite3_close(rival);
  // No Flush is called: the retry has to come by itself, so the test waits for it.
  EXPECT_TRUE(test::WaitFor([&] {
    return test::ReadStoredPreferences(world.DataDir()) ==
           std::map<std::string, std::string>{{"old", "1"}, {"newer", "2"}};
  }));
}

// Each purchase takes 10 coins and adds one key starting with "Unlock", so this count tells how
// many coins must be left in the same stored state.
int CountUnlocks(const std::map<std::string, std::string>& stored) {
  return static_cast<int>(
      std::ranges::count_if(stored, [](const auto& row) { return row.first.starts_with("Unlock"); }));
}

// Buys an item in every frame while the player's history grows past the room left on the disk: in one long
// record, or in many short ones beside a long value of the player's own.
TEST(Preferences, OnAFullDiskWhatThePlayerHasIsStoredWholeWhileTheHistoryWaitsForRoom) {
  for (const bool shortRecords : {false, true}) {
    test::SmallDisk disk;
    World world;
    // What is stored last may wait for room. This has to cover the short records too, whose keys
    // begin with the same word.
    Prefs().StoreLast("History");
    Prefs().SetInt("CoinCount", 1000);
    std::string history(20'000, 'h');
    Prefs().SetString("History", history);
    // Stored while there is still room, so the reads in the loop find a complete starting state.
    ASSERT_TRUE(Prefs().Flush());

    test::AllowErrors("could not be stored, will retry: database or disk is full");
    // That is 61,440 bytes. The short records of a single frame already come to 80 * 800 = 64,000,
    // while the long record grows by 3,000 a frame, from 20,000 to 110,000.
    disk.LeaveFree(60 << 10);
    for (int item = 0; item < 30; ++item) {
      Prefs().SetInt("CoinCount", Prefs().GetInt("CoinCount") - 10);
      Prefs().SetInt(fmt::format("Unlock{}", item), 1);
      if (shortRecords) {
        // The length differs for each item, so the size read at the end tells which frame's value
        // was stored: 2,000 + 29 for the last.
        Prefs().SetString("Look", std::string(2'000 + item, 'l'));
        for (int record = 0; record < 80; ++record)
          Prefs().SetString(fmt::format("History{}-{}", item, record), std::string(800, 'h'));
      } else {
        history.append(3'000, 'h');
        Prefs().SetString("History", history);
      }
      world.Step();
      Prefs().Flush();  // A commit for each frame, as when the player pauses after each purchase.
      const auto stored = test::ReadStoredPreferences(world.DataDir());
      // This must hold after each commit, whether or not the newest purchase got through. With
      // three unlocks stored, the coins must be 970; any other sum means that a purchase was
      // split.
      EXPECT_EQ(std::stoi(stored.at("CoinCount")), 1000 - 10 * CountUnlocks(stored)) << shortRecords;
    }
    // Still false because the history waits, though all 30 purchases are stored: 1000 - 30 * 10 =
    // 700.
    EXPECT_FALSE(Prefs().Flush());
    auto stored = test::ReadStoredPreferences(world.DataDir());
    EXPECT_EQ(stored.at("CoinCount"), "700") << shortRecords;
    EXPECT_EQ(CountUnlocks(stored), 30) << shortRecords;
    if (shortRecords) {
      EXPECT_EQ(stored.at("Look").size(), 2'029);
    } else {
      EXPECT_LT(stored.at("History").size(), history.size());
    }
    // The failure goes on over many frames but is logged once, not at each attempt.
    EXPECT_EQ(world.LogCount("could not be stored", LogType::Error), 1);

    disk.LeaveFree(8 << 20);
    EXPECT_TRUE(Prefs().Flush());
    stored = test::ReadStoredPreferences(world.DataDir());
    // With room again, one Flush catches up on all that waited, and the log says so.
    EXPECT_EQ(stored.at("History"), history);
    EXPECT_EQ(stored.contains("History29-79"), shortRecords);
    EXPECT_TRUE(world.Logged("stored again"));
  }
}

TEST(Preferences, WhatIsNotStoredByTheEndOfTheRunIsReported) {
  test::SmallDisk disk;
  World world;
  test::AllowErrors("database or disk is full");
  test::AllowErrors("could not all be stored before it quit");
  disk.LeaveFree(60 << 10);
  Prefs().StoreLast("History");
  Prefs().SetInt("CoinCount", 90);
  // 100,000 bytes cannot fit into the 61,440 left, while the coin count can.
  Prefs().SetString("History", std::string(100'000, 'h'));
  world.Quit();
  EXPECT_TRUE(
      world.Logged("could not all be stored before quitting: database or disk is full", LogType::Error));

  disk.LeaveFree(1 << 20);
  world.Restart();
  // What mattered was stored in spite of the failure. The history is gone for good, so the new
  // session has to say that something was lost.
  EXPECT_EQ(Prefs().GetInt("CoinCount"), 90);
  EXPECT_FALSE(Prefs().Has("History"));
  EXPECT_TRUE(world.Logged("The preferences of the last session could not all be stored before it quit.",
                           LogType::Error));

  // Once.
  world.Restart();
  EXPECT_FALSE(world.Logged("could not all be stored before it quit"));
}

// The file as an earlier version left it when it was killed: in write-ahead mode, with its last
// transactions still in the log beside it.
void LeaveAWriteAheadFile(const std::filesystem::path& dataDir) {
  const test::TempDir running;
  const std::filesystem::path file = running.Path() / "prefs.db";
  sqlite3* old = nullptr;
  sqlite3_open(file.c_str(), &old);
  // Without automatic checkpoints the table and its rows stay in the log, so a reader that ignores
  // the -wal file would find no preferences.
  for (const char* sql : {"PRAGMA journal_mode = WAL", "PRAGMA wal_autocheckpoint = 0",
                          "CREATE TABLE prefs (key TEXT PRIMARY KEY, value)",
                          "INSERT INTO prefs VALUES ('CoinCount', 120), ('UnlockCar3', 1)"}) {
    ASSERT_EQ(sqlite3_exec(old, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sql;
  }
  std::filesystem::create_directories(dataDir);
  // Copied while the connection is still open: closing the last one would move the log into the
  // main file and delete it, and the state after a kill would be lost.
  for (const char* suffix : {"", "-wal"})
    std::filesystem::copy_file(file.string() + suffix, (dataDir / "prefs.db").string() + suffix);
  sqlite3_close(old);
}

TEST(Preferences, AFileOfTheEarlierWriteAheadFormIsReadAlsoOnAFullDisk) {
  for (const int64_t free : {int64_t{1} << 20, int64_t{0}}) {
    const test::TempDir folder;
    LeaveAWriteAheadFile(folder.Path());
    test::SmallDisk disk;
    // With no room at all, the log can be read but not merged into the main file. The start must
    // still succeed and show the values from it.
    disk.LeaveFree(free);
    World world({}, {.dataDir = folder.Path()});
    EXPECT_EQ(Prefs().GetInt("CoinCount"), 120) << free;
    EXPECT_EQ(Prefs().GetInt("UnlockCar3"), 1) << free;

    disk.LeaveFree(1 << 20);
    world.Restart();
    EXPECT_EQ(Prefs().GetInt("CoinCount"), 120) << free;
    // Once there is room, the file no longer depends on a log beside it.
    EXPECT_FALSE(std::filesystem::exists(folder.Path() / "prefs.db-wal")) << free;
  }
}

// Moves one coin from "left" to "right" in every frame, with many writes in between.
[[noreturn]] void MoveCoinsForEver(const std::filesystem::path& dataDir) {
  World world({}, {.dataDir = dataDir});
  for (;;) {
    Prefs().SetInt("left", Prefs().GetInt("left") - 1);
    // These writes stand between the two halves of the move. After n whole frames "left" and each
    // numbered key are -n and "right" is n; a commit that fell within a frame would break this.
    for (int i = 0; i < 200; ++i) Prefs().SetInt(std::to_string(i), Prefs().GetInt("left"));
    Prefs().SetInt("right", Prefs().GetInt("right") + 1);
    world.Step();
  }
}

TEST(Preferences, HoldWholeFramesOnlyAfterAKill) {
  const test::TempDir folder;
  int moved = 0;
  for (int round = 0; round < 5; ++round) {
    const pid_t child = fork();
    // The child has the folder's only World at this point: the parent's lives in the loop body and
    // is gone before the next fork.
    if (child == 0) MoveCoinsForEver(folder.Path());
    // A key that is not stored yet reads as an empty string, which atoi turns into 0. Waiting for
    // more than 20 further coins makes the kill land amid steady writing and not during the start.
    const bool progressed = test::WaitFor(
        [&] { return std::atoi(test::ReadStoredPreferences(folder.Path())["right"].c_str()) > moved + 20; });
    kill(child, SIGKILL);
    // The child must be gone before the parent opens the same file. Progress is asserted after
    // that, so a failed round leaves no process running.
    waitpid(child, nullptr, 0);
    ASSERT_TRUE(progressed);

    const World world({}, {.dataDir = folder.Path()});
    EXPECT_GT(Prefs().GetInt("right"), moved);
    moved = Prefs().GetInt("right");
    // If 25 coins had moved, "left" and "100" would both have to be -25. The next round goes on
    // from these values, so it also tests a file that has been through earlier kills.
    EXPECT_EQ(Prefs().GetInt("left"), -moved);
    EXPECT_EQ(Prefs().GetInt("100"), -moved);
  }
}

}  // namespace
}  // namespace kesto
