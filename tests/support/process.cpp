/*
 * Starts real executables beside the test and reads what they leave behind. A Process owns a child
 * and a temporary folder that takes its output; StartPlaying writes a script file and builds the
 * arguments around it. The remaining functions look from outside at a data folder's log and
 * preferences, and WaitFor polls for such effects, since the child shares no memory with the test.
 */
#include "support/process.h"

#include <algorithm>
#include <chrono>
#include <csignal>
#include <thread>

#include <fcntl.h>
#include <spawn.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/storage/assets.h"
#include "engine/storage/files.h"

namespace kesto::test {
namespace {

// The pointers lead into `texts`, so it must outlive them unchanged. The null at the end is how
// posix_spawn finds the length of the list.
std::vector<char*> PointersTo(std::vector<std::string>& texts) {
  std::vector<char*> pointers;
  for (std::string& text : texts) pointers.push_back(text.data());
  pointers.push_back(nullptr);
  return pointers;
}

}  // namespace

Process::Process(const std::string& program, std::vector<std::string> arguments,
                 std::vector<std::string> environment) {
  arguments.insert(arguments.begin(), ExecutableDir() / program);
  // The inherited entries come last, so a lookup that stops at the first match finds the test's
  // value for a repeated name.
  for (char** entry = environ; *entry; ++entry) environment.emplace_back(*entry);

  const std::string output = _folder.Path() / "output";
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, output.c_str(), O_WRONLY | O_CREAT, 0600);
  // Standard error copies the already redirected descriptor; done before the open, it would still
  // lead to the test's own output.
  posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
  const int error = posix_spawn(&_id, arguments[0].c_str(), &actions, nullptr, PointersTo(arguments).data(),
                                PointersTo(environment).data());
  posix_spawn_file_actions_destroy(&actions);
  if (error) throw std::system_error(error, std::generic_category(), "Cannot start " + program);
}

Process::~Process() {
  // After a Wait the id is -1, so this does not signal a stranger that got the same number.
  Signal(SIGKILL);
  Wait();
}

void Process::Signal(int signal) const {
  if (_id > 0) kill(_id, signal);
}

int Process::Wait() {
  int status = 0;
  // The id is given up with the first wait, so a second returns -1. A child killed by SIGKILL,
  // signal 9, gives 128 + 9 = 137.
  if (_id <= 0 || waitpid(std::exchange(_id, -1), &status, 0) < 0) return -1;
  return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

std::string Process::Output() const { return ReadFile(_folder.Path() / "output").value_or(""); }

std::unique_ptr<Process> StartPlaying(const std::string& program, const std::filesystem::path& dataDir,
                                      std::string_view script, std::vector<std::string> moreArguments,
                                      std::vector<std::string> environment) {
  const std::filesystem::path file = dataDir / "test.script";
  WriteFileAtomically(file, script);
  if (std::ranges::find(moreArguments, "--seed") == moreArguments.end())
    moreArguments.insert(moreArguments.end(), {"--seed", "1"});
  moreArguments.insert(moreArguments.end(), {"--headless", "--data-dir", dataDir, "--script", file});
  return std::make_unique<Process>(program, std::move(moreArguments), std::move(environment));
}

bool WaitFor(const std::function<bool()>& condition) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(1);
  while (!condition()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  return true;
}

bool LogFileContains(const std::filesystem::path& dataDir, std::string_view text) {
  return ReadFile(dataDir / "logs/game.log").value_or("").find(text) != std::string::npos;
}

std::map<std::string, std::string> ReadStoredPreferences(const std::filesystem::path& dataDir) {
  using Values = std::map<std::string, std::string>;
  Values values;
  const auto addRow = [](void* target, int, char** row, char**) {
    (*static_cast<Values*>(target))[row[0]] = row[1] ? row[1] : "";
    return 0;
  };
  if (!std::filesystem::exists(dataDir / "prefs.db")) return values;
  sqlite3* database = nullptr;
  sqlite3_open_v2((dataDir / "prefs.db").c_str(), &database, SQLITE_OPEN_READWRITE, nullptr);
  // A commit under way holds the file, and on a busy disk it may take seconds.
  sqlite3_busy_timeout(database, 60'000);
  const int result = sqlite3_exec(database, "SELECT key, value FROM prefs", addRow, &values, nullptr);
  // The message belongs to the connection and must be copied before it closes.
  const std::string problem = sqlite3_errmsg(database);
  sqlite3_close(database);
  // An unreadable file is not an empty one, which a test may expect.
  if (result != SQLITE_OK) throw std::runtime_error("Cannot read prefs.db: " + problem);
  return values;
}

}  // namespace kesto::test
