#include "support/log_guard.h"

#include <algorithm>
#include <mutex>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/base/log.h"

namespace kesto::test {
namespace {

bool IsErrorLevel(LogType type) { return type != LogType::Log && type != LogType::Warning; }

// Collects the error-level lines of the running test, from every thread, and fails the test at its end
// for each line that no allowance covers.
class LogGuard {
 public:
  // Never destroyed: a thread that outlives the tests may still log.
  static LogGuard& Instance() {
    static LogGuard& guard = *new LogGuard;
    return guard;
  }

  void Allow(std::string_view part) {
    const std::lock_guard lock(_mutex);
    _allowed.emplace_back(part);
  }

  // Idempotent, so that the guard hears each line once however often a run asks.
  void Listen() {
    Log::MessageReceived().Remove(this, &LogGuard::OnLog);
    Log::MessageReceived().Add(this, &LogGuard::OnLog);
  }

  void OnLog(const std::string& message, LogType type) {
    if (!IsErrorLevel(type)) return;
    const std::lock_guard lock(_mutex);
    _errors.push_back(message);
  }

  void Begin() {
    Listen();
    const std::lock_guard lock(_mutex);
    _allowed.clear();
    _errors.clear();
  }

  void End() {
    std::vector<std::string> unexpected;
    {
      const std::lock_guard lock(_mutex);
      for (const std::string& error : _errors) {
        const bool allowed = std::ranges::any_of(
            _allowed, [&](const std::string& part) { return error.find(part) != std::string::npos; });
        if (!allowed) unexpected.push_back(error);
      }
      _allowed.clear();
      _errors.clear();
    }
    for (const std::string& error : unexpected) ADD_FAILURE() << "An unexpected error was logged: " << error;
  }

 private:
  LogGuard() = default;

  std::mutex _mutex;
  std::vector<std::string> _allowed;
  std::vector<std::string> _errors;
};

// Owned by the test framework; hands the test's start and end to the guard.
class GuardListener : public testing::EmptyTestEventListener {
 public:
  void OnTestStart(const testing::TestInfo&) override { LogGuard::Instance().Begin(); }
  // Runs before the result is printed, so that the failure is the test's own.
  void OnTestEnd(const testing::TestInfo&) override { LogGuard::Instance().End(); }
};

}  // namespace

void AllowErrors(std::string_view part) { LogGuard::Instance().Allow(part); }

void GuardThisRun() { LogGuard::Instance().Listen(); }

void GuardTestLogs() {
  // Listeners hear of a test's end in the reverse order of their joining, so the guard, joining after
  // the printer, adds its failures before the result is printed.
  testing::UnitTest::GetInstance()->listeners().Append(new GuardListener);
}

}  // namespace kesto::test
