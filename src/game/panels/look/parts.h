// Parts that several of the game's panels share.
#pragma once

#include <string>
#include <vector>

#include "engine/ui/builders.h"

namespace kesto::tow {

// A hidden object that fills the canvas, with the panel's behaviour on it.
template <class Panel>
Panel& AddHiddenPanel(ui::Parent canvas, std::string name) {
  return ui::AddNode(canvas, std::move(name)).Hidden().Object().Add<Panel>();
}

inline constexpr Vec2 kWideButtonSize{720, 180};

// Slowly turning rays of light around the parent's middle.
void AddRays(ui::Parent parent, float diameter, Color color);
// A lit window, as wide as the parent, for what a panel is about.
ui::Image& AddShowcase(ui::Parent parent, Color color, float height);
// One of the faces, which shakes as it appears.
void AddEmoji(ui::Parent parent, const std::vector<ui::Sprite>& faces, float size);
// A wide button that costs an ad, and looks it.
ui::Button& AddAdButton(ui::Parent parent, std::string text);
// The quiet way out of an offer.
ui::Button& AddRefusal(ui::Parent parent, std::string text);

}  // namespace kesto::tow
