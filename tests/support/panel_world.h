#pragma once

#include <string>
#include <vector>

#include "debugpanel/debug_panel.h"
#include "engine/ui/label.h"
#include "support/sdk_world.h"

namespace kesto::test {

// A started SDK with the debug panel over it, still closed. Ads are requested and never arrive.
class PanelWorld : public SdkWorld {
 public:
  explicit PanelWorld(SdkSetup setup = {}) : SdkWorld(WithPanel(std::move(setup))) {
    RunUntilStarted();
    Play("wait-text \"fps)\"");
  }

  // Opens the panel at that tab.
  void Open(const std::string& tab) {
    if (!Scene().FindByName("AdminPanelParent")) Play("tap-object \"DebugPanelToggle\"");
    Play("tap-object \"" + tab + " Tab\"");
  }

 private:
  static SdkSetup WithPanel(SdkSetup setup) {
    setup.options.debugPanel = true;
    setup.assetPatches["services/mediation"] = R"({"loadSeconds": 1000000})";
    return setup;
  }
};

// The texts, with their colour tags, of the labels under an object that are not switched off.
inline std::vector<std::string> TextsUnder(const SceneObject& object) {
  std::vector<std::string> texts;
  if (const auto* label = object.Get<ui::Label>()) texts.push_back(label->Text());
  for (const SceneObject* child : object.Children()) {
    if (!child->IsActiveSelf()) continue;
    for (std::string& text : TextsUnder(*child)) texts.push_back(std::move(text));
  }
  return texts;
}

// The panel's one behaviour of a kind, shown or not.
template <class T>
T& PanelPart() {
  return *Ref<T>(Scene().Find<T>(Search::IncludeInactive));
}

}  // namespace kesto::test
