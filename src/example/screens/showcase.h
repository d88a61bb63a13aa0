#pragma once

#include <string>
#include <vector>

#include "core/modules/game_state_module.h"
#include "engine/scene/scene_object.h"

namespace kesto {
class UINavigationTarget;
class UIPopup;
class UIResultScreen;
class UIRetryScreen;
class UIRewardEntry;
}  // namespace kesto

namespace kesto::example {

// Registers the scene that shows the SDK's own screens and widgets, with all that it needs.
void RegisterShowcaseScene();

// Plays the game's part in that scene. It builds the catalogue's panels and places the screens as scene
// objects, none attached to the UI module, and so it switches the panels and pays the result's reward itself.
// Its "level" is a few steps that the player takes with a button.
class Showcase final : public Behaviour {
 public:
  static constexpr int kStepsPerLevel = 4;

  // With the number of steps taken.
  ListenerList<int> Progressed;

  void StartLevel();
  void TakeStep();
  void FailLevel();
  // Each plays a level up to that screen.
  void OpenResult();
  void OpenRetry();
  void OpenDailySpin() { _dailySpin->SetActive(true); }

 private:
  void OnStart() override;
  void PlaceScreens();
  void Subscribe();
  void ShowBanner();
  void OnStateChanged(GameState state);
  void SetSteps(int steps);
  void ShowResult(bool success);
  int RecordBestScore() const;
  int Score() const;
  Routine AnnounceGift();
  void OpenGift(const EventData&);

  std::vector<Ref<UINavigationTarget>> _panels;
  Ref<SceneObject> _dailySpin, _rateUs;
  Ref<UIResultScreen> _result;
  Ref<UIRewardEntry> _reward;
  Ref<UIRetryScreen> _retry;
  Ref<UIPopup> _popup;
  int _steps = 0;
};

}  // namespace kesto::example
