/*
 * Turns the application's focus changes into sessions and the events that report them. A pause
 * adds the time in the foreground to the session's length; the continue that follows measures the
 * gap since that pause and either goes on with the session or starts another. Each session event
 * is followed by a state update built from the last entry of the session collection, and level
 * updates are built likewise from the level collection. Starting a session also clears the ad
 * prices, so the ad record must be loaded by then.
 */
#include "core/data/tracking_data.h"

#include <algorithm>

#include "core/data/advertisement_data.h"
#include "core/data/game_data.h"
#include "core/host/kesto_version_info.h"
#include "core/host/sdk.h"
#include "core/modules/data_module.h"
#include "core/modules/game_event_module.h"
#include "core/modules/machine_learning_module.h"
#include "core/util/saturating.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/base/text.h"
#include "engine/base/unix_time.h"
#include "engine/runtime/device.h"
#include "history/collection_container.h"
#include "platform/client/kesto_platform_client.h"

namespace kesto {
namespace {

using std::to_string;

int64_t Now() { return KestoPlatformClient::ServerTime(); }

int SecondsSince(int64_t time) { return Saturate((Now() - time) / 1000); }

void Increment(int& count) { count = SaturatingAdd(count, 1); }

void Dispatch(GameEventType type, const EventData& data) {
  Sdk().GameEventManager().DispatchGameEvent(type, data);
}

// A detail whose record was lost reads as a fresh one.
template <class Detail>
const Detail& DetailOrFresh(const CollectionEntry& entry) {
  static const Detail kFresh;
  const Detail* detail = entry.GetDetail<Detail>();
  return detail ? *detail : kFresh;
}

int64_t EntryID(const CollectionEntry& entry) { return DetailOrFresh<IdentifierDetail>(entry).EntryID; }

void AppendDurations(EventData& data, const TimeDetail& time) {
  for (const int64_t duration : {time.GetOnlineDuration(), time.GetOfflineDuration(),
                                 time.GetInactiveDuration(), time.GetTotalDuration()}) {
    data.push_back(to_string(duration));
  }
}

MLDataCollection& Sessions() { return Sdk().MLManager().SessionCollectionContainer().Collection(); }

void DispatchSessionStateUpdate(const std::string& sessionNumber) {
  const CollectionEntry* session = Sessions().LastEntry();
  if (!session) return Log::Info("[ML] Session Update Last Entry Does Not Exist");
  const auto& time = DetailOrFresh<TimeDetail>(*session);
  EventData data{to_string(EntryID(*session)), to_string(time.StartedAt()), to_string(time.FinishedAt())};
  AppendDurations(data, time);
  data.push_back(sessionNumber);
  Dispatch(GameEventType::OnSessionStateUpdate, data);
}

// Every session event is the SDK version, the session id, its own texts and the session number.
void DispatchSessionEvent(GameEventType type, int64_t sessionID, EventData data) {
  // Read once before the event goes out, so the event and its state update carry the same number
  // even if a listener adds a session entry.
  const std::string sessionNumber = to_string(Sessions().Entries().size());
  data.insert(data.begin(), {KestoVersionInfo::KestoGameSDKVersion, to_string(sessionID)});
  data.push_back(sessionNumber);
  Dispatch(type, data);
  DispatchSessionStateUpdate(sessionNumber);
}

void ClearAdPrices() {
  GameData<AdvertisementData>& record = Sdk().DataManager().GetAdData();
  record.Data().ClearPrices();
  record.SaveData();
}

}  // namespace

void TrackingData::StoreDefaultData() { StoreRecord(storageKey, TrackingData()); }

void TrackingData::ProcessAppContinue() {
  _values.lastFocusGainedTime = Now();
  // Still visible means that a pause was missed. ProcessAppPause finds the flag set and so does
  // not call back, which keeps the repair to one level.
  if (_values.visible) {
    Log::Error("Consecutive App Continue Requested For Tracking Data");
    ProcessAppPause();
  }
  _values.visible = true;

  // A gap of exactly 600,000 ms still continues the session; 600,001 ms starts a new one. A start
  // time of -1 means there is no session to continue.
  if (_values.sessionStartTime == -1 ||
      Now() - _values.lastFocusLostTime > MAX_PAUSE_IN_MILLISECONDS_TO_RENEW_SESSION) {
    StartNewSession();
  } else {
    // The last of these texts tells whether this is the run's first session event, so the flag is
    // set only after both branches have dispatched.
    DispatchSessionEvent(GameEventType::OnSessionContinue, SessionID(),
                         {to_string(_values.lastFocusGainedTime), to_string(_values.sessionLength),
                          BoolText(!*_didSendFirstSessionEvent)});
  }
  *_didSendFirstSessionEvent = true;
}

void TrackingData::ProcessAppPause() {
  _values.lastFocusLostTime = Now();
  if (!_values.visible) {
    Log::Error("Consecutive App Pause Requested For Tracking Data");
    ProcessAppContinue();
  }
  _values.visible = false;
  _values.sessionLength += _values.lastFocusLostTime - _values.lastFocusGainedTime;
  DispatchSessionEvent(GameEventType::OnSessionPause, SessionID(),
                       {to_string(_values.lastFocusLostTime), to_string(_values.sessionLength)});
}

// Counts first, because IsFirstSession looks at the new count: 1 on the first start, so no end is
// sent, and 2 on the next, which ends the session before. The end event must go out while
// sessionID and sessionLength still hold the old session's values.
void TrackingData::StartNewSession() {
  _values.interstitialCountForCurrentSession = 0;
  _values.sessionEndTime = _values.lastFocusLostTime;
  Increment(_values.sessionCountAllTime);
  ClearAdPrices();
  if (!IsFirstSession()) {
    DispatchSessionEvent(GameEventType::OnSessionEnd, SessionID(),
                         {to_string(_values.sessionEndTime), to_string(_values.sessionLength)});
  }

  _values.sessionLength = 0;
  _values.sessionStartTime = _values.lastFocusGainedTime;
  // The server time fills the upper digits and a random number the last four: time
  // 1,700,000,000,000 with a draw of 42 gives 17,000,000,000,000,042. The write is atomic because
  // SessionID may be read on another thread.
  std::atomic_ref(_values.sessionID) = Now() * 10'000 + Rng().Range(0, 9999);
  DispatchSessionEvent(GameEventType::OnSessionStart, SessionID(),
                       {to_string(_values.sessionStartTime), BoolText(!*_didSendFirstSessionEvent)});
  if (IsFirstSession()) {
    Dispatch(GameEventType::SignUp, {ThisDevice().applicationVersion, ThisDevice().model});
  }
}

void TrackingData::ProcessInterstitialShow() {
  _values.lastInterstitialImpressionTime = Now();
  Increment(_values.interstitialCountForCurrentSession);
  // Days are whole multiples of 86,400,000 ms: 172,800,000 is day 2. The reset precedes the
  // increment, so the first interstitial of a new day counts as 1, and a clock that moves back a
  // day resets nothing.
  if (const int64_t today = Now() / MILLISECONDS_IN_A_DAY; _values.lastActiveDay < today) {
    _values.interstitialCountForCurrentDay = 0;
    _values.lastActiveDay = today;
  }
  Increment(_values.interstitialCountForCurrentDay);
}

void TrackingData::ResetFocusTimes() { _values.lastFocusGainedTime = _values.lastFocusLostTime = Now(); }

// The cast only serves atomic_ref, which needs a non-const object; nothing is written through it.
int64_t TrackingData::SessionID() const { return std::atomic_ref(const_cast<int64_t&>(_values.sessionID)); }

int TrackingData::SecondsSinceLastLogin() const { return SecondsSince(_values.sessionStartTime); }

int TrackingData::SecondsSinceLastInsterstitial() const {
  // Before the first interstitial the stored time is 0, so this counts from the epoch and reads as
  // a very long wait.
  return SecondsSince(_values.lastInterstitialImpressionTime);
}

void TrackingData::DispatchLevelStateUpdate() const {
  const MLDataCollection& levels = Sdk().MLManager().LevelCollectionContainer().Collection();
  const CollectionEntry* attempt = levels.LastEntry();
  if (!attempt) return Log::Info("[ML] Level Update Last Entry Does Not Exist");

  const int64_t level = EntryID(*attempt);
  const auto& time = DetailOrFresh<TimeDetail>(*attempt);
  // The second text numbers the attempt by counting the entries of the same level, this one
  // included: levels 3, 4, 4 give 2.
  EventData data{to_string(level), to_string(std::ranges::count(levels.Entries(), level, EntryID)),
                 to_string(time.StartedAt()), to_string(time.FinishedAt()),
                 std::string(EnumName(DetailOrFresh<LevelDetail>(*attempt).LevelState))};
  AppendDurations(data, time);
  Dispatch(GameEventType::OnLevelStateUpdate, data);
}

void TrackingData::Describe(Fields& fields) {
  const auto time = [&](std::string_view name, int64_t& value) {
    fields(name, value);
    fields.Check(IsWithinCalendar(value), name, "is not a time");
  };
  fields("_sessionCountAllTime", _values.sessionCountAllTime);
  fields("_interstitialCountForCurrentDay", _values.interstitialCountForCurrentDay);
  fields("_interstitialCountForCurrentSession", _values.interstitialCountForCurrentSession);
  time("_sessionStartTime", _values.sessionStartTime);
  time("_sessionEndTime", _values.sessionEndTime);
  time("_lastFocusGainedTime", _values.lastFocusGainedTime);
  time("_lastFocusLostTime", _values.lastFocusLostTime);
  time("_sessionLength", _values.sessionLength);
  fields("_sessionID", _values.sessionID);
  fields("_lastActiveDay", _values.lastActiveDay);
  time("_lastInterstitialImpressionTime", _values.lastInterstitialImpressionTime);
  fields("_visible", _values.visible);
  fields("_iapRevenue", _values.iapRevenue);
}

}  // namespace kesto
