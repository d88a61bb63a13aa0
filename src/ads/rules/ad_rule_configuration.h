#pragma once

namespace kesto {

// The thresholds of the interstitial rules and the banner's two values. Each is read from remote
// configuration at every call, so that a change of override set shows at once.
class AdRuleConfiguration {
 public:
  int MaxInterstitialsPerSession() const { return Int("maxInterstitialPerSession"); }
  int InterstitialAfterLevel() const { return Int("interstitialAfterLevel"); }
  int InterstitialAdFrequency() const { return Int("interstitialAdFrequency"); }
  float SkipInterstitialBelowProgress() const { return Float("skipInterstitialBelowProgress"); }
  bool SkipAfterRewarded() const { return Bool("skipAfterRewarded"); }
  int SecondsBeforeFirstInterstitialInFirstSession() const {
    return Int("secondsBeforeFirstInterstitialFirstSession");
  }
  int SecondsBeforeFirstInterstitial() const { return Int("secondsBeforeFirstInterstitial"); }
  int MaxInterstitialsPerDay() const { return Int("maxInterstitialsPerDay"); }
  int SecondsNeededForNextInterstitial() const { return Int("secondsNeededForNextInterstitial"); }
  float BannerRefreshInterval() const { return Float("bannerRefreshInterval"); }
  bool UseAutoRefresh() const { return Bool("useBannerAutorefresh"); }
  float DelaySecondsAfterLevelFail() const { return Float("delaySecondsAfterLevelFail"); }

 private:
  static int Int(const char* key);
  static float Float(const char* key);
  static bool Bool(const char* key);
};

}  // namespace kesto
