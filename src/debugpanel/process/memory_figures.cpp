#include "debugpanel/process/memory_figures.h"

#include <filesystem>

#include <malloc.h>
#include <unistd.h>

#include "engine/base/text.h"
#include "engine/storage/files.h"

namespace kesto::debugpanel {
namespace {

// OpenGL ES has no query for it.
int64_t GraphicsMemory() {
  std::error_code noCards;
  for (const auto& card : std::filesystem::directory_iterator("/sys/class/drm", noCards)) {
    if (const auto total = ReadFile(card.path() / "device/mem_info_vram_total"))
      return ParseLong(*total).value_or(0);
  }
  return 0;
}

}  // namespace

MemoryFigures MemoryFigures::Now() {
  static const int64_t graphics = GraphicsMemory();
  const auto heap = mallinfo2();
  // The largest blocks are mapped one by one, outside the arenas.
  return {.graphics = graphics,
          .system = sysconf(_SC_PHYS_PAGES) * sysconf(_SC_PAGESIZE),
          .allocated = static_cast<int64_t>(heap.uordblks + heap.hblkhd),
          .reserved = static_cast<int64_t>(heap.arena + heap.hblkhd),
          .unusedReserved = static_cast<int64_t>(heap.fordblks)};
}

}  // namespace kesto::debugpanel
