/*
 * Sets up the screen of the random car pick and keeps the list of cells that are already won.
 * Waking creates the pages and covers the owned cars; starting gives the first page its prices.
 * The grids call back into it, through FillPanel as they start and AddPicked when a pick ends, and
 * Picked passes the result on.
 */
#include "game/customization/customization_manager.h"

#include <algorithm>

#include "engine/scene/scene_graph.h"
#include "game/coins/coin_manager.h"
#include "game/customization/customizable_panel.h"
#include "game/customization/customization_ui_manager.h"
#include "game/framework/stored_index.h"
#include "game/panels/ui_manager.h"
#include "game/shop/item_keys.h"

namespace kesto::tow {

void CustomizationManager::Open() {
  Active();
  Managers::UIManager::InScene().SetActive(false);
  if (SceneObject* puzzleCanvas = Scene().FindByTag("PuzzleCanvas")) puzzleCanvas->SetActive(false);
  CoinManager::uiAction->Raise(true);
}

void CustomizationManager::OnWake() {
  BaseBehaviour::OnWake();
  _uiManager = Object().GetInChildren<CustomizationUIManager>();
  _uiManager->CreatePanels(CountOfSubPanels);
  _uiManager->SetUpTabs({characterizationButtonName1, characterizationButtonName2});
  // The first page's grid is the one with the pick, and FillPanel tells it from the other by this
  // reference.
  _panelController = _uiManager->panels.at(0)->panel;

  const int carId = StoredIndex(kCarKeys.inUse, carImages.size());
  // The car in use counts as owned even if it was not listed, and the check keeps its cell from
  // being covered twice.
  if (std::ranges::count(choosenIds, carId) == 0) choosenIds.push_back(carId);
  CoverOwnedCells();
}

void CustomizationManager::CoverOwnedCells() {
  Log::Info("{}", choosenIds.size());
  for (const int id : choosenIds) {
    Log::Info("x");
    // The cover becomes a child of the grid's own cell. An id beyond the grid throws here, before
    // carImages is indexed unchecked.
    Cell& cell = *Scene().Instantiate(identity, &_panelController->cells.at(id)->Object()).Get<Cell>();
    Log::Info("xx");
    cell.ID = id;
    cell.Reveal(carImages[id]);
    cell.Taken();
    Log::Info("xxx");
    identitesChoosen.emplace_back(cell);
    cell.Active();
    Log::Info("xxxx");
  }
}

void CustomizationManager::OnStart() {
  // A second page gets no prices, so it keeps its hint and its buttons stay hidden.
  CustomizablePanel& first = *_uiManager->panels.front();
  first.SetWatchVideoButton(WatchAdCoinCount);
  first.SetBuyRandomButton(RandomChooseCoinCount);
}

void CustomizationManager::FillPanel(CustomizationPanelController& grid) {
  // The cells of the grid with the pick keep their question marks; only its sprite list is filled.
  if (_panelController == &grid) {
    Log::Info("3 True");
    grid.chars.insert(grid.chars.end(), envImages.begin(), envImages.end());
    for (const auto& cell : identitesChoosen) std::erase(grid.chars, cell->Character);
    return;
  }
  Log::Info("3 False");
  Log::Info("4");
  for (const auto& cell : grid.cells) {
    cell->Reveal(carImages.at(cell->ID));
    cell->Opened();
  }
}

void CustomizationManager::AddPicked(Cell& cell) {
  // The picture is set before Picked is raised, so listeners receive a cell that already shows its
  // car.
  cell.Reveal(carImages.at(cell.ID));
  identitesChoosen.emplace_back(cell);
  Picked.Raise(cell);
}

}  // namespace kesto::tow
