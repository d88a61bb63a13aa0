#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/runtime/worker.h"
#include "engine/scene/routine.h"
#include "services/journal.h"
#include "services/mediation/mopub.h"

namespace kesto {

class SceneObject;

// How the stand-in behaves: the asset "services/mediation". Times are real seconds.
struct MediationStandInSettings {
  // One bid. Each fill takes the next line item of the list.
  struct LineItem {
    std::string network, groupName, groupType;
    int priority = 0;
    double ecpm = 0;  // US dollars per thousand interstitials.

    void Describe(Fields& fields);
  };

  double startSeconds = 0.2, loadSeconds = 0.5;
  int interstitialSeconds = 3, rewardedSeconds = 5;
  // How long a loaded full-screen ad keeps, and how often a banner renews itself. Zero is never.
  double expirySeconds = 0, bannerAutoRefreshSeconds = 0;
  bool fills = true;
  bool failsToPlay = false;  // Of rewarded ads.
  std::optional<bool> gdprApplies;
  std::vector<LineItem> lineItems;

  void Describe(Fields& fields);
};

// A mediation service in test mode that contacts nothing: it fills requests with test ads and draws them
// over the game. Its journal is "mediation".
class MediationStandIn final : public IMoPub, public Referable {
 public:
  explicit MediationStandIn(MediationStandInSettings initialSettings);

  // May be changed at any time.
  MediationStandInSettings settings;
  // Lets every loaded full-screen ad expire.
  void ExpireLoadedAds();
  // Blocks until every impression so far has been reported and every call is in the journal.
  void Flush();

  void InitializeSdk(const MoPubBase::SdkConfiguration& configuration) override;
  void LoadBannerPluginsForAdUnits(const AdUnits& units) override;
  void LoadInterstitialPluginsForAdUnits(const AdUnits& units) override;
  void LoadRewardedVideoPluginsForAdUnits(const AdUnits& units) override;

  void RequestBanner(const std::string& unit, MoPubBase::AdPosition position, MoPubBase::MaxAdSize maxSize,
                     const std::string& keywords) override;
  void RefreshBanner(const std::string& unit, const std::string& keywords) override;
  void ShowBanner(const std::string& unit, bool show) override;

  void RequestInterstitialAd(const std::string& unit, const std::string& keywords) override;
  bool IsInterstitialReady(const std::string& unit) const override { return IsLoaded(unit); }
  void ShowInterstitialAd(const std::string& unit) override;

  void RequestRewardedVideo(const std::string& unit, const std::string& keywords) override;
  bool HasRewardedVideo(const std::string& unit) const override { return IsLoaded(unit); }
  void ShowRewardedVideo(const std::string& unit) override;

  MoPubBase::Consent::Status CurrentConsentStatus() const override { return _consent; }
  std::optional<bool> IsGdprApplicable() const override;
  bool ShouldShowConsentDialog() const override;
  void GrantConsent() override;
  void RevokeConsent() override;

 private:
  enum class Format { Banner, Interstitial, Rewarded };

  // One ad unit.
  struct Slot {
    Format format = Format::Interstitial;
    std::optional<int> fill;  // The number of the ad it holds, counted over the run.
    RoutineHandle loading, timer;
  };
  struct BannerSlot : Slot {
    MoPubBase::AdPosition position{};
    MoPubBase::MaxAdSize size{};
    bool hidden = false, counted = false;
    Ref<SceneObject> view;
  };

  // Empty when the unit can be filled now.
  std::string LoadError(const std::string& unit) const;
  bool IsLoaded(const std::string& unit) const;
  void Load(const std::string& unit, Format format);
  void FinishLoad(const std::string& unit);
  void Expire(const std::string& unit);
  // Empty when the unit holds none or another ad has the screen.
  std::optional<int> TakeAd(const std::string& unit);
  void Present(const std::string& unit, Format format, int fill);

  void LoadBanner(const std::string& unit);
  void FinishBannerLoad(const std::string& unit);
  void DrawBanner(const std::string& unit);

  void ReportImpression(const std::string& unit, Format format, int fill);
  RoutineHandle After(double seconds, std::function<void()> callback);

  std::map<std::string, Slot> _slots;
  std::map<std::string, BannerSlot> _banners;
  Ref<SceneObject> _fullScreenAd;
  int _fillCount = 0;
  bool _started = false;
  MoPubBase::Consent::Status _consent = MoPubBase::Consent::Status::Unknown;
  Journal _journal{"mediation"};
  Worker _impressionThread;
};

}  // namespace kesto
