// The three sub-tabs of the player-modelling page.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "debugpanel/ml/ml_page.h"
#include "debugpanel/ml/track_request_entry_ui.h"

namespace kesto::debugpanel {

// Sits on the sub-tab's toggle, and registers with the page when it wakes.
class MLTab : public Behaviour, public IMLTab {
 public:
  Ref<MLPageElement> page;
  Ref<SceneObject> content;

  MLPageElement& MlPageElement() const final { return *page; }
  SceneObject& ContentContainer() const final { return *content; }
  void SendClickEvent() final { TabClicked.Raise(*this); }
  void AddToMLPage() final { page->AddTab(*this); }

 private:
  void OnWake() override;
};

// The entries of one container as cards, newest first.
class MLData final : public MLTab {
 public:
  Ref<SceneObject> controls;
  ElementTemplate<TrackRequestEntryUI> cardTemplate;

  static std::vector<std::string> ContainerNames();
  // Lists the container at that position among the names. Throws std::out_of_range when there is none.
  void LogMLData(int value);

  void Run() override { controls->SetActive(true); }
  void Dismiss() override { controls->SetActive(false); }
};

// Every feature with its value, computed each time the sub-tab is opened.
class MLFeatures final : public MLTab {
 public:
  ElementTemplate<ui::Label> lineTemplate;
  ElementTemplate<SceneObject> backgroundTemplate;

  void Run() override;
  void Dismiss() override;

 private:
  std::vector<Ref<SceneObject>> _backgrounds, _lines;
};

// The chart of one model at a time.
class MLModel final : public MLTab {
 public:
  // The parent of the four chart panels.
  Ref<SceneObject> panels;

  // Sets `values` to the value and its rest, and adds a wedge for each, clockwise from the top.
  static void CreatePieChard(std::array<float, 2>& values, float value,
                             const ElementTemplate<ui::Image>& wedgeTemplate, SceneObject& wedgeArea,
                             const std::array<Color, 2>& colors, std::vector<Ref<SceneObject>>& wedges);

  void Run() override { panels->SetActive(true); }
  void Dismiss() override { panels->SetActive(false); }
};

}  // namespace kesto::debugpanel
