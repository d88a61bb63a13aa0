#pragma once

namespace kesto::tow {

// Build indices.
inline constexpr int kStartScene = 0, kGameScene = 1;

// The title, and what lives for the whole run: the SDK's host, the wallet and the AdsController.
void BuildStartScene();
// One attempt at a level.
void BuildGameScene(bool isCreativeBuild);

}  // namespace kesto::tow
