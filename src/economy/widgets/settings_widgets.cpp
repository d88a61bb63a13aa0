#include "economy/widgets/settings_widgets.h"

#include "core/host/sdk.h"
#include "core/modules/ui_module.h"
#include "economy/screens/screen_parts.h"
#include "engine/scene/scene_graph.h"

namespace kesto {

void UISubSettingsButton::OnStart() {
  const auto* settingsButton = Scene().Find<UISettingsButton>();
  if (!settingsButton) return;
  _canvasGroup = Object().Get<ui::CanvasGroup>();
  if (!_canvasGroup) _canvasGroup = Object().Add<ui::CanvasGroup>();
  _group = RequirePart<ui::LayoutGroup>(*Object().Parent());
  _visibleSpacing = _group->Spacing();
  _hiddenSpacing = -ui::RectOf(settingsButton->Object()).Size().y;
  SetShown(false);
  Sdk().UIManager().SubscribeUIEvent(UIEventType::OnSettingsButtonClicked,
                                     {this, &UISubSettingsButton::ToggleSettingsVisibility});
}

void UISubSettingsButton::SetShown(bool shown) {
  _canvasGroup->SetShown(shown);
  _group->Spaced(shown ? _visibleSpacing : _hiddenSpacing);
}

}  // namespace kesto
