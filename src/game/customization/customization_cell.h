#pragma once

#include "engine/ui/label.h"
#include "engine/ui/theme.h"
#include "game/framework/base_behaviour.h"

namespace kesto::tow {

// One cell of the customization screen's grid.
class CustomizationPanelImageController : public BaseBehaviour {
 public:
  int ID = 0;
  // The question mark of an item not yet seen.
  Ref<ui::Label> infoText;
  // The item's picture, and the plate behind it.
  Ref<ui::Image> identityImage, panelImage;
  ui::Sprite Character;

  // Shows the item in place of the question mark.
  void Reveal(ui::Sprite picture) {
    identityImage->sprite = Character = std::move(picture);
    identityImage->Object().SetActive(true);
    infoText->Object().SetActive(false);
  }

  void Opened() { panelImage->color.a = 0.2f; }
  void Closed() { panelImage->color.a = 1; }
  void Chosen() { panelImage->color = ui::kGreen; }
  void Inactive() { panelImage->color = kWhite; }
  void Taken() {
    infoText->Object().SetActive(false);
    panelImage->color = ui::kSlate;
  }
};

}  // namespace kesto::tow
