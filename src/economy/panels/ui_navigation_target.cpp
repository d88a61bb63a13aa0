/*
 * Shows or hides a panel by applying one of three effects, and turns a game state into that choice
 * by looking it up in the panel's list.
 */
#include "economy/panels/ui_navigation_target.h"

#include "core/util/collection_extensions.h"
#include "economy/screens/screen_parts.h"
#include "engine/ui/canvas.h"

namespace kesto {

void UINavigationTarget::FollowState(GameState state) {
  SetShown(KestoCollectionExtensions::Contains(visibleStates, state));
}

void UINavigationTarget::SetShown(bool shown) {
  if (fadeInOut) {
    RequirePart<ui::CanvasGroup>(Object()).SetShown(shown);
  } else if (zoomInOut) {
    // Showing sets the scale to 1 and does not restore an earlier one.
    Object().SetLocalScale(Vec3(shown ? 1 : 0));
  } else if (shown) {
    ui::RectOf(Object()).SetAnchors(anchoredMinVisible, anchoredMaxVisible);
  } else {
    ui::RectOf(Object()).SetAnchors(anchoredMinHidden, anchoredMaxHidden);
  }
}

}  // namespace kesto
