#pragma once

#include <string>
#include <vector>

#include "game/customization/customization_cell.h"

namespace kesto::tow {

class CustomizationManager;

// A grid of cells, and the random pick that flashes through them.
class CustomizationPanelController : public BaseBehaviour {
 public:
  using Cell = CustomizationPanelImageController;

  // The stored "CarID".
  int charID = 0;
  // All of the grid, by id, and those that a pick can still land on.
  std::vector<Ref<Cell>> cells, identites;
  std::vector<ui::Sprite> chars;
  // One entry for each flash that is still to come.
  std::vector<std::string> cors;
  // A pick is running.
  bool disabledRandom = false;
  // The owned cells have been taken out of `identites`.
  bool taken = false;

  // Flashes once for every pickable cell, of which there must be one. The last flash is the player's new
  // car, which is stored at once.
  void ChooseRandomly();

 private:
  void OnWake() override;
  void OnStart() override;
  void Flash(int drawn, int previous);
  void Award(int index);

  Ref<CustomizationManager> manager;
};

}  // namespace kesto::tow
