/*
 * Fills the sub-tabs of the player-modelling page. Each one registers with its page on waking, and
 * the page then calls Run and Dismiss as tabs change. The data tab rebuilds its cards when a
 * container is chosen, the feature tab builds its lines in Run and drops them in Dismiss, and the
 * model tab offers a helper that draws a two-part pie.
 */
#include "debugpanel/ml/ml_tabs.h"

#include "core/host/sdk.h"
#include "debugpanel/ml/ml_widgets.h"
#include "engine/base/enum_names.h"
#include "history/collection_container.h"
#include "playermodel/features/local_number.h"
#include "playermodel/features/ml_features.h"

namespace kesto::debugpanel {
namespace {

struct ContainerChoice {
  const char* name;
  ICollectionContainer& (IMachineLearningManager::*container)();
};

// The position here is the index that LogMLData takes, and ContainerNames returns the names in the
// same order, so the two stay in step when a row is moved or added.
constexpr std::array<ContainerChoice, 5> kContainers{{
    {"Session", &IMachineLearningManager::SessionCollectionContainer},
    {"Level", &IMachineLearningManager::LevelCollectionContainer},
    {"Banner", &IMachineLearningManager::BannerAdCollectionContainer},
    {"Interstitial", &IMachineLearningManager::InterstitialAdCollectionContainer},
    {"Rewarded", &IMachineLearningManager::RewardedAdCollectionContainer},
}};

}  // namespace

void MLTab::OnWake() {
  AddToMLPage();
  Object().Get<ui::Toggle>()->ValueChanged.Add(
      this, [this](bool on) { Object().Get<ui::Image>()->color = ToggleColor(on); });
}

std::vector<std::string> MLData::ContainerNames() {
  std::vector<std::string> names;
  names.reserve(std::size(kContainers));
  for (const ContainerChoice& choice : kContainers) names.emplace_back(choice.name);
  return names;
}

void MLData::LogMLData(int value) {
  while (!content->Children().empty()) content->Children().back()->DestroyNow();
  ICollectionContainer& container = (Sdk().MLManager().*kContainers.at(value).container)();
  for (const CollectionEntry& entry : container.Collection().Entries()) {
    TrackRequestEntryUI& card = cardTemplate(*content);
    // Each new card goes to the top, so the last entry of the collection ends up first.
    card.Object().SetSiblingIndex(0);
    card.GenerateMLDataEntry(entry);
  }
  // Makes the page switch to this sub-tab, or scroll to its start when it is already active.
  SendClickEvent();
}

void MLFeatures::Run() {
  // Lines last until Dismiss, so a repeated Run neither doubles them nor computes the values
  // again.
  if (!_lines.empty()) return;
  const auto keys = EnumValues<HardcodedFeatureKeys>();
  while (_backgrounds.size() < keys.size()) _backgrounds.emplace_back(backgroundTemplate(*content));
  // Backgrounds are kept between openings and only the lines on them are made anew.
  for (size_t i = 0; i < keys.size(); ++i) {
    ui::Label& line = lineTemplate(*_backgrounds[i]);
    _lines.emplace_back(line.Object());
    line.SetText(fmt::format("    {} = <color=#00ff00ff>{}</color>", EnumName(keys[i]),
                             ToLocalNumber(MLFeaturesMVP::GetFeatureValue(keys[i]))));
  }
}

void MLFeatures::Dismiss() {
  for (const auto& line : std::exchange(_lines, {})) line->Destroy();
}

// For 0.25 the values are 0.25 and 0.75: the first wedge starts at 0 degrees and fills a quarter,
// the second starts at -90 and fills the rest. Wedges are appended, so those of an earlier chart
// are the caller's to remove.
void MLModel::CreatePieChard(std::array<float, 2>& values, float value,
                             const ElementTemplate<ui::Image>& wedgeTemplate, SceneObject& wedgeArea,
                             const std::array<Color, 2>& colors, std::vector<Ref<SceneObject>>& wedges) {
  values = {value, 1 - value};
  float angle = 0;
  for (size_t i = 0; i < values.size(); ++i) {
    ui::Image& wedge = wedgeTemplate(wedgeArea);
    wedges.emplace_back(wedge.Object());
    wedge.color = colors[i];
    // Only the drawing is clamped: 1.2 leaves 1.2 and -0.2 in the values, but draws a full and an
    // empty wedge.
    wedge.fillAmount = Clamp01(values[i]);
    wedge.Object().SetLocalEuler({0, 0, angle});
    angle -= wedge.fillAmount * 360;
  }
}

}  // namespace kesto::debugpanel
