// The default looks of the SDK's screens. Instantiate one under a canvas, where it starts hidden, and set
// what is the game's own: the shop's ad reward, the wheel's payout context.
#pragma once

#include "engine/ui/builders.h"

namespace kesto::UITemplates {

inline constexpr char kShopPanel[] = "ui/ShopPanel";
inline constexpr char kDailySpinScreen[] = "ui/DailySpinScreen";
inline constexpr char kResultScreen[] = "ui/ResultScreen";
// Not hidden: it goes into the result screen's reward container.
inline constexpr char kRewardEntry[] = "ui/RewardEntry";
inline constexpr char kRetryScreen[] = "ui/RetryScreen";
inline constexpr char kPopup[] = "ui/Popup";
inline constexpr char kRateUs[] = "ui/RateUs";

// These, and the templates and pictures that the global UI configuration names.
void Register();

// Parts of those looks that a game's own screens may share.

// The counter of the first currency.
ui::Rect& AddCurrencyEntry(ui::Parent parent);
// Turning rays.
ui::Image& AddBurst(ui::Parent parent, float size, Color color);
// In the top left corner. It hides the screen.
ui::Button& AddBackButton(SceneObject& screen);

}  // namespace kesto::UITemplates
