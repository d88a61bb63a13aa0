#pragma once

#include "engine/scene/scene_graph.h"
#include "engine/ui/controls/button.h"
#include "game/puzzle/level_flow.h"
#include "game/shop/shop_scene.h"

namespace kesto::tow {

// Makes the button on its object leave the level for the shop, unless the level is won.
class ShopButton : public Behaviour {
  void OnStart() override {
    Object().Get<ui::Button>()->Clicked.Add([] {
      if (!LevelFlow::InScene().IsWon()) Scene().LoadAsync(kShopScene);
    });
  }
};

}  // namespace kesto::tow
