#pragma once

#include "engine/ui/builders.h"
#include "game/shop/tab.h"

namespace kesto::tow {

// A page is a showcase over a card of tiles. The tab switches stand on the card's top edge, this far
// above the page's bottom.
inline constexpr float kShopCardHeight = 990, kShopSwitchHeight = 130;

// Each fills the parent, and is hidden at first.
TabAbstract& AddCarPage(ui::Parent parent);
TabAbstract& AddEnvironmentPage(ui::Parent parent);

}  // namespace kesto::tow
