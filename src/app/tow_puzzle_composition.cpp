#include "app/program.h"
#include "engine/scene/scene_graph.h"

namespace kesto {

void ComposeTowPuzzle(const Options&) {
  Scene().RegisterScene("StartScene", [] {});
  Scene().LoadNow(0);
}

}  // namespace kesto
