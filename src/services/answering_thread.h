#pragma once

#include "engine/runtime/worker.h"

namespace kesto {

// The thread on which a stand-in answers. A virtual clock waits for it before each frame, since frames that
// race ahead would turn the scheduler's whims into seconds of game time.
class AnsweringThread : public Worker {
 public:
  AnsweringThread();
};

}  // namespace kesto
