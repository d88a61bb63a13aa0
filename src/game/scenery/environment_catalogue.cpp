/*
 * Loads the environment catalogue on the first request and hands out the same object afterwards,
 * so pointers to its entries stay usable between calls.
 */
#include "game/scenery/environment_catalogue.h"

#include "engine/base/run_local.h"
#include "engine/storage/assets.h"

namespace kesto::tow::DataAssets {
namespace {

RunLocal<std::optional<EnvironmentObject>> catalogue;

}  // namespace

EnvironmentObject& EnvironmentObject::Get() {
  if (!*catalogue) *catalogue = LoadAsset<EnvironmentObject>("catalogues/environments");
  return **catalogue;
}

}  // namespace kesto::tow::DataAssets
