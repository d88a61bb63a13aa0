// What the shop and the customization screen have in common.
#pragma once

#include <string>

#include "engine/ui/builders.h"

namespace kesto::tow {

// The room that the title takes at the top, and the row of price buttons at the bottom of the safe area.
inline constexpr float kStoreHeaderHeight = 220, kStoreFooterHeight = 250;

// The title, between a corner button and the coin counter.
ui::Label& AddStoreTitle(ui::Parent screen, std::string title);
// A dark pill that fits its text, `inset` above the parent's bottom.
ui::Label& AddNamePlate(ui::Parent parent, std::string name, float textSize, float inset);
// A row along the parent's bottom for two price buttons.
ui::LayoutGroup& AddStoreFooter(ui::Parent parent);

struct PriceButton {
  ui::Button& button;
  ui::Label& amount;
};
// A caption over a coin and an amount.
PriceButton AddPriceButton(ui::Parent parent, std::string caption, Color color, const ui::Sprite& icon);

// A round mark, in the parent's top right corner.
ui::Image& AddBadge(ui::Parent tile, const ui::Sprite& icon, Color color);
// Stars fly out of the source's middle and fade.
void BurstStars(ui::Parent source, float reach);

}  // namespace kesto::tow
