/*
 * Hooks Drain into the input phase, but only when the clock is virtual.
 */
#include "services/answering_thread.h"

#include "engine/runtime/application.h"
#include "engine/runtime/clock.h"

namespace kesto {

AnsweringThread::AnsweringThread() {
  if (Time().IsVirtual()) App().During(Phase::Input).Add(this, [this] { Drain(); });
}

}  // namespace kesto
