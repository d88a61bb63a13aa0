#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include <sched.h>

#include "engine/storage/files.h"

namespace kesto::test {

// On how many processors each of software GL's filling threads may run; none with hardware GL.
inline std::vector<int> ProcessorsOfFillingThreads() {
  std::vector<int> counts;
  for (const auto& task : std::filesystem::directory_iterator("/proc/self/task")) {
    const std::string name = ReadFile(task.path() / "comm").value_or("");
    if (!name.starts_with("llvmpipe-")) continue;
    cpu_set_t processors;
    CPU_ZERO(&processors);
    if (sched_getaffinity(std::stoi(task.path().filename().string()), sizeof processors, &processors) == 0)
      counts.push_back(CPU_COUNT(&processors));
  }
  return counts;
}

// On how many the process may run.
inline int ProcessorsOfTheProcess() {
  cpu_set_t processors;
  CPU_ZERO(&processors);
  return sched_getaffinity(0, sizeof processors, &processors) == 0 ? CPU_COUNT(&processors) : 1;
}

}  // namespace kesto::test
