#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace kesto::debugpanel {

// Where a thread was. Capturing notes only addresses; the names are looked up when they are asked for.
class CallStack {
 public:
  static CallStack Capture();

  // A function to a line, innermost first, without the plumbing of the log and of callbacks.
  std::string ToString() const;

 private:
  std::vector<uintptr_t> _addresses;
};

}  // namespace kesto::debugpanel
