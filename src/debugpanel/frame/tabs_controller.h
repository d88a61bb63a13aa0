#pragma once

#include <string>
#include <utility>
#include <vector>

#include "debugpanel/frame/tab_page.h"
#include "engine/ui/controls/toggle.h"

namespace kesto {
class Fields;
}

namespace kesto::debugpanel {

struct TabPageConfiguration {
  // The caption, which is also the key of the page.
  std::string TabName;
  // The name of a registered template.
  std::string TabPageTemplate;
  std::string Icon;

  void Describe(Fields& fields);
};

class TabButtonElement : public Behaviour {
 public:
  // Each is given the tab's name.
  using OnTabSelected = Listener<const std::string&>;
  using OnTabExit = Listener<const std::string&>;

  Ref<ui::Toggle> toggle;
  Ref<ui::Label> caption;
  Ref<ui::Image> icon;

  void Init(const TabPageConfiguration& config, OnTabSelected selected, OnTabExit exit,
            ui::ToggleGroup& group);
  void OnValueChanged(bool on) const { (on ? _selected : _exit)(_tabName); }

 private:
  std::string _tabName;
  OnTabSelected _selected;
  OnTabExit _exit;
};

// Builds a button and a page for each configuration when it wakes, and shows one page at a time.
// A repeated tab name, or a page template that does not exist, is a ConfigError.
class TabsController : public Behaviour {
 public:
  // The parent of the buttons, which carries their toggle group, and the parent of the pages.
  Ref<SceneObject> tabContainer, pageContainer;
  std::vector<TabPageConfiguration> configurations;
  ElementTemplate<TabButtonElement> tabButtonTemplate;

  void OnTabSelected(const std::string& tabName) { PageOf(tabName)->SetActive(true); }
  void OnTabExit(const std::string& tabName) { PageOf(tabName)->SetActive(false); }
  // Whether every page has been initialised, which waits for the SDK to start.
  bool Initialized() const { return _initialized; }

 private:
  void OnWake() override;
  TabButtonElement& AddTab(const TabPageConfiguration& config);
  void OnSDKStarted();
  Ref<SceneObject> PageOf(const std::string& tabName) const;

  std::vector<std::pair<std::string, Ref<SceneObject>>> _pages;  // In tab order.
  bool _initialized = false;
};

}  // namespace kesto::debugpanel
