// How the module turns game and ad events into entries of the history.
#include "core/events/game_event.h"
#include "core/events/integration_events.h"
#include "core/host/sdk.h"
#include "core/modules/ad_module.h"
#include "core/modules/game_event_module.h"
#include "engine/base/log.h"
#include "engine/base/text.h"
#include "playermodel/containers/ad_containers.h"
#include "playermodel/containers/level_container.h"
#include "playermodel/containers/session_container.h"
#include "playermodel/machine_learning_manager.h"

namespace kesto {
namespace {

using enum GameEventType;

// Puts the whole payload into the message, so the log shows which field could not be parsed. Both
// callers return its void result, which leaves their handler before anything is recorded.
void LogUnreadable(GameEventType type, const EventData& data) {
  Log::Error("[ML] {} is not recorded: cannot read the numbers in [{}].", EnumName(type), Join(data, ", "));
}

// Takes the level number from the first field and hands it to the given listener. The handler
// outlives this call, so it holds its own copies of the type and the listener; a reference to
// either would dangle.
void OnLevelEvent(GameEventType type, const Listener<int>& record) {
  Sdk().GameEventManager().SubscribeGameEvent(type, [type, record](const EventData& data) {
    const auto level = ParseInt(TextAt(data, 0));
    // The test asks whether there is a number, not what it is, so level 0 is still recorded.
    if (!level) return LogUnreadable(type, data);
    record(*level);
  });
}

// Reads the id from field 1 and the time from field 2, and passes over field 0. A payload of "x",
// "7", "1000" is recorded as id 7 at time 1000.
void OnSessionEvent(GameEventType type, const Listener<int64_t, int64_t>& record) {
  Sdk().GameEventManager().SubscribeGameEvent(type, [type, record](const EventData& data) {
    const auto id = ParseLong(TextAt(data, 1)), time = ParseLong(TextAt(data, 2));
    // One bad number drops the event as a whole. The listeners below feed both the session and the
    // level container, so neither gets a time that the other lacks.
    if (!id || !time) return LogUnreadable(type, data);
    record(*id, *time);
  });
}

}  // namespace

// Starts and finishes carry a level number. Skips and resumes are passed on without one, so the
// container itself has to know which attempt they concern.
void MachineLearningManager::ListenToLevels() {
  // The lambda captures this and looks up _levels when the event arrives, so a container set later
  // is used from the next event on.
  OnLevelEvent(OnLevelStarted, {this, [this](int level) { _levels->StartLevel(level); }});
  OnLevelEvent(OnLevelPassed, {this, [this](int level) { _levels->FinishLevel(level, true); }});
  OnLevelEvent(OnLevelFailed, {this, [this](int level) { _levels->FinishLevel(level, false); }});

  const auto skipped = [this](const EventData&) { _levels->SkippedLevel(); };
  const auto resumed = [this](const EventData& data) {
    // The source arrives as text and is compared with the enumerator's name. A resume from any
    // other source leaves the levels as they are.
    if (TextAt(data, 2) == EnumName(IntegrationEvents::ResumeLevelSource::RewardedVideo)) {
      _levels->RetryAtLevel();
    }
  };
  Sdk().GameEventManager().SubscribeGameEvent(OnSkipLevelRewardApplied, {this, skipped});
  Sdk().GameEventManager().SubscribeGameEvent(OnLevelResumed, {this, resumed});
}

// Each session event drives two containers: the sessions get the id and the time, the levels only
// the time. That keeps an attempt paused while its session is.
void MachineLearningManager::ListenToSessions() {
  const auto started = [this](int64_t id, int64_t time) {
    // Comes before StartSession, so with a login reply at hand the segments go out before this
    // session enters the history.
    SendSegmentsOnceLoggedIn();
    _sessions->StartSession(id, time);
    _levels->ContinueLevel(time);
  };
  // For the levels an end is the same as a pause. The attempt is not finished here, and the next
  // session start continues it.
  const auto ended = [this](int64_t id, int64_t time) {
    _sessions->EndSession(id, time);
    _levels->PauseLevel(time);
  };
  const auto paused = [this](int64_t id, int64_t time) {
    _sessions->PauseSession(id, time);
    _levels->PauseLevel(time);
  };
  // Does what a start does for the levels, but owes no segment report: coming back from a pause is
  // not a new session.
  const auto continued = [this](int64_t id, int64_t time) {
    _sessions->ContinueSession(id, time);
    _levels->ContinueLevel(time);
  };
  OnSessionEvent(OnSessionStart, {this, started});
  OnSessionEvent(OnSessionEnd, {this, ended});
  OnSessionEvent(OnSessionPause, {this, paused});
  OnSessionEvent(OnSessionContinue, {this, continued});
}

// Narrows each callback to what the container takes. Loads, failures, clicks and the later steps
// are passed on without an ad unit, so the container must apply them to an ad it already tracks.
void MachineLearningManager::ListenToRewardedAds() {
  const auto impression = [this](const std::string&, const std::string& network, const std::string& placement,
                                 double revenue, const std::string&, int priority) {
    // The setter swaps _rewardedAds under this same mutex. Holding it through the call keeps the
    // pointer from changing while it is read, and the old container from being destroyed halfway
    // through the impression.
    const std::lock_guard lock(_adContainersMutex);
    _rewardedAds->AdImpression(network, placement, revenue, priority);
  };
  IAdManager& ads = Sdk().AdManager();
  ads.SubscribeRewardedAdRequested(
      {this, [this](const std::string& unit, const std::string&) { _rewardedAds->AdRequested(unit); }});
  ads.SubscribeRewardedAdLoaded({this, [this](const std::string&) { _rewardedAds->AdLoaded(); }});
  ads.SubscribeRewardedAdFailed(
      {this, [this](const std::string&, const std::string&) { _rewardedAds->AdFailed(); }});
  ads.SubscribeRewardedAdTriggered(
      {this, [this](const std::string& context, const std::string&) { _rewardedAds->AdTriggered(context); }});
  ads.SubscribeRewardedAdImpression({this, impression});
  ads.SubscribeRewardedAdClicked(
      {this, [this](const std::string&, const std::string&) { _rewardedAds->AdClicked(); }});
  // The flag is dropped: AdRewarded is called from the rewarded event alone.
  ads.SubscribeRewardedAdDismissed(
      {this, [this](const std::string&, const std::string&, bool) { _rewardedAds->AdDismissed(); }});
  ads.SubscribeRewardedAdRewarded(
      {this, [this](const std::string&, const std::string&, bool) { _rewardedAds->AdRewarded(); }});
  ads.SubscribeRewardedAdExpired({this, [this](const std::string&) { _rewardedAds->AdExpired(); }});
}

// Follows the rewarded ads, but the callbacks have other parameter lists, so the lambdas cannot be
// shared, and there is no reward to listen for.
void MachineLearningManager::ListenToInterstitials() {
  // The ad unit is the second string here and the first for rewarded ads. Taking the wrong one
  // would still compile, as they are all strings.
  const auto requested = [this](const std::string&, const std::string& unit, const std::string&) {
    _interstitials->AdRequested(unit);
  };
  const auto triggered = [this](const std::string& context, const std::string&) {
    _interstitials->AdTriggered(context);
  };
  const auto impression = [this](const std::string&, const std::string& network, const std::string& placement,
                                 double revenue, const std::string&, int priority) {
    // One mutex serves the three ad containers, so an impression of one type also waits for a
    // setter of another.
    const std::lock_guard lock(_adContainersMutex);
    _interstitials->AdImpression(network, placement, revenue, priority);
  };
  IAdManager& ads = Sdk().AdManager();
  ads.SubscribeInterstitialAdRequested({this, requested});
  ads.SubscribeInterstitialAdLoaded(
      {this, [this](const std::string&, const std::string&) { _interstitials->AdLoaded(); }});
  ads.SubscribeInterstitialAdFailed({this, [this](const std::string&, const std::string&,
                                                  const std::string&) { _interstitials->AdFailed(); }});
  ads.SubscribeInterstitialAdTriggered({this, triggered});
  ads.SubscribeInterstitialAdImpression({this, impression});
  ads.SubscribeInterstitialAdClicked(
      {this, [this](const std::string&, const std::string&) { _interstitials->AdClicked(); }});
  ads.SubscribeInterstitialAdDismissed(
      {this, [this](const std::string&, const std::string&) { _interstitials->AdDismissed(); }});
  ads.SubscribeInterstitialAdExpired(
      {this, [this](const std::string&, const std::string&) { _interstitials->AdExpired(); }});
}

// Banners have no trigger, dismissal or expiry to follow here. Their request also says whether the
// banner refreshes itself, which the container is told.
void MachineLearningManager::ListenToBanners() {
  const auto requested = [this](const std::string& unit, bool autoRefresh, const std::string&) {
    _banners->AdRequested(unit, autoRefresh);
  };
  // The network comes first here, without the leading string that the other two impression
  // callbacks have.
  const auto impression = [this](const std::string& network, const std::string& placement, double revenue,
                                 const std::string&, int priority) {
    const std::lock_guard lock(_adContainersMutex);
    _banners->AdImpression(network, placement, revenue, priority);
  };
  IAdManager& ads = Sdk().AdManager();
  ads.SubscribeBannerAdRequested({this, requested});
  ads.SubscribeBannerAdLoaded({this, [this](const std::string&, bool) { _banners->AdLoaded(); }});
  ads.SubscribeBannerAdFailed(
      {this, [this](const std::string&, const std::string&, bool) { _banners->AdFailed(); }});
  ads.SubscribeBannerImpression({this, impression});
  ads.SubscribeBannerAdClicked({this, [this](bool, const std::string&) { _banners->AdClicked(); }});
}

}  // namespace kesto
