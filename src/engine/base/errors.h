#pragma once

#include <stdexcept>

namespace kesto {

// A bad option, script, setting or asset. Unlike other exceptions it ends the run, with exit status 2,
// even when a handler throws it. The message is one line that names the culprit.
struct ConfigError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// The run cannot go on (no GL context, the data folder is in use). Ends it with exit status 1.
struct FatalError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

}  // namespace kesto
