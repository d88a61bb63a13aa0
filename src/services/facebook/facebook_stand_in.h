#pragma once

#include <string>

#include "services/facebook/facebook.h"
#include "services/journal.h"

namespace kesto {

// Journals to "facebook". Like the service, it refuses what it is asked before it has started: such a call
// is journalled with "refused": true.
class FacebookStandIn : public IFacebook, public Referable {
 public:
  // The asset "services/facebook".
  struct Settings {
    std::string appId;
    float initSeconds = 0.1f;
    bool failsToInitialize = false;

    void Describe(Fields& fields);
  };

  explicit FacebookStandIn(Settings settings) : _settings(std::move(settings)) {}

  std::string AppId() const override { return _settings.appId; }
  bool IsInitialized() const override { return _initialized; }
  void Init(Listener<> onComplete, Listener<bool> onHideGame = {}) override;
  void ActivateApp() override;
  void LogAppEvent(const FacebookAppEvent& event) override;

  // A dialog covers the game, or goes away again.
  void SetGameShown(bool isGameShown) { _gameShownChanged.Raise(isGameShown); }

 private:
  const Settings _settings;
  bool _initialized = false;
  ListenerList<bool> _gameShownChanged;
  Journal _journal{"facebook"};
};

}  // namespace kesto
