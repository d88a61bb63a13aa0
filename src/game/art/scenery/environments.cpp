/*
 * Ties each name to the function that builds its scenery and registers the pairs as scene
 * templates, so a new scenery of this kind needs a row here.
 */
#include "game/art/scenery/environments.h"

#include "engine/scene/scene_graph.h"

namespace kesto::tow::art {

void RegisterEnvironmentTemplates() {
  const std::pair<const char*, void (*)(SceneObject&)> environments[] = {
      {"farm", BuildFarm},     {"town", BuildTown},     {"beach", BuildBeach},
      {"desert", BuildDesert}, {"winter", BuildWinter}, {"harbour", BuildHarbour}};
  for (const auto& [name, build] : environments)
    Scene().RegisterTemplate(std::string("environments/") + name, build);
}

}  // namespace kesto::tow::art
