#pragma once

#include <string>
#include <vector>

#include "debugpanel/frame/tab_page.h"
#include "engine/ui/controls/toggle.h"

namespace kesto::debugpanel {

class RemoteConfigEntryElement : public Behaviour {
 public:
  Ref<ui::Label> text;

  void SetContent(std::string content) { text->SetText(std::move(content)); }
};

// The keys of Firebase Remote Config as they stood when the SDK started, in three groups: fetched, answered
// from the defaults, and not declared among the SDK's defaults. Only the first starts shown.
class RemotePageElement : public TabPage {
 public:
  ElementTemplate<RemoteConfigEntryElement> rowTemplate;
  Ref<SceneObject> content;
  Ref<ui::Toggle> fetchedToggle, defaultToggle, notExistToggle;

  void Init() override;
  void OnFetchedToggleValueChanged(bool on) { Show(_fetchedRows, on); }
  void OnDefaultToggleValueChanged(bool on) { Show(_defaultRows, on); }
  void OnNotExistToggleValueChanged(bool on) { Show(_notExistRows, on); }

 private:
  using Rows = std::vector<Ref<SceneObject>>;

  void AddRow(Rows& group, const ui::Toggle& toggle, std::string text);
  static void Show(const Rows& group, bool shown);

  Rows _fetchedRows, _defaultRows, _notExistRows;
};

}  // namespace kesto::debugpanel
