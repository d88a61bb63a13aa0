#pragma once

#include <atomic>
#include <string>

#include "ads/mopub/load_delays.h"
#include "core/modules/ad_module.h"

namespace kesto {

class IMoPub;

// Keeps the interstitial unit loaded: asks again after every show, expiry and failure.
class MopubInterstitial : public Referable {
 public:
  MopubInterstitial(IMoPub& mopub, std::string unit);

  const std::string& Unit() const { return _interstitialAdUnitId; }
  // Of the last show, which names every event until the next. From any thread.
  std::string ContextName() const;

  void ListenToService();
  void LoadFirst();
  bool IsReady() const;
  void Show(InterstitialAdContext context);

 private:
  void Request(int coolOff);
  void OnLoaded(const std::string& unit);
  void OnFailed(const std::string& unit, const std::string& error);
  void OnShown(const std::string& unit);
  void OnClicked(const std::string& unit);
  void OnExpired(const std::string& unit);
  void OnDismissed(const std::string& unit);

  IMoPub& _mopub;
  const std::string _interstitialAdUnitId;
  bool _interstitialAdLoading = false;
  RetryDelay _retryDelay;
  int64_t _lastInterstitialRequest;
  std::atomic<InterstitialAdContext> _lastShownInterstitialContext = InterstitialAdContext::Default;
};

}  // namespace kesto
