#pragma once

#include <string_view>

namespace kesto {

// The wait before a failed load is tried again: 4, 8, 16, 32, and from then on 64 seconds.
class RetryDelay {
 public:
  // Counts a failure.
  int Next();
  void Reset() { _failCount = 0; }

 private:
  int _failCount = 0;
};

// The remotely tuned seconds before an ad is loaded; 0 with remote configuration switched off.
int CoolOff(std::string_view remoteKey, std::string_view adKind);

}  // namespace kesto
