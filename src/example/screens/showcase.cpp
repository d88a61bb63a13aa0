/*
 * Plays a small game around the SDK's screens. On start it builds the panels, places the screens,
 * subscribes and enters the main menu; from then on game states drive it. StartLevel and TakeStep
 * change the step count and the state, and OnStateChanged answers by switching panels, resetting
 * the steps or showing the result. The score, the progress reports and the Progressed event derive
 * from that one step count.
 */
#include "example/screens/showcase.h"

#include <algorithm>

#include "core/content/kesto_content_item.h"
#include "core/data/game_data.h"
#include "core/data/player_records.h"
#include "core/events/integration_events.h"
#include "core/host/sdk.h"
#include "core/modules/ad_module.h"
#include "core/modules/data_module.h"
#include "core/modules/game_economics_module.h"
#include "core/modules/game_event_module.h"
#include "core/util/saturating.h"
#include "economy/panels/ui_panel_builder.h"
#include "economy/screens/screen_parts.h"
#include "economy/screens/shop/ui_shop_panel.h"
#include "economy/screens/spin/ui_daily_spin_screen.h"
#include "economy/screens/ui_result_screen.h"
#include "economy/screens/ui_retry_screen.h"
#include "economy/screens/ui_reward_entry.h"
#include "economy/templates/screen_templates.h"
#include "economy/ui/ui_manager.h"
#include "economy/widgets/popup_widgets.h"
#include "engine/scene/scene_graph.h"
#include "example/screens/goods_pictures.h"
#include "example/screens/showcase_templates.h"

