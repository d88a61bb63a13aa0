#include "economy/widgets/status_widgets.h"

#include <algorithm>

#include "core/data/game_data.h"
#include "core/data/player_records.h"
#include "core/host/sdk.h"
#include "core/modules/data_module.h"
#include "core/modules/game_event_module.h"
#include "core/util/scene_extensions.h"
#include "economy/screens/screen_parts.h"
#include "engine/scene/scene_graph.h"

namespace kesto {

void UICurrencyEntry::OnStart() {
  GameData<CurrencyData>& currencies = Sdk().DataManager().GetCurrency();
  currencies.SubscribeDataLoadedListener({this, &UICurrencyEntry::OnDataLoaded});
  ShowItemIcon(*currencyIcon, currencyID);
  currencies.RequestData();
}

void UICurrencyEntry::OnDataLoaded(CurrencyData& currencies) {
  currencyAmount->SetText(std::to_string(currencies.GetCurrencyByID(currencyID).amount));
}

void UILevelProgress::OnStart() {
  GameData<PlayerData>& player = Sdk().DataManager().GetPlayerData();
  player.SubscribeDataLoadedListener({this, &UILevelProgress::OnPlayerDataLoaded});
  player.RequestData();
  Sdk().GameEventManager().SubscribeGameEvent(GameEventType::OnLevelProgress,
                                              {this, &UILevelProgress::OnLevelProgress});
}

void UILevelProgress::OnPlayerDataLoaded(PlayerData& player) {
  currentLevelText->SetText(std::to_string(player.currentLevel));
  nextLevelText->SetText(std::to_string(int64_t{player.currentLevel} + 1));
}

void UILevelProgress::OnLevelProgress(const EventData& data) {
  if (const std::optional<float> ratio = ProgressRatioOf(data)) levelProgressFG->fillAmount = Clamp01(*ratio);
}

void UILevelProgressSegmented::Setup(int segmentCount) {
  _totalSegments = std::max(segmentCount, 1);
  _currentFGSegment = _currentBGSegment = 0;
  const float segmentWidth = seperatorContainer->Size().x / _totalSegments;
  SceneObject& container = seperatorContainer->Object();
  KestoExtensions::DestroyAllChildrenImmediate(container);
  for (int i = 1; i < _totalSegments; ++i) {
    ui::RectOf(Scene().Instantiate(separatorTemplate, &container)).SetAnchoredPosition({segmentWidth * i, 0});
  }
}

float UILevelProgressSegmented::FillOf(int segments) const {
  return segments == _totalSegments ? 1 : Clamp01(padding + (1 - 2 * padding) / _totalSegments * segments);
}

void UILevelProgressSegmented::SetProgressBG(int segment) {
  _currentBGSegment = segment;
  nextProgressImage->fillAmount = FillOf(segment);
}

void UILevelProgressSegmented::SetProgressFG(int segment) {
  _currentFGSegment = segment;
  progressImage->fillAmount = FillOf(segment);
}

void UILevelProgressSegmented::FillAllSegments() {
  SetProgressFG(_totalSegments);
  SetProgressBG(_totalSegments);
}

}  // namespace kesto
