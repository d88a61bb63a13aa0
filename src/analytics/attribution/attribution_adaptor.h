#pragma once

#include "engine/base/ref.h"

namespace kesto {

// One attribution service, as the attribution module sees it. Called on the main thread.
class AttributionAdaptor : public Referable {
 public:
  virtual bool IsAdapterReady() const { return false; }
  // Starts the service.
  virtual void Initialize() {}
  virtual void OnAppPause(bool /*pauseStatus*/) {}
  // The module's step has finished.
  virtual void OnModulesLoaded() {}
  // Only records the flag: no adaptor sends less because of it.
  virtual void SetConsent(bool isConsentGranted) { _isConsentGranted = isConsentGranted; }

  bool IsConsentGranted() const { return _isConsentGranted; }

 private:
  bool _isConsentGranted = true;
};

}  // namespace kesto
