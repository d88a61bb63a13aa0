// The two styles of the add-on's screens, and the parts that the screens share.
#pragma once

#include <string>

#include "engine/ui/builders.h"
#include "example/economy/economics_data.h"

namespace kesto::example {

struct Skin {
  // Framed plates with square corners and trim, rather than round shapes that float.
  bool framed;
  Color groundTop, groundBottom, card, well, trim;
  Color good, bad, adButton, buyButton;
  PerRarity<Color> rarity;
  float radius;
  ui::TextStyle title, text;
  const char *passedTitle, *failedTitle, *passedEmblem, *failedEmblem;

  static const Skin& Of(GameEconomicsData::Style style);

  // Covers the game, and answers a column in the middle of the screen.
  ui::LayoutGroup& AddStage(SceneObject& screen) const;
  void AddHeading(ui::Parent column, std::string heading, Color color) const;
  // Light behind whatever else is added to the parent.
  ui::Image& AddHalo(ui::Parent parent, float size, Color color) const;
  // The amount's label, on a counter at the top right.
  ui::Label& AddBalance(ui::Parent screen) const;
  ui::Button& AddButton(ui::Parent parent, std::string label, Color color, ui::Sprite icon = {}) const;
  // A KestoRewardedButton, on an object named "RewardedButton".
  ui::Button& AddRewardedButton(ui::Parent parent, ui::Sprite icon) const;
  ui::Button& AddRejectButton(ui::Parent parent) const;
};

}  // namespace kesto::example
