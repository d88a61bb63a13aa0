#pragma once

#include <string>
#include <vector>

#include "game/customization/customization_panel_controller.h"

namespace kesto::tow {

class CustomizationUIManager;

// The root of the screen on which the player buys a random car skin for a price that grows. Its first page
// has the pick; a second, if there is one, shows every car. Set the fields before it is first opened.
class CustomizationManager : public BaseBehaviour {
 public:
  using Cell = CustomizationPanelImageController;

  // By item id.
  std::vector<ui::Sprite> carImages, envImages;
  // 1 or 2.
  int CountOfSubPanels = 2;
  std::string characterizationButtonName1 = "Lucky pick", characterizationButtonName2 = "All cars";
  int WatchAdCoinCount = 150;
  // The price of the first pick.
  int RandomChooseCoinCount = 300;
  // The template of a cell.
  std::string identity;
  // The cells that were picked, and the ids that were owned when the screen woke.
  std::vector<Ref<Cell>> identitesChoosen;
  std::vector<int> choosenIds;
  // With the cell that a pick has ended on.
  ListenerList<Cell&> Picked;

  // Also hides the game's panels and the level's puzzle card.
  void Open();
  void Close() { Passive(); }

  // For the grids: as one starts, and as its pick ends.
  void FillPanel(CustomizationPanelController& grid);
  void AddPicked(Cell& cell);

 private:
  void OnWake() override;
  void OnStart() override;
  void CoverOwnedCells();

  Ref<CustomizationUIManager> _uiManager;
  Ref<CustomizationPanelController> _panelController;
};

}  // namespace kesto::tow
