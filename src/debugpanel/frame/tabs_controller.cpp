/*
 * Turns the configured tabs into buttons and pages, and shows the page whose toggle is on. Each
 * button hands its tab name to the controller, and PageOf finds the page by that name. Building
 * happens on waking, but apart from the event page, the pages are initialised only when the SDK
 * reports its start.
 */
#include "debugpanel/frame/tabs_controller.h"

#include "core/host/sdk.h"
#include "debugpanel/pages/event_page.h"
#include "engine/base/errors.h"
#include "engine/scene/scene_graph.h"
#include "engine/storage/json.h"

namespace kesto::debugpanel {

void TabPageConfiguration::Describe(Fields& fields) {
  fields("tabName", TabName);
  fields("tabPageTemplate", TabPageTemplate);
  fields("icon", Icon);
}

void TabButtonElement::Init(const TabPageConfiguration& config, OnTabSelected selected, OnTabExit exit,
                            ui::ToggleGroup& group) {
  _tabName = config.TabName;
  _selected = std::move(selected);
  _exit = std::move(exit);
  Object().name = _tabName + " Tab";
  caption->SetText(_tabName);
  // Without a configured icon, the sprite that the button template gave stays.
  if (!config.Icon.empty()) icon->sprite = config.Icon;
  toggle->JoinGroup(group);
}

void TabsController::OnWake() {
  Ref<ui::Toggle> firstToggle;
  for (const TabPageConfiguration& config : configurations) {
    const TabButtonElement& button = AddTab(config);
    if (!firstToggle) firstToggle = button.toggle;
  }
  // Waits for the end of the loop: selecting a tab looks its page up in _pages, which AddTab has
  // filled by then.
  if (firstToggle) firstToggle->SetOn(true);

  // The events of the start-up are among those that a tester wants to see.
  for (const auto& [name, object] : _pages) {
    if (auto* events = object->Get<EventPageElement>()) {
      events->Init();
      break;
    }
  }
  Sdk().SubscribeToKestoSDKStartedEvent({this, &TabsController::OnSDKStarted});
}

TabButtonElement& TabsController::AddTab(const TabPageConfiguration& config) {
  // Both checks come before anything is made, so a rejected tab leaves no button or page behind.
  if (PageOf(config.TabName)) {
    throw ConfigError(fmt::format("The debug panel has two tabs named \"{}\"", config.TabName));
  }
  if (!Scene().HasTemplate(config.TabPageTemplate)) {
    throw ConfigError(fmt::format("The debug panel has no page \"{}\"", config.TabPageTemplate));
  }

  // Lives until the function returns, and so past the SetActive(false) below.
  const DeferredWake untilHidden;
  TabButtonElement& button = tabButtonTemplate(*tabContainer);
  button.Init(config, {this, &TabsController::OnTabSelected}, {this, &TabsController::OnTabExit},
              *tabContainer->Get<ui::ToggleGroup>());
  SceneObject& page = Scene().Instantiate(config.TabPageTemplate, pageContainer.Get());
  page.SetActive(false);
  _pages.emplace_back(config.TabName, page);
  return button;
}

void TabsController::OnSDKStarted() {
  for (const auto& [name, object] : _pages) {
    // The event page is passed over because OnWake has initialised it, and Init is to run once.
    if (auto* page = object->Get<ITabPage>(); page && !object->Get<EventPageElement>()) page->Init();
  }
  _initialized = true;
}

Ref<SceneObject> TabsController::PageOf(const std::string& tabName) const {
  for (const auto& [name, page] : _pages) {
    if (name == tabName) return page;
  }
  return nullptr;
}

}  // namespace kesto::debugpanel
