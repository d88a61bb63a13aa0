#pragma once

#include <optional>
#include <string>

#include "engine/base/listener_list.h"
#include "engine/scene/routine.h"
#include "services/mediation/banner_format.h"

namespace kesto {

class IMoPub;

// Requests, shows and hides the one banner. Unless the service refreshes it, each load is followed by a
// refresh and each failure by a new request, one interval later. Requests wait for ListenToService and
// AllowRequests.
class MopubBanner : public Referable {
 public:
  MopubBanner(IMoPub& mopub, std::string unit, ListenerList<bool>& visibilityChanged);

  const std::string& Unit() const { return _bannerAdUnitId; }

  void ListenToService();
  void AllowRequests() { _consentApplied = true; }
  void SetProperties(bool useAutoRefresh, float refreshInterval);
  void Show(MoPubBase::AdPosition position, MoPubBase::MaxAdSize maxSize);
  void Hide();

 private:
  enum class RequestKind { Full, RefreshOnly };

  void StartRequest(float delay, RequestKind kind);
  Routine Request(MoPubBase::AdPosition position, MoPubBase::MaxAdSize size, float delay, RequestKind kind);
  void DropRoutine();
  void SetVisible(bool visible);

  void OnLoaded(const std::string& unit, float height);
  void OnFailed(const std::string& unit, const std::string& error);
  void OnClicked(const std::string& unit);

  IMoPub& _mopub;
  const std::string _bannerAdUnitId;
  ListenerList<bool>& _visibilityChanged;
  // Held, running or not, until a load, a failure or a hide. While it is, Show starts no other.
  std::optional<RoutineHandle> _bannerRoutine;
  MoPubBase::AdPosition _bannerPosition{};
  MoPubBase::MaxAdSize _bannerSize{};
  float _refreshInterval = 0;
  bool _useBannerAutoRefresh = false;
  bool _serviceStarted = false, _consentApplied = false;
  bool _showBannerAfterLoad = false, _bannerLoaded = false, _bannerRequestPending = false;
};

}  // namespace kesto
