#pragma once

#include <vector>

#include "engine/ui/sprite.h"

namespace kesto::tow {

inline const std::vector<ui::Sprite> kHappyFaces{"grinning face", "starry face", "cool face", "winking face"};
inline const std::vector<ui::Sprite> kSadFaces{"crying face", "dizzy face", "worried face"};

// Registers the faces, and "hand", "gold star", "rays" (white, to be tinted) and "ad" (a film with a play
// mark).
void RegisterPanelPictures();

}  // namespace kesto::tow
