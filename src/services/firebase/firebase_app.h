#pragma once

#include <functional>

namespace kesto {

enum class DependencyStatus {
  Available,
  UnavailableDisabled,
  UnavailableInvalid,
  UnavailableMissing,
  UnavailablePermission,
  UnavailableUpdateRequired,
  UnavailableUpdating,
  UnavailableOther,
};

// What the other Firebase services stand on.
class IFirebaseApp {
 public:
  virtual ~IFirebaseApp() = default;

  // Answers on a worker thread.
  virtual void CheckAndFixDependenciesAsync(std::function<void(DependencyStatus)> onChecked) = 0;
  // From any thread.
  virtual void CreateDefaultInstance() = 0;
};

}  // namespace kesto
