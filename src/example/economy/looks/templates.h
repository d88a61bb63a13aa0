#pragma once

#include "example/economy/looks/skin.h"

namespace kesto::example {

// The controller's template, and the three screens in both styles.
void RegisterEconomicsTemplates();

// Each fills in a screen's object.
void BuildResultScreen(SceneObject& object, const Skin& skin);
void BuildRetryScreen(SceneObject& object, const Skin& skin);
void BuildShopScreen(SceneObject& object, const Skin& skin);

// For a game's own canvas: a KestoCurrencyUI, and a KestoShopButton on an object named "ShopButton".
ui::Rect& AddCoinCounter(ui::Parent parent);
ui::Button& AddShopButton(ui::Parent parent);

}  // namespace kesto::example
