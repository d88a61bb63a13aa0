// The looks of the panels. Each function adds one panel to a canvas, over those added before, and all but
// the game panel are hidden at first.
#pragma once

namespace kesto {
class SceneObject;
}

namespace kesto::tow {

class FailPanel;
class GamePanel;
class NoAdsPanel;
class PausePanel;
class SpecialOfferPanel;
class WinPanel;

GamePanel& AddGamePanel(SceneObject& canvas);
WinPanel& AddWinPanel(SceneObject& canvas);
FailPanel& AddFailPanel(SceneObject& canvas);
SpecialOfferPanel& AddSpecialOfferPanel(SceneObject& canvas);
void AddSkinOffer(SceneObject& canvas);
PausePanel& AddPausePanel(SceneObject& canvas);
void AddRateUsPanel(SceneObject& canvas);
NoAdsPanel& AddNoAdsPanel(SceneObject& canvas);

}  // namespace kesto::tow
