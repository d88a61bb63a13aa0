/*
 * Starts the whole game on top of the SDK world and plays it by scripts of taps. Progress is read
 * from the scene: a LevelGroup means a level is there, and the GamePanel's absence means it was
 * won. A wait that fails throws, so a test stops there.
 */
#include "support/game_world.h"

#include "app/program.h"
#include "engine/storage/assets.h"
#include "engine/storage/files.h"
#include "engine/storage/preferences.h"
#include "game/level/level_group.h"
#include "support/level_solver.h"

namespace kesto::test {
namespace {

SdkSetup SdkSetupOf(const GameSetup& game) {
  // The stored values sit behind a shared pointer and are emptied at the first composition. A
  // restart composes again but then leaves alone what the game has saved since.
  const auto compose = [stored =
                            std::make_shared<decltype(game.stored)>(game.stored)](const Options& options) {
    for (const auto& [key, value] : std::exchange(*stored, {})) Prefs().SetInt(key, value);
    ComposeTowPuzzle(options);
  };
  return {.assetPatches = game.assetPatches,
          .remoteValues = game.remoteValues,
          .options = {.creative = game.creative},
          .compose = compose};
}

void Require(bool happened, const char* what) {
  if (!happened) throw std::runtime_error(std::string("Waited in vain for ") + what);
}

}  // namespace

GameWorld::GameWorld(const GameSetup& setup) : SdkWorld(SdkSetupOf(setup)) {
  RunUntilPlayable();
  Require(RunUntil([] { return Scene().Find<tow::LevelGroup>(); }), "the first level");
}

std::string GameWorld::LevelAsset() const {
  return Ref<tow::LevelGroup>(Scene().Find<tow::LevelGroup>())->Object().name;
}

void GameWorld::AwaitNextAttempt() {
  const Ref<tow::LevelGroup> last = Scene().Find<tow::LevelGroup>();
  // The old group has to go first; looking for just any group would find the one still standing.
  Require(RunUntil([&] { return !last && Scene().Find<tow::LevelGroup>(); }), "the next attempt");
}

void GameWorld::Win() {
  // A level without a solution throws here, at `value()`.
  Play(ScriptOf(Solve(LoadAsset<tow::LevelData>(LevelAsset())).value()));
  Require(RunUntil([] { return !Scene().FindByName("GamePanel"); }), "the win");
}

void GameWorld::PlayScript(const std::string& name) {
  Play(ReadFile(TestData("scripts/" + name + ".script")).value());
}

}  // namespace kesto::test
