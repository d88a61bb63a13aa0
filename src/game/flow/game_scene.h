#pragma once

namespace kesto::tow {

// The scene in which one attempt is played.
void BuildGameScene(bool isCreativeBuild);

}  // namespace kesto::tow