namespace kesto::example {
namespace {

// Of the example catalogue.
constexpr int kCoins = 1, kCoinReward = 1;
// Looked up by name in the catalogue; without such an offer nothing is announced and the gift
// button asks for the other popup.
constexpr char kGiftOffer[] = "Welcome Gift";

constexpr int kPointsPerStep = 25;

IGameEconomicsManager& Economy() { return Sdk().GameEconomicsManager(); }
IntegrationEvents& Reports() { return Sdk().GameEventManager().IntegrationEvents(); }
int CurrentLevel() { return Sdk().DataManager().GetPlayerData().Data().currentLevel; }
float ProgressOf(int steps) { return static_cast<float>(steps) / Showcase::kStepsPerLevel; }
void SetState(GameState state) { Sdk().GameStateManager().SetCurrentState(state); }

template <class Screen>
Screen& Place(const char* templateName, SceneObject& parent) {
  return RequirePart<Screen>(Scene().Instantiate(templateName, &parent));
}

}  // namespace

void RegisterShowcaseScene() {
  // Pictures and templates are registered ahead of the scene whose building asks for them.
  RegisterGoodsPictures();
  RegisterShowcaseTemplates();
  Scene().RegisterScene("Screens", [] {
    Scene().Instantiate(KestoGameManager::kTemplate);
    Scene().Instantiate(kShowcaseTemplate);
  });
}

// The order matters. The handlers use the placed screens, so PlaceScreens comes before Subscribe,
// and the main menu is entered after it, so that OnStateChanged hears of it and switches the
// panels.
void Showcase::OnStart() {
  _panels = UIPanelBuilder::BuildUIPanels(Sdk().UIManager().GetSettings(), Sdk().GameModManager(), Object());
  PlaceScreens();
  Subscribe();
  SetState(GameState::MainMenu);
  StartRoutine(AnnounceGift());
  Sdk().SubscribeToKestoSDKStartedEvent({this, &Showcase::ShowBanner});
}

void Showcase::ShowBanner() {
  const auto showGround = [](bool visible) {
    dynamic_cast<UIManager&>(Sdk().UIManager()).SetBannerCanvasShown(visible);
  };
  // Subscribed before the banner is asked for, so that its first appearance isn't missed.
  Sdk().AdManager().SubscribeBannerVisibilityChanged({this, showGround});
  Sdk().AdManager().ShowBannerAd(MoPubBase::AdPosition::BottomCenter, MoPubBase::MaxAdSize::Width320Height50);
}

void Showcase::PlaceScreens() {
  auto& shop = Place<UIShopPanel>(UITemplates::kShopPanel, Object());
  shop.adRewardID = kCoinReward;
  shop.rewardAmount = 100;
  shop.InitializeShopPanel();

  auto& spin = Place<UIDailySpinScreen>(UITemplates::kDailySpinScreen, Object());
  spin.payoutContext = "Daily Spin";
  _dailySpin = spin.Object();

  _retry = Place<UIRetryScreen>(UITemplates::kRetryScreen, Object());
  _retry->InitializeRetryScreen();
  _result = Place<UIResultScreen>(UITemplates::kResultScreen, Object());
  // Lives inside the result screen, which therefore has to be placed first.
  _reward = Place<UIRewardEntry>(UITemplates::kRewardEntry, *_result->RewardContainer);
  _popup = Place<UIPopup>(UITemplates::kPopup, Object());
  _rateUs = Scene().Instantiate(UITemplates::kRateUs, &Object());
}

void Showcase::Subscribe() {
  Sdk().GameStateManager().SubscribeStateChange({this, &Showcase::OnStateChanged});
  IUIManager& ui = Sdk().UIManager();
  ui.SubscribeUIEvent(UIEventType::OnGiftButtonClicked, {this, &Showcase::OpenGift});
  ui.SubscribeUIEvent(UIEventType::OnRateUsButtonClicked,
                      {this, [this](const EventData&) { _rateUs->SetActive(true); }});

  const auto multiply = [this](const std::string&, const std::string&, bool) {
    // A rewarded ad may have been watched for another screen; the reward is multiplied only while
    // the result screen is live.
    if (_result->IsLive()) {
      _reward->MultiplyReward(Sdk().GameModManager().GetSettings().GetRewardMultiplierAfterAdWatch());
    }
  };
  Sdk().AdManager().SubscribeRewardedAdRewarded({this, multiply});
  Sdk().GameEventManager().SubscribeGameEvent(GameEventType::OnRewardCollected,
                                              {this, [this](const EventData&) { _reward->CollectReward(); }});
}

void Showcase::OnStateChanged(GameState state) {
  for (const Ref<UINavigationTarget>& panel : _panels) panel->FollowState(state);
  if (state == GameState::MainMenu) SetSteps(0);
  if (state == GameState::GameOverVictory) ShowResult(true);
  if (state == GameState::GameOverDefeat) {
    // The result screen reports only the levels that were passed.
    Reports().FinishLevel(false, CurrentLevel(), Economy().GetAmountInPlayer(kCoins), ProgressOf(_steps));
    ShowResult(false);
  }
}

void Showcase::StartLevel() {
  Reports().StartLevel(CurrentLevel(), Economy().GetAmountInPlayer(kCoins));
  SetState(GameState::CoreGame);
  SetSteps(0);
}

// The one place where the count changes: it is stored and reported before the listeners hear of
// it.
void Showcase::SetSteps(int steps) {
  _steps = steps;
  Reports().SetLevelProgress(CurrentLevel(), ProgressOf(steps));
  Progressed.Raise(steps);
}

void Showcase::TakeStep() {
  SetSteps(_steps + 1);
  // Equality makes the step from 3 to 4 win; a further step would not win again.
  if (_steps == kStepsPerLevel) SetState(GameState::GameOverVictory);
}

void Showcase::FailLevel() {
  const int seconds = Sdk().GameModManager().GetSettings().GetRetryScreenWaitingSeconds();
  _retry->Show(Score(), RecordBestScore(), seconds, "CONTINUE", "No, thanks");
}

void Showcase::OpenResult() {
  StartLevel();
  // Jumps to 3 of 4 steps, so that TakeStep wins by the usual path.
  SetSteps(kStepsPerLevel - 1);
  TakeStep();
}

void Showcase::OpenRetry() {
  StartLevel();
  SetSteps(kStepsPerLevel / 2);
  FailLevel();
}

// Level 3 with 2 steps gives 3 * 2 * 25 = 150. The product is taken in 64 bits, so that it doesn't
// overflow int before Saturate gets it.
int Showcase::Score() const { return Saturate(int64_t{CurrentLevel()} * _steps * kPointsPerStep); }

// Returns the record after this score is counted, so a new best equals Score().
int Showcase::RecordBestScore() const {
  GameData<PlayerData>& player = Sdk().DataManager().GetPlayerData();
  player.Data().bestScore = std::max(player.Data().bestScore, Score());
  player.SaveData();
  return player.Data().bestScore;
}

void Showcase::ShowResult(bool success) {
  // The call to at(0) throws on an empty draw, so both payouts have to yield a prize.
  const PayoutResult prize = Economy().DrawPayout(success ? "Level Won" : "Level Lost").at(0);
  if (const RewardContentItem* reward = Sdk().GameModManager().GetRewardItem(prize.rewardID)) {
    _reward->Setup(*reward, prize.amount);
  }
  _result->Show(Score(), RecordBestScore(), success, /*rewardedWatched=*/false, /*skip=*/false,
                /*autoCloseSeconds=*/-1);
}

Routine Showcase::AnnounceGift() {
  const ContentItemPtr gift = Economy().GetOfferByName(kGiftOffer);
  // A gift that was taken before has a transaction, and isn't announced again.
  if (!gift || !Economy().GetAllTransactionsOfOffer(*gift).empty()) co_return;
  co_await Until([&] { return Economy().IsOfferAvailable(*gift); });
  Sdk().GameEventManager().DispatchGameEvent(GameEventType::OnNewGift, {});
}

void Showcase::OpenGift(const EventData&) {
  const ContentItemPtr gift = Economy().GetOfferByName(kGiftOffer);
  // Settled before the purchase, which may end the offer's availability; the choice of popup below
  // still needs the earlier answer.
  const bool waiting = gift && Economy().IsOfferAvailable(*gift);
  if (waiting) Economy().PurchaseOffer(*gift, /*isGifted=*/true, {});
  if (const ContentItemPtr page =
          Sdk().GameModManager().GetContentItemByName(waiting ? "Gift Popup" : "No Gift Popup")) {
    _popup->Show(*page);
  }
}

}  // namespace kesto::example
