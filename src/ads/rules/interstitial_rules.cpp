/*
 * Decides whether an interstitial may be shown by holding the player's recent play against remote
 * thresholds. Each rule reads one value from the tracking data or the ad manager and its limit
 * from the configuration, and RefuseIf turns the comparison into an empty verdict or a refusal
 * with two texts. InterstitialRulesFor picks the list of rules for a context. The rules change
 * nothing, so they can be run at any time and repeated.
 */
#include "ads/rules/interstitial_rules.h"

#include <fmt/format.h>

#include "ads/rules/ad_rule_configuration.h"
#include "core/data/tracking_data.h"
#include "core/util/kesto_extensions.h"
#include "engine/runtime/clock.h"
#include "platform/client/kesto_platform_client.h"

namespace kesto {
namespace {

using Inputs = InterstitialAdRule::Inputs;

// In both texts {0} is the player's value and {1} the threshold.
template <class Value, class Limit>
InterstitialVerdict RefuseIf(bool refused, const Value& value, const Limit& limit, const char* debugReason,
                             const char* reason) {
  // The texts arrive as parameters, so fmt cannot check them at compile time: a bad placeholder
  // throws, and only once the rule refuses. Arguments that a text does not use are ignored, which
  // lets the short texts leave out {1}.
  if (!refused) return std::nullopt;
  return InterstitialRefusal{fmt::format(fmt::runtime(debugReason), value, limit),
                             fmt::format(fmt::runtime(reason), value, limit)};
}

// Applies to the first session only. The next rule applies there too, so the larger limit wins:
// with 60 here and 30 there, 45 seconds are refused and 60 pass.
InterstitialVerdict SecondsBeforeFirstInterstitialFirstSession(const Inputs& in) {
  if (!in.tracking.IsFirstSession()) return std::nullopt;
  const int seconds = in.tracking.SecondsSinceLastLogin();
  const int limit = in.limits.SecondsBeforeFirstInterstitialInFirstSession();
  return RefuseIf(seconds < limit, seconds, limit,
                  "Time since login is not enough to show an interstitial ad for the first session. "
                  "Time Since Login: {0} / MinTimeSinceLogin: {1}",
                  "firstSession timeSinceLogin is not enough. timeSinceLogin: {0}");
}

InterstitialVerdict SecondsBeforeFirstInterstitial(const Inputs& in) {
  const int seconds = in.tracking.SecondsSinceLastLogin();
  const int limit = in.limits.SecondsBeforeFirstInterstitial();
  // Reaching the limit is enough: at a limit of 30, 29 seconds are refused and 30 pass.
  return RefuseIf(seconds < limit, seconds, limit,
                  "Time since login is not enough to show an interstitial ad. "
                  "Time Since Login: {0} / MinTimeSinceLogin: {1}",
                  "timeSinceLogin is not enough. timeSinceLogin: {0}");
}

InterstitialVerdict SecondsNeededForNextInterstitial(const Inputs& in) {
  const int seconds = in.tracking.SecondsSinceLastInsterstitial();
  const int limit = in.limits.SecondsNeededForNextInterstitial();
  return RefuseIf(seconds < limit, seconds, limit,
                  "Time since last interstitial is not enough to show an interstitial ad. "
                  "Time Since Last Interstitial: {0} / Min Time Between Interstitials: {1}",
                  "timeSinceLastInterstitial is not enough. timeSinceLastInterstitial: {0}");
}

InterstitialVerdict MaxInterstitialsPerDay(const Inputs& in) {
  // The record starts a new day only with the next interstitial, which an old day's count must not refuse.
  const int64_t today = KestoPlatformClient::ServerTime() / TrackingData::MILLISECONDS_IN_A_DAY;
  // Both days are whole day numbers. With a limit of 5 and a count of 5 from day 19000, the rule
  // refuses on day 19000, but on day 19001 the count is taken as 0 and it passes.
  const int count = in.tracking.LastActiveDay() < today ? 0 : in.tracking.InterstitialCountForCurrentDay();
  const int limit = in.limits.MaxInterstitialsPerDay();
  return RefuseIf(count >= limit, count, limit,
                  "Max interstitial count for this day is reached. Ads played: {0} / MaxInterstitials: {1}",
                  "dailyMaxInterstitialCount reached. interstitialCount: {0}");
}

InterstitialVerdict MaxInterstitialsPerSession(const Inputs& in) {
  const int count = in.tracking.InterstitialCountForCurrentSession();
  const int limit = in.limits.MaxInterstitialsPerSession();
  // A limit of 3 allows three interstitials and refuses the fourth; a limit of 0 refuses from the
  // start.
  return RefuseIf(
      count >= limit, count, limit,
      "Max interstitial count for this session is reached. Ads played: {0} / MaxInterstitials: {1}",
      "sessionMaxInterstitialCount reached. interstitialCount: {0}");
}

InterstitialVerdict DelaySecondsAfterLevelFail(const Inputs& in) {
  // Milliseconds become seconds with their fraction: a fail at 10000 and a clock at 12500 give
  // 2.5, which a limit of 3 refuses. The last fail time has to be in Unix milliseconds as well.
  const double seconds = static_cast<double>(Time().UnixMs() - in.ads.LastFailTime()) / 1000;
  const float limit = in.limits.DelaySecondsAfterLevelFail();
  return RefuseIf(seconds < limit, seconds, limit,
                  "Time since last level fail is not enough to show an interstitial ad. "
                  "Time Since Last Level Fail: {0} / Min Delay After Level Fail: {1}",
                  "timeSinceLastFail is not enough. timeSinceLastFail: {0}");
}

InterstitialVerdict InterstitialAfterLevel(const Inputs& in) {
  const int level = in.ads.LastPlayedLevel();
  const int limit = in.limits.InterstitialAfterLevel();
  // The limit is the first level that passes. The debug text names {1} before {0}, so the
  // arguments keep their usual order.
  return RefuseIf(level < limit, level, limit,
                  "Cannot show interstitial ad before level {1}. Current Level: {0}",
                  "minLevelForInterstitial is not reached. lastPlayedLevel: {0}");
}

InterstitialVerdict InterstitialAdFrequency(const Inputs& in) {
  const int games = in.ads.GamesPlayedSinceLastInterstitial();
  const int limit = in.limits.InterstitialAdFrequency();
  // Unlike the level and time rules, this one also refuses at the limit itself: a frequency of 2
  // needs 3 games, and 0 still needs one.
  return RefuseIf(games <= limit, games, limit,
                  "Not enough games played for next interstitial ad. "
                  "Games Played Since Last Interstitial: {0} / Ad Freq: {1}",
                  "gamesPlayedSinceLastInterstitial is not enough. gamesPlayedSinceLastInterstitial: {0}");
}

InterstitialVerdict SkipAfterRewarded(const Inputs& in) {
  const bool watched = in.ads.CurrentRewardedWatchStatus();
  const bool skip = in.limits.SkipAfterRewarded();
  // Refuses only when the option is on and a rewarded video was watched. Neither text has a
  // placeholder, so the two values go unused.
  return RefuseIf(skip && watched, watched, skip,
                  "Player already watched a rewarded video, not showing interstitial.", "skipAfterRewarded.");
}

InterstitialVerdict SkipBelowProgress(const Inputs& in) {
  const float progress = in.ads.CurrentProgressLevel();
  const float limit = in.limits.SkipInterstitialBelowProgress();
  // The comparison uses the number itself; the fixed-point string serves only the texts.
  return RefuseIf(progress < limit, KestoExtensions::ToInvariantFixedPointString(progress), limit,
                  "Previous game progress is too low to show an interstitial ad. "
                  "Last Progress: {0} / Progress Threshold: {1}",
                  "previousGameProgress is too low. previousGameProgress: {0}");
}

// The order matters when several rules would refuse, as it decides which reason is met first. A
// new rule takes effect only once it is listed here.
constexpr InterstitialAdRule kDefaultRules[] = {
    {SecondsBeforeFirstInterstitialFirstSession},
    {SecondsBeforeFirstInterstitial},
    {SecondsNeededForNextInterstitial},
    {MaxInterstitialsPerDay},
    {MaxInterstitialsPerSession},
    {DelaySecondsAfterLevelFail},
    {InterstitialAfterLevel},
    {InterstitialAdFrequency},
    {SkipAfterRewarded},
    {SkipBelowProgress},
};

}  // namespace

// An empty list means that no limit applies, not even the daily or session maximum. Contexts not
// named here, including ones added later, fall to the default rules. The span stays valid because
// the array lives as long as the program.
std::span<const InterstitialAdRule> InterstitialRulesFor(InterstitialAdContext context) {
  switch (context) {
    case InterstitialAdContext::AfterResume:
    case InterstitialAdContext::InsteadOfRewarded:
      return {};
    default:
      return kDefaultRules;
  }
}

}  // namespace kesto
