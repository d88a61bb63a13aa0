/*
 * Deals colour indices out of a bag and compares the colours that the slots have recorded with the
 * targets, pairing the two lists by position. At the start it also asks the level flow for the
 * rotate button if a slot can turn or lift.
 */
#include "game/puzzle/puzzle_manager.h"

#include <algorithm>

#include "engine/base/log.h"
#include "engine/base/random.h"
#include "game/puzzle/level_flow.h"
#include "game/puzzle/tow_container.h"

namespace kesto::tow {

void PuzzleManager::OnStart() {
  _gameManager = LevelFlow::InScene();
  if (std::ranges::any_of(containers, [](const auto& slot) { return slot->rotatable || slot->elevator; })) {
    _gameManager->RotateButtonActive();
  }
}

int PuzzleManager::GetRandomColorIndex() {
  if (colorIndex.empty()) return 0;
  const int color = colorIndex[random ? Rng().Range(0, GetColorIndexListCount()) : 0];
  // Removes a single copy, so duplicates stay in the bag: dealing 3 from {3, 3, 1} leaves {3, 1}.
  colorIndex.erase(std::ranges::find(colorIndex, color));
  return color;
}

bool PuzzleManager::CheckPuzzle1() {
  if (LoadMatches()) return true;
  _gameManager->LevelFailed();
  return false;
}

bool PuzzleManager::LoadMatches() const {
  if (levelColor.empty()) return true;
  for (size_t i = 0; i < containers.size(); ++i) {
    // An empty slot has no colour and so equals no target, which makes a partly filled truck a
    // mismatch.
    if (containers[i]->ContainedCarColor != levelColor.at(i)) return false;
  }
  return true;
}

bool PuzzleManager::CheckSpecialPuzzle() const {
  Log::Info("wwwwwwwwwwwwwwwwwwwwwwww");
  for (size_t i = 0; i < containers.size(); ++i) {
    const auto& color = containers[i]->ContainedCarColor;
    Log::Info("{} == {}", levelColor.at(i), color.value_or(""));
    if (color == levelColor[i]) return true;
  }
  return false;
}

}  // namespace kesto::tow
