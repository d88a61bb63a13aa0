/*
 * Keeps the enabled suns in a list with the newest in front, so the first match for a layer mask
 * is the last enabled.
 */
#include "engine/render/sun.h"

#include "engine/base/run_local.h"

namespace kesto {
namespace {

RunLocal<std::vector<const Sun*>> liveSuns;  // The newest first.

}  // namespace

const Sun* Sun::SeenOn(LayerMask layers) {
  for (const Sun* sun : *liveSuns) {
    if (layers & MaskOf(sun->Object().layer)) return sun;
  }
  return nullptr;
}

void Sun::OnEnable() { liveSuns->insert(liveSuns->begin(), this); }

void Sun::OnDisable() { std::erase(*liveSuns, this); }

}  // namespace kesto
