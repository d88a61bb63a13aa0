#pragma once

#include <optional>
#include <vector>

#include "core/modules/ui_module.h"
#include "economy/panels/ui_navigation_target.h"

namespace kesto::UIPanelBuilder {

// Builds a hidden panel under `parent` for each UI panel item, by default those that the settings list.
// Throws a ConfigError for an item without a panel detail, and for a missing or incomplete template.
std::vector<Ref<UINavigationTarget>> BuildUIPanels(IUISettings& settings, IGameModManager& catalogue,
                                                   SceneObject& parent,
                                                   std::optional<ContentItemList> items = std::nullopt);

}  // namespace kesto::UIPanelBuilder
