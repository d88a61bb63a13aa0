#pragma once

#include <cstdint>

namespace kesto::debugpanel {

// All in bytes.
struct MemoryFigures {
  // The machine's. Graphics memory is 0 where there is none apart, or the driver does not tell.
  int64_t graphics = 0, system = 0;
  // The process's heap: in use, taken from the system, and taken but free.
  int64_t allocated = 0, reserved = 0, unusedReserved = 0;

  static MemoryFigures Now();
};

}  // namespace kesto::debugpanel
