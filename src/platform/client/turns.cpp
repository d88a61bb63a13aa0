#include "platform/client/turns.h"

#include <utility>

#include "engine/runtime/clock.h"

namespace kesto {
namespace {

constexpr double kSeconds = std::chrono::duration<double>(Turns::kInterval).count();

}  // namespace

bool Turns::OnFrame(bool hasWork) {
  _lastFrame = Time().Real();
  if (hasWork && IsDue()) _given = true;
  return _given;
}

bool Turns::IsDue() const { return Time().Real() >= _lastTurn + kSeconds; }

bool Turns::Take() {
  // A virtual clock moves only with a frame or a test's skip, so without either no turn comes due.
  const bool framesStopped = Time().Real() >= _lastFrame + kSeconds;
  if (!std::exchange(_given, false) && !(framesStopped && IsDue())) return false;
  _lastTurn = Time().Real();
  return true;
}

}  // namespace kesto
