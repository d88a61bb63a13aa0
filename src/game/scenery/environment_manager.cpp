/*
 * Spawns the scenery chosen by a stored index and switches it on request. Both the start and a
 * switch go through Spawn, which also records the entry in the catalogue as the current one.
 */
#include "game/scenery/environment_manager.h"

#include "engine/scene/scene_graph.h"
#include "game/framework/stored_index.h"
#include "game/scenery/environment_catalogue.h"

namespace kesto::tow {
namespace {

using DataAssets::EnvironmentObject;

int EnvironmentCount() { return static_cast<int>(EnvironmentObject::Get().allEnvironment.size()); }

}  // namespace

void EnvironmentManager::OnStart() { Spawn(StoredIndex("EnvID", EnvironmentCount())); }

void EnvironmentManager::Spawn(int id) {
  EnvironmentObject& catalogue = EnvironmentObject::Get();
  const DataAssets::Environment& entry = catalogue.allEnvironment[id];
  // Points into the catalogue's own list, so that list must not be resized while the pointer is in
  // use.
  catalogue.CurrentEnvironment = &entry;
  environment = Scene().Instantiate(entry.env).SetPosition(entry.position).SetEuler(entry.rotation);
}

void EnvironmentManager::Passive() {
  if (environment) environment->SetActive(false);
  SetEnabled(false);
}

void EnvironmentManager::ChangeEnvironment() {
  if (environment) environment->Destroy();
  // Wraps after the last entry: with 3 sceneries, a stored 2 gives (2 + 1) % 3 = 0.
  const int id = (StoredIndex("EnvID", EnvironmentCount()) + 1) % EnvironmentCount();
  Spawn(id);
  Prefs().SetInt("EnvID", id);
}

}  // namespace kesto::tow
