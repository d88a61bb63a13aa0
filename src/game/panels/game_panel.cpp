#include "game/panels/game_panel.h"

#include "engine/ui/canvas.h"
#include "engine/ui/controls/button.h"
#include "game/flow/game_manager.h"
#include "game/panels/ui_manager.h"

namespace kesto::tow {

void GamePanel::OnWake() {
  _gameManager = GameManager::InScene();
  rotateButton = Scene().FindByTag("RotateButton");
  rotateButton->SetActive(false);
}

void GamePanel::OnStart() {
  if (_gameManager->IsCreativeBuild) {
    devModCanvas->SetActive(true);
    previewButton->Clicked.Add(this, &GamePanel::TogglePreview);
  }
  pauseButton->Clicked.Add(this, &GamePanel::Pause);
  replyButton->Clicked.Add(_gameManager.Get(), &GameManager::Reply);
  skipButton->Clicked.Add(_gameManager.Get(), &GameManager::SkipLevel);
}

// From the moment the truck takes the load, a retry, a skip or the shop would throw the win away. Each
// action refuses by itself too: a button pressed before this update may be let go of after the win.
void GamePanel::OnUpdate() { Object().Get<ui::CanvasGroup>()->blocksInput = !_gameManager->IsWon(); }

void GamePanel::Pause() {
  if (!_gameManager->IsWon()) Managers::UIManager::InScene().SetPausePanelActive(true);
}

void GamePanel::SetLevelText(std::string level) { levelText->SetText(std::move(level)); }

void GamePanel::TogglePreview() {
  if (!puzzleCanvas) puzzleCanvas = Scene().FindByTag("PuzzleCanvas", Search::IncludeInactive);
  puzzleCanvas->SetActive(!puzzleCanvas->IsActiveSelf());
}

}  // namespace kesto::tow
