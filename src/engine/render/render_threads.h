#pragma once

#include <vector>

#include <sched.h>
#include <sys/types.h>

namespace kesto {

// The threads of software GL that fill in the pixels. Waking one on another processor interrupts that
// processor, which costs far more than filling in a small patch of the picture; so while a frame draws
// little, the threads are kept on the processor of the thread that draws, and they spread again as soon as it
// draws more. With hardware GL there are none, and this does nothing.
class RenderThreads {
 public:
  // Below this share of a picture, a batch is small.
  static constexpr float kSmallShare = 1.f / 32;

  // Finds the threads, which the driver starts with the context.
  RenderThreads();

  // Once the batches before have been finished.
  void BeginFrame() { _spreadThisFrame = false; }
  // Before a batch that draws this share of a picture, from 0 to 1. After a large batch the threads stay
  // spread for the rest of the frame, as they may still be filling it in.
  void Fit(float share);

 private:
  void Place(const cpu_set_t& processors);

  std::vector<pid_t> _threads;
  cpu_set_t _anywhere;  // Where the process may run.
  int _keptOn = -1;     // The processor that the threads are held to, if any.
  bool _spreadThisFrame = false;
};

}  // namespace kesto
