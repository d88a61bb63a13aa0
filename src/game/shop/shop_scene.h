#pragma once

namespace kesto::tow {

inline constexpr const char* kShopScene = "ShopScene";

// Needs the run's coin object. In a creative build every item is unlocked.
void BuildShopScene(bool isCreativeBuild);

}  // namespace kesto::tow
