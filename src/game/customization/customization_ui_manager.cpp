/*
 * Creates the pages, ties them to the tabs and dots, slides between them and leaves the screen.
 * CreatePanels has to run before SetUpTabs, which goes by the number of pages to decide whether
 * the tabs are wired or hidden. A page, its tab and its dot share one index.
 */
#include "game/customization/customization_ui_manager.h"

#include "engine/animation/tween.h"
#include "engine/base/log.h"
#include "engine/scene/scene_graph.h"
#include "game/customization/customizable_panel.h"
#include "game/customization/customization_manager.h"
#include "game/flow/game_manager.h"
#include "game/panels/ui_manager.h"

namespace kesto::tow {

void ButonPanel::DisableButtons() {
  for (const auto& button : buttons) button->Object().SetActive(false);
}

void CustomizationUIManager::OnStart() {
  closeButton->Clicked.Add(this, &CustomizationUIManager::CloseAndRestart);
}

void CustomizationUIManager::CreatePanels(int count) {
  for (int i = 0; i < count; ++i) {
    SceneObject& page = Scene().Instantiate(panel, &Object()).SetLocalPosition({i * kPageOffset, 0, 0});
    panels.emplace_back(page.Get<CustomizablePanel>());
    // With a second page there is a choice to show, so this marks the first tab and dot as
    // current.
    if (i > 0) ChangePanel(0);
  }
}

void CustomizationUIManager::SetUpTabs(const std::array<std::string, 2>& captions) {
  if (panels.size() != 2) {
    for (const auto& dot : dots) dot->Passive();
  }
  if (panels.size() < 2) return buttonPanel->Passive();
  for (const int tab : {0, 1}) {
    buttonPanel->buttons[tab]->label->SetText(captions[tab]);
    buttonPanel->buttons[tab]->Clicked.Add(this, [this, tab] { ChangePanel(tab); });
  }
}

void CustomizationUIManager::ChangePanel(int id) {
  if (panels.size() < 2) return;
  Log::Info("CLICK BUTTON!");
  const int shown = id == 0 ? 0 : 1;
  for (const int tab : {0, 1}) {
    buttonPanel->buttons[tab]->face->color = tab == shown ? kWhite : ui::kSlate;
    dots[tab]->dot->SetActive(tab == shown);
    // A slide still running from an earlier click would go on pulling the page to its old target.
    KillTweens(panels[tab]->Object());
    // Both pages move by the same distance: when the second is shown, the first goes to -1500 and
    // the second to 0.
    TweenLocalMove(panels[tab]->Object(), {(tab - shown) * kPageOffset, 0, 0}, 1);
  }
}

void CustomizationUIManager::CloseAndRestart() {
  // The screen closes on either way out. Open hid the game's panels, and a won level needs them
  // back.
  Object().GetInParents<CustomizationManager>()->Passive();
  GameManager& game = *Ref<GameManager>(Scene().Find<GameManager>());
  // A level won meanwhile goes on to its won panel; the next attempt shows the new car all the same.
  if (game.IsWon()) return Managers::UIManager::InScene().SetActive(true);
  game.Reply();
}

}  // namespace kesto::tow
