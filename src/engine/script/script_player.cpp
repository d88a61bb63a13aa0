/*
 * Parses a script into steps and runs them one at a time in the application's input phase. Parse
 * resolves a line to a step kind and checks its arguments against the kind's signature, so that a
 * running step gets the right number of arguments, in range. Advance then asks the current step
 * for progress once a frame, keeping its closure between frames. Log lines come in through Hear,
 * which strikes the texts found in them off the set that `wait-log` steps look at.
 */
#include "engine/script/script_player.h"

#include <cmath>
#include <thread>

#include "engine/base/errors.h"
#include "engine/base/log.h"
#include "engine/base/text.h"
#include "engine/runtime/application.h"
#include "engine/runtime/clock.h"
#include "engine/runtime/device.h"
#include "engine/script/screen_steps.h"
#include "engine/storage/preferences.h"

namespace kesto {
namespace {

using WallClock = std::chrono::steady_clock;

// Splits a line into words and quoted texts, in which \" and \\ stand for those characters.
std::vector<std::string> Words(std::string_view line) {
  std::vector<std::string> words;
  while (!(line = Trim(line)).empty() && line[0] != '#') {
    std::string& word = words.emplace_back();
    if (line[0] != '"') {
      // A # also ends a bare word, so `pause#now` is the step `pause` with a comment.
      word = line.substr(0, line.find_first_of(" \t#"));
      line.remove_prefix(word.size());
      continue;
    }
    size_t at = 1;
    for (; at < line.size() && line[at] != '"'; ++at) {
      // Steps over the backslash, so the character after it is taken as it is. Before anything
      // else a backslash stays, so \n remains two characters.
      if (line.substr(at, 2) == "\\\"" || line.substr(at, 2) == "\\\\") ++at;
      word += line[at];
    }
    if (at == line.size()) throw StepFailure("a quote is not closed");
    line.remove_prefix(at + 1);
  }
  return words;
}

StepKind Instant(std::function<void()> action) {
  return {"", [action = std::move(action)](const StepArguments&) {
            action();
            return StepProgress();
          }};
}

StepProgress WaitOnClock(const StepArguments& arguments) {
  // Half a microsecond early, so that rounding never costs a frame.
  return [end = Time().Real() + arguments.Number(0) - 5e-7] { return Time().Real() >= end; };
}

StepProgress WaitAtRealSpeed(const StepArguments& arguments) {
  return [done = WaitOnClock(arguments), wallStart = WallClock::now(), start = Time().Real()] {
    // Sleeps until as much wall time has passed as the application's clock has advanced since the
    // step began; if wall time is ahead already, it returns at once.
    std::this_thread::sleep_until(wallStart + std::chrono::duration<double>(Time().Real() - start));
    return done();
  };
}

// As a long piece of work would: within one frame, so that nothing else runs meanwhile.
StepProgress HoldTheMainThread(const StepArguments& arguments) {
  Log::Info("Holding the main thread for {} s", arguments.words[0]);
  Log::Flush();
  std::this_thread::sleep_for(std::chrono::duration<double>(arguments.Number(0)));
  return {};
}

}  // namespace

double StepArguments::Number(size_t index) const { return ParseDouble(words.at(index)).value_or(NAN); }

ScriptPlayer::ScriptPlayer() {
  AddBasicSteps();
  AddScreenSteps(*this);
  App().During(Phase::Input).Add(this, &ScriptPlayer::Advance);
  Log::MessageReceived().Add(this, [this](const std::string& line, LogType) { Hear(line); });
}

void ScriptPlayer::AddBasicSteps() {
  // A wait may last up to kLongestWait, far beyond the default patience of 20 s, so the timeout is
  // off.
  AddStep("wait", {"s", WaitOnClock, false});
  AddStep("sleep", {"s", WaitAtRealSpeed, false});
  AddStep("hold", {"s", HoldTheMainThread, false});
  AddStep("slow-disk", {"s", [](const StepArguments& arguments) -> StepProgress {
                          Prefs().SlowDown(std::chrono::round<std::chrono::microseconds>(
                              std::chrono::duration<double>(arguments.Number(0))));
                          return {};
                        }});
  AddStep("pause", Instant([] { App().SetPaused(true); }));
  AddStep("resume", Instant([] { App().SetPaused(false); }));
  AddStep("offline", Instant([] { ThisDevice().reachability = Reachability::NotReachable; }));
  AddStep("online", Instant([] { ThisDevice().reachability = Reachability::LocalNetwork; }));
  AddStep("wait-log", {"t", [this](const StepArguments& arguments) -> StepProgress {
                         return [this, text = arguments.Text(0)] {
                           const std::lock_guard lock(_awaitedMutex);
                           // Hear may have struck the text off before this step began, so a line
                           // logged since Play counts even if it came early.
                           return !_awaitedLines.contains(text);
                         };
                       }});
}

void ScriptPlayer::AddStep(std::string name, StepKind kind) {
  // A step already parsed holds a pointer to its kind. Map nodes stay in place, so adding kinds
  // later leaves it valid, and a replaced kind takes effect through it.
  _kinds.insert_or_assign(std::move(name), std::move(kind));
}

ScriptPlayer::Step ScriptPlayer::Parse(const std::string& source, int line) const {
  std::vector<std::string> words = Words(source);
  const auto kind = _kinds.find(words.front());
  if (kind == _kinds.end()) throw StepFailure("there is no such step");
  Step step{line, source, &kind->second, {{words.begin() + 1, words.end()}}};

  const std::string& signature = step.kind->signature;
  if (step.arguments.words.size() != signature.size()) {
    throw StepFailure(fmt::format("the step takes {} argument(s)", signature.size()));
  }
  for (size_t i = 0; i < signature.size(); ++i) {
    const double number = step.arguments.Number(i);
    // Comes before the range checks, because NaN compares false with both bounds and would pass
    // them.
    if (signature[i] != 't' && !std::isfinite(number)) {
      throw StepFailure(fmt::format("\"{}\" is not a number", step.arguments.Text(i)));
    }
    if (signature[i] == 'f' && (number < 0 || number > 1)) {
      throw StepFailure(fmt::format("{} does not lie between 0 and 1", step.arguments.Text(i)));
    }
    if (signature[i] == 's' && (number < 0 || number > kLongestWait)) {
      throw StepFailure(
          fmt::format("{} seconds does not lie between 0 and {:g}", step.arguments.Text(i), kLongestWait));
    }
  }
  return step;
}

void ScriptPlayer::Play(std::string_view script, std::string scriptName) {
  // Parsed into a local list first, so that a bad line throws while the script being played is
  // still untouched.
  std::vector<Step> steps;
  int line = 0;
  for (const std::string& text : Split(script, '\n')) {
    ++line;
    const std::string source(Trim(text));
    try {
      if (!source.empty() && source[0] != '#') steps.push_back(Parse(source, line));
    } catch (const StepFailure& problem) {
      throw ConfigError(fmt::format("{}, line {}: {}: {}", scriptName, line, source, problem.what()));
    }
  }

  _scriptName = std::move(scriptName);
  _steps = std::move(steps);
  _next = 0;
  // Otherwise the first new step would be taken as begun and the old step's closure would be asked
  // in its place.
  _progress.reset();
  _failure.reset();
  {
    // Only the texts that the script asks for are remembered, so a long run costs no memory.
    const std::lock_guard lock(_awaitedMutex);
    _awaitedLines.clear();
    for (const Step& step : _steps) {
      if (step.kind == &_kinds.at("wait-log")) _awaitedLines.insert(step.arguments.Text(0));
    }
  }
  // Advance returns early when nothing is playing, so for an empty script this is the only call of
  // onFinished.
  if (_steps.empty() && onFinished) onFinished();
}

void ScriptPlayer::Hear(const std::string& logLine) {
  const std::lock_guard lock(_awaitedMutex);
  std::erase_if(_awaitedLines,
                [&](const std::string& text) { return logLine.find(text) != std::string::npos; });
}

void ScriptPlayer::Advance() {
  if (!IsPlaying()) return;
  try {
    if (RunCurrentStep()) ++_next;
  } catch (const std::exception& problem) {
    const Step& step = _steps[_next];
    _failure = fmt::format("{}, line {}: {}: {}", _scriptName, step.line, step.source, problem.what());
    // Past the last step IsPlaying answers false, so nothing more runs and onFinished is called
    // below.
    _next = _steps.size();
  }
  if (!IsPlaying() && onFinished) onFinished();
}

bool ScriptPlayer::RunCurrentStep() {
  const Step& step = _steps[_next];
  if (!_progress) {
    _stepBegan = WallClock::now();
    _progress = step.kind->begin(step.arguments);
  }
  // An empty closure means done, and calling it would throw.
  if (!*_progress || (*_progress)()) {
    _progress.reset();
    return true;
  }
  // Looked at only after the step was asked, so one that succeeds late still passes.
  if (step.kind->timesOut && WallClock::now() - _stepBegan > patience) {
    throw StepFailure(fmt::format("gave up after {:g} s", patience.count()));
  }
  return false;
}

}  // namespace kesto
