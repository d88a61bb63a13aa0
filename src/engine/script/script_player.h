#pragma once

#include <chrono>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/ref.h"

namespace kesto {

// Thrown by a step that cannot do what it was asked.
struct StepFailure : std::runtime_error {
  using std::runtime_error::runtime_error;
};

struct StepArguments {
  std::vector<std::string> words;
  const std::string& Text(size_t index) const { return words.at(index); }
  double Number(size_t index) const;
};

// Asked once a frame, first in the frame the step begins, until it answers true. Empty when already done.
using StepProgress = std::function<bool()>;

// An hour: far longer than any script needs, and short enough that a mistyped wait still ends.
inline constexpr double kLongestWait = 3600;

struct StepKind {
  // One letter per argument: 'n' a number, 'f' a fraction from 0 to 1, 's' seconds from 0 to
  // kLongestWait, 't' a word or quoted text.
  std::string signature;
  std::function<StepProgress(const StepArguments&)> begin;
  // Whether the step fails after the player's patience has run out.
  bool timesOut = true;
};

// Plays scripts in the input phase of the running application: one step to a line, `#` comments, texts in
// double quotes.
class ScriptPlayer : public Referable {
 public:
  ScriptPlayer();

  void AddStep(std::string name, StepKind kind);

  // Replaces the script being played. Throws a ConfigError that names the first bad line.
  void Play(std::string_view script, std::string scriptName);
  // Tells `wait-log` of a line from before Play. Later ones it hears by itself.
  void Hear(const std::string& logLine);
  bool IsPlaying() const { return _next < _steps.size(); }
  // Set, with the script's name and line, when a step has failed. Playing stops there.
  const std::optional<std::string>& Failure() const { return _failure; }
  // Called when the script has ended or failed.
  std::function<void()> onFinished;

  // Wall-clock time that a waiting step is given.
  std::chrono::duration<double> patience{20};

 private:
  struct Step {
    int line;
    std::string source;
    const StepKind* kind;
    StepArguments arguments;
  };

  Step Parse(const std::string& source, int line) const;
  void Advance();
  bool RunCurrentStep();
  void AddBasicSteps();

  std::map<std::string, StepKind> _kinds;
  std::string _scriptName;
  std::vector<Step> _steps;
  size_t _next = 0;
  std::optional<StepProgress> _progress;
  std::chrono::steady_clock::time_point _stepBegan;
  std::optional<std::string> _failure;
  std::mutex _awaitedMutex;
  std::set<std::string> _awaitedLines;
};

}  // namespace kesto
