#pragma once

#include <string>
#include <vector>

#include "engine/ui/controls/control.h"
#include "engine/ui/theme.h"

namespace kesto::ui {

// A choice from a list, which opens on a canvas of its own.
class Dropdown final : public Placeable<Dropdown, Control> {
 public:
  ListenerList<int> ValueChanged;
  // Shows the chosen option. The list is written in its style.
  Ref<Label> label;
  Color listColor = kPaper, choiceColor = kMist;
  // Whether the list lies over every canvas, or only over the drop-down's own.
  bool overrideSorting = true;

  const std::vector<std::string>& Options() const { return _options; }
  // The first becomes the choice, silently.
  void SetOptions(std::vector<std::string> options);
  int Value() const { return _value; }
  // Clamped to the options.
  void SetValue(int index);

  bool IsOpen() const { return static_cast<bool>(_list); }
  void Close();

 private:
  void Activate() override;
  void OnDisable() override;
  void ShowChoice();

  std::vector<std::string> _options;
  int _value = 0;
  Ref<SceneObject> _list;
};

}  // namespace kesto::ui
