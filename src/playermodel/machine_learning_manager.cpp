/*
 * Takes the module from loading its stored history to sending what the models make of it as game
 * events. Two paths lead out: Update checks on every call whether the one-time models are due, and
 * a session start adds to a count of segment reports, which is worked off at once or when the
 * login succeeds. Flags kept in the preferences stop the one-time models from being sent again
 * after a restart. The containers and models can be swapped through setters, and the ad containers
 * share a mutex for that.
 */
#include "playermodel/machine_learning_manager.h"

#include <stdexcept>

#include "core/host/sdk.h"
#include "core/modules/game_event_module.h"
#include "core/util/kesto_extensions.h"
#include "engine/base/log.h"
#include "engine/base/text.h"
#include "engine/base/unix_time.h"
#include "engine/runtime/clock.h"
#include "engine/storage/preferences.h"
#include "platform/client/kesto_platform_client.h"
#include "platform/kesto_platform.h"
#include "playermodel/containers/ad_containers.h"
#include "playermodel/containers/level_container.h"
#include "playermodel/containers/session_container.h"
#include "playermodel/features/ml_features.h"
#include "playermodel/player_models.h"

namespace kesto {
namespace {

constexpr std::string_view kInstallationKey = "kesto_ml_module_installation_tstamp";
constexpr std::string_view kHardcoreSentKey = "kesto_ml_module_hardcore_user_sent";
constexpr std::string_view kHighValueSentKey = "kesto_ml_module_high_value_user_sent";
constexpr int64_t kModelDelayMs = 48 * MLFeaturesMVP::MILLISECONDS_IN_ONE_HOUR;

// The first run stores the current time and later runs return that same stamp. For a player who
// had the game before this key existed, the wait therefore counts from the first run that stores
// it.
int64_t LoadOrStampInstallation() {
  if (Prefs().Has(kInstallationKey)) {
    const auto stamp = ParseLong(Prefs().GetString(kInstallationKey));
    if (stamp && IsWithinCalendar(*stamp)) return *stamp;
    // A bad stamp would spoil the wait: one far in the past makes the models due at once, one far
    // in the future holds them back. The wait starts again from now instead.
    Prefs().KeepAside(kInstallationKey, "is not a time");
  }
  const int64_t now = Time().UnixMs();
  Prefs().SetString(kInstallationKey, std::to_string(now));
  return now;
}

// Changes the held pointer only after the cast has succeeded. A null or a container of another
// kind throws, and the old one stays in use.
template <class T>
void Replace(std::shared_ptr<T>& held, const std::shared_ptr<ICollectionContainer>& container) {
  auto replacement = std::dynamic_pointer_cast<T>(container);
  if (!replacement) throw std::invalid_argument(fmt::format("[ML] Expected a {}.", held->ContainerKey()));
  held = std::move(replacement);
}

std::string NumberText(float number) { return KestoExtensions::ToInvariantFixedPointString(number); }

}  // namespace

// Inside the class, names such as HardcoreUserModel mean the getters, so the model types need the
// kesto:: prefix. Everything is created here because the getters dereference without a check.
MachineLearningManager::MachineLearningManager()
    : _levels(std::make_shared<LevelContainer>()),
      _sessions(std::make_shared<SessionContainer>()),
      _rewardedAds(std::make_shared<RewardedAdContainer>()),
      _interstitials(std::make_shared<InterstitialAdContainer>()),
      _banners(std::make_shared<BannerAdContainer>()),
      _hardcoreUser(std::make_shared<kesto::HardcoreUserModel>()),
      _highValueUser(std::make_shared<kesto::HighValueUserModel>()),
      _adTolerator(std::make_shared<kesto::AdToleratorModel>()),
      _serialChurner(std::make_shared<kesto::SerialChurnerModel>()) {}

void MachineLearningManager::OnInitialize() {
  ICollectionContainer* const containers[] = {_levels.get(), _sessions.get(), _rewardedAds.get(),
                                              _interstitials.get(), _banners.get()};
  int64_t characters = 0;
  for (ICollectionContainer* container : containers) characters += container->Load();
  Log::Warning("[ML] Total Data Size: {}", 2 * characters);
  WaitForStep();
}

void MachineLearningManager::OnModulesLoaded() {
  _installationTS = LoadOrStampInstallation();
  _hardcoreUserSent = Prefs().GetInt(kHardcoreSentKey) > 0;
  _highValueUserSent = Prefs().GetInt(kHighValueSentKey) > 0;

  ListenToLevels();
  ListenToSessions();
  ListenToRewardedAds();
  ListenToInterstitials();
  ListenToBanners();
  // Listening from the start leaves no gap in which a login could slip past a session that waits for it.
  KestoPlatformClient::LoginSuccessfulEvent->Add(this, [this] {
    // The sending moves to the main thread, since _segmentsOwed is a plain int without a lock.
    KestoPlatform::RunFromMainThread(Listener<>(this, &MachineLearningManager::SendOwedSegments));
  });
  Complete();
}

void MachineLearningManager::Update(float deltaTime) {
  _sessions->UpdateOnlineStatus(deltaTime);
  _levels->UpdateOnlineStatus(deltaTime);
  // Before OnModulesLoaded has run, both flags are false and the installation time is 0. The
  // models would look long overdue and could be sent a second time.
  if (IsInitCompleted()) SendModelsWhenDue();
}

// Sends all three events if nothing has gone out, only the high-value model if the hardcore one
// has, and nothing once both have.
void MachineLearningManager::SendModelsWhenDue() {
  if (_hardcoreUserSent && _highValueUserSent) return;
  // The wait must be exceeded, not just reached. A clock set back before the stamp gives a
  // negative difference and simply waits longer.
  if (Time().UnixMs() - _installationTS <= kModelDelayMs || !KestoPlatformClient::LoginResponse()) return;

  // An installation that has sent only the hardcore model owes only the high-value one.
  const bool sendAll = !_hardcoreUserSent;
  // Everything is marked as sent before the first dispatch, so a handler that throws or leads back
  // into this method does not cause a second sending.
  if (sendAll) Prefs().SetInt(kHardcoreSentKey, 1);
  Prefs().SetInt(kHighValueSentKey, 1);
  _hardcoreUserSent = _highValueUserSent = true;

  IGameEventManager& events = Sdk().GameEventManager();
  if (sendAll) {
    events.DispatchGameEvent(GameEventType::OnHardcoreUserModelRan, _hardcoreUser->EventParameters());
  }
  events.DispatchGameEvent(GameEventType::OnHighValueUserModelRan, _highValueUser->EventParameters());
  // Has no flag of its own and goes by the hardcore model's, so an installation that owes only the
  // high-value model does not send it.
  if (sendAll) events.DispatchGameEvent(GameEventType::OnAdChurnFeaturesReadyToSend, AdChurnParameters());
}

// Counts first and sends afterwards. Three starts before the login bring the count to 3 and later
// give three events; with a login it goes to 1 and straight back to 0.
void MachineLearningManager::SendSegmentsOnceLoggedIn() {
  ++_segmentsOwed;
  if (KestoPlatformClient::LoginResponse()) SendOwedSegments();
}

void MachineLearningManager::SendOwedSegments() {
  while (_segmentsOwed > 0) {
    // Taken off before the dispatch, so a handler that ends up here again does not send the same
    // report twice.
    --_segmentsOwed;
    // The values are worked out at sending time, so reports owed by earlier sessions do not show
    // the state at their start.
    Sdk().GameEventManager().DispatchGameEvent(
        GameEventType::OnAdChurnerSegmentAssignmentReady,
        {BoolText(_serialChurner->IsSerialChurner()), BoolText(_adTolerator->IsAdTolerator()),
         NumberText(MLFeaturesMVP::ProbabilityOfInterstitialAdChurn()),
         NumberText(MLFeaturesMVP::ProbabilityOfNotComingBackAfterInterstitialAdChurn())});
  }
}

// The values go without names, unlike the logistic models' parameters, so a receiver can tell them
// apart only by their order.
EventData MachineLearningManager::AdChurnParameters() const {
  return {NumberText(MLFeaturesMVP::ProbabilityOfAdChurn()),
          NumberText(MLFeaturesMVP::ProbabilityOfInterstitialAdChurn()),
          NumberText(MLFeaturesMVP::ProbabilityOfRewardedAdChurn()),
          NumberText(MLFeaturesMVP::ProbabilityOfNotComingBackAfterAdChurn()),
          NumberText(MLFeaturesMVP::ProbabilityOfNotComingBackAfterInterstitialAdChurn()),
          NumberText(MLFeaturesMVP::ProbabilityOfNotComingBackAfterRewardedAdChurn())};
}

float MachineLearningManager::GetCoef(const ModelConfig& conf, HardcodedFeatureKeys key) const {
  return MLFeaturesMVP::GetCoef(conf, key);
}

float MachineLearningManager::TotalRevenueUpto() const { return MLFeaturesMVP::TotalRevenueUpto(); }

// These references do not keep a container alive: a later call of the matching setter can destroy
// it.
ICollectionContainer& MachineLearningManager::LevelCollectionContainer() { return *_levels; }
ICollectionContainer& MachineLearningManager::SessionCollectionContainer() { return *_sessions; }
ICollectionContainer& MachineLearningManager::BannerAdCollectionContainer() { return *_banners; }
ICollectionContainer& MachineLearningManager::InterstitialAdCollectionContainer() { return *_interstitials; }
ICollectionContainer& MachineLearningManager::RewardedAdCollectionContainer() { return *_rewardedAds; }

void MachineLearningManager::SetLevelCollectionContainer(std::shared_ptr<ICollectionContainer> container) {
  Replace(_levels, container);
}

void MachineLearningManager::SetSessionCollectionContainer(std::shared_ptr<ICollectionContainer> container) {
  Replace(_sessions, container);
}

// The lock covers both the check and the swap, and is released as well when Replace throws.
void MachineLearningManager::SetBannerAdCollectionContainer(std::shared_ptr<ICollectionContainer> container) {
  const std::lock_guard lock(_adContainersMutex);
  Replace(_banners, container);
}

void MachineLearningManager::SetInterstitialAdCollectionContainer(
    std::shared_ptr<ICollectionContainer> container) {
  const std::lock_guard lock(_adContainersMutex);
  Replace(_interstitials, container);
}

void MachineLearningManager::SetRewardedAdCollectionContainer(
    std::shared_ptr<ICollectionContainer> container) {
  const std::lock_guard lock(_adContainersMutex);
  Replace(_rewardedAds, container);
}

}  // namespace kesto
