#pragma once

#include <vector>

#include "debugpanel/frame/tab_page.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/controls/toggle.h"

namespace kesto::debugpanel {

class MLPageElement;

// A sub-tab of the player-modelling page.
class IMLTab {
 public:
  virtual ~IMLTab() = default;

  // With the sender.
  ListenerList<IMLTab&> TabClicked;

  virtual MLPageElement& MlPageElement() const = 0;
  // What the page's scroll view scrolls while this sub-tab is the active one.
  virtual SceneObject& ContentContainer() const = 0;
  virtual void SendClickEvent() = 0;
  virtual void AddToMLPage() = 0;
  virtual void Run() = 0;
  virtual void Dismiss() = 0;
};

// Shows player modelling, one sub-tab at a time in a shared scroll view.
class MLPageElement : public TabPage {
 public:
  // The sub-tabs and all else. Until Init it is hidden, and this behaviour is disabled.
  Ref<SceneObject> body;
  Ref<ui::ScrollView> scrollView;
  Ref<ui::Toggle> initialToggle;

  void Init() override;
  void AddTab(IMLTab& tab);
  void OnTabClicked(IMLTab& sender);
  // Throws unless the first sub-tab that registered is the data sub-tab.
  void SetInitialMLTab();
  void DisableContainers();

 private:
  void OnStart() override { SetInitialMLTab(); }

  std::vector<IMLTab*> _tabs;  // They are under this page, and live as long.
  IMLTab* _activeTab = nullptr;
};

}  // namespace kesto::debugpanel
