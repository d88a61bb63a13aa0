#pragma once

namespace kesto::example {

inline constexpr char kRaysPicture[] = "economics/rays", kGlowPicture[] = "economics/glow",
                      kStarsPicture[] = "economics/stars", kSadStarPicture[] = "economics/sad star",
                      kCrestPicture[] = "economics/crest", kBrokenCrestPicture[] = "economics/broken crest",
                      kChestPicture[] = "economics/chest";

// The rays and the glow are white, to be tinted.
void RegisterEconomicsPictures();

}  // namespace kesto::example
