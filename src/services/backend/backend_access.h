#pragma once

#include <string>

namespace kesto {

// How to reach the backend, be it a real one or the stand-in. The application binds one for the run.
struct BackendAccess {
  // HOST[:PORT] of the live environment.
  std::string domain;
  // PEM certificates to trust in place of the system's; empty for the system's.
  std::string trustedCertificates;
  // When not empty, it takes the place of the keys in the platform settings. Never log it.
  std::string apiKey;
  // Wall-clock time: a network does not hurry because the run's clock is virtual.
  int requestTimeoutMs = 30'000;
};

}  // namespace kesto
