#include "game/flow/game_manager.h"

#include "engine/storage/preferences.h"
#include "game/framework/stored_index.h"
#include "game/scenery/effects.h"

namespace kesto::tow {

void GameManager::OnStart() { levels[StoredIndex("Level", levels.size())]->SetActive(true); }

Routine GameManager::LevelCompleted() {
  levelCompleted = true;
  Scene().Find<FXController>()->PlayConfetti();
  co_await Seconds(2);
  Prefs().SetInt("Level", Prefs().GetInt("Level") + 1);
  Scene().Load(Scene().ActiveIndex());
}

void GameManager::LevelFailed() { Scene().Load(Scene().ActiveIndex()); }

}  // namespace kesto::tow
