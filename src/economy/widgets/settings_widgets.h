#pragma once

#include "core/modules/module.h"
#include "engine/ui/canvas.h"
#include "engine/ui/layout.h"

namespace kesto {

// Marks the button that the sub-settings fold under.
class UISettingsButton final : public Behaviour {};

// The buttons that OnSettingsButtonClicked folds out and in. It follows the settings button in a row or
// column, and starts folded in. Without a settings button in the scene it stays as it was placed.
class UISubSettingsButton final : public Behaviour {
 public:
  void ToggleSettingsVisibility(const EventData&) { SetShown(!_canvasGroup->interactable); }

 private:
  void OnStart() override;
  void SetShown(bool shown);

  Ref<ui::CanvasGroup> _canvasGroup;
  Ref<ui::LayoutGroup> _group;
  float _visibleSpacing = 0, _hiddenSpacing = 0;
};

}  // namespace kesto
