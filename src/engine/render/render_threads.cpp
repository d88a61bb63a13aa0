/*
 * Finds the software rasteriser's threads by name and moves them between one processor and all
 * that the process may use. The list stays empty with a single processor or no such threads, and
 * Fit then returns at once.
 */
#include "engine/render/render_threads.h"

#include <filesystem>
#include <fstream>
#include <string>

namespace kesto {

RenderThreads::RenderThreads() {
  CPU_ZERO(&_anywhere);
  if (sched_getaffinity(0, sizeof _anywhere, &_anywhere) != 0 || CPU_COUNT(&_anywhere) < 2) return;
  std::error_code unreadable;
  for (const auto& task : std::filesystem::directory_iterator("/proc/self/task", unreadable)) {
    std::string name;
    std::getline(std::ifstream(task.path() / "comm"), name);
    if (name.starts_with("llvmpipe-")) _threads.push_back(std::stoi(task.path().filename().string()));
  }
}

void RenderThreads::Fit(float share) {
  if (_threads.empty()) return;
  if (share >= kSmallShare || _spreadThisFrame) {
    _spreadThisFrame = true;
    if (_keptOn >= 0) Place(_anywhere);
    _keptOn = -1;
    return;
  }
  const int here = sched_getcpu();
  // The drawing thread may itself have moved since the last batch, so its processor is compared
  // each time; system calls are made only when it differs.
  if (here < 0 || here == _keptOn || !CPU_ISSET(here, &_anywhere)) return;
  cpu_set_t one;
  CPU_ZERO(&one);
  CPU_SET(here, &one);
  Place(one);
  _keptOn = here;
}

void RenderThreads::Place(const cpu_set_t& processors) {
  // A thread that has ended, or one that may not be moved, is left as it is.
  for (const pid_t thread : _threads) sched_setaffinity(thread, sizeof processors, &processors);
}

}  // namespace kesto
