/*
 * Shows one sub-tab's content at a time: a click on a tab hides and dismisses them all, then
 * shows, scrolls and runs the clicked one.
 */
#include "debugpanel/ml/ml_page.h"

#include "debugpanel/ml/ml_tabs.h"

namespace kesto::debugpanel {

void MLPageElement::Init() {
  body->SetActive(true);
  SetEnabled(true);
}

void MLPageElement::AddTab(IMLTab& tab) {
  _tabs.push_back(&tab);
  tab.TabClicked.Add(this, &MLPageElement::OnTabClicked);
}

void MLPageElement::SetInitialMLTab() {
  auto& data = dynamic_cast<MLData&>(*_tabs.at(0));
  OnTabClicked(data);
  // Raises TabClicked again, but the tab is already active by now, so that second click only
  // scrolls.
  data.LogMLData(0);
  initialToggle->SetOn(true);
}

void MLPageElement::OnTabClicked(IMLTab& sender) {
  constexpr float kRoomForControls = 50;
  scrollView->ScrollToStart();
  // A click on the active tab stops here, so its Run is not repeated.
  if (std::exchange(_activeTab, &sender) == &sender) return;

  const bool hasControls = dynamic_cast<MLData*>(&sender) || dynamic_cast<MLModel*>(&sender);
  scrollView->Fill({0, 0, hasControls ? kRoomForControls : 0, 0});
  // Dismisses the sender too, so this has to come before its Run, whose effect it would otherwise
  // undo.
  DisableContainers();
  sender.ContentContainer().SetActive(true);
  scrollView->SetContent(sender.ContentContainer());
  sender.Run();
}

void MLPageElement::DisableContainers() {
  for (IMLTab* tab : _tabs) {
    tab->ContentContainer().SetActive(false);
    tab->Dismiss();
  }
}

}  // namespace kesto::debugpanel
