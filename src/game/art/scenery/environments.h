// The sceneries. Each fills in an object that stands at the origin, road included.
#pragma once

namespace kesto {
class SceneObject;
}

namespace kesto::tow::art {

void BuildFarm(SceneObject& root);
void BuildTown(SceneObject& root);
void BuildBeach(SceneObject& root);
void BuildDesert(SceneObject& root);
void BuildWinter(SceneObject& root);
void BuildHarbour(SceneObject& root);
// The backdrop of the special levels.
void BuildGala(SceneObject& root);

// All but the gala, as "environments/farm" and so on.
void RegisterEnvironmentTemplates();

}  // namespace kesto::tow::art
