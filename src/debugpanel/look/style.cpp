/*
 * Supplies the shared building blocks of the pages: columns, boxes, lists, headings and chips.
 * Each function adds its objects to the given parent and returns the part that callers go on to
 * adjust.
 */
#include "debugpanel/look/style.h"

#include <algorithm>

#include "debugpanel/ml/ml_widgets.h"

namespace kesto::debugpanel {
namespace {

using namespace ui;

class EmptyHint : public Behaviour {
 public:
  EmptyHint(ScrollView& list, SceneObject& hint) : _list(list), _hint(hint) {}

 private:
  void OnLateUpdate() override {
    // Rows that are switched off count as missing, so the hint also appears when a filter hides
    // them all. With no children at all, none_of is true.
    _hint->SetActive(std::ranges::none_of(_list->Content().Children(), &SceneObject::IsActiveSelf));
  }

  Ref<ScrollView> _list;
  Ref<SceneObject> _hint;
};

}  // namespace

LayoutGroup& MakePage(SceneObject& object) {
  // No padding at the bottom: lists run to the edge and bring their own 28 in kListPadding.
  return object.Add<VerticalLayout>().Spaced(kSpacing + 4).Padded({kInset, kInset, kInset, 0}).Aligned(kTop);
}

LayoutGroup& AddBox(Parent parent) {
  SceneObject& box = AddPanel(parent, kSurface, kRadius).FitHeight().Named("Box").Object();
  return box.Add<VerticalLayout>().Padded({kInset, 18});
}

ScrollView& AddList(Parent parent, Sprite emptyIcon, std::string emptyHint) {
  ScrollView& list =
      AddScrollView(AddNode(parent, "List"), kRowGap, kListPadding).Fill({0, -kThumbLane, 0, 0});
  // A child of the list but not of its content, so it is not counted as a row.
  LayoutGroup& hint = AddColumn(list, kSpacing).At(kCenter, {0, 160}).Width(800).Named("Hint").Hidden();
  AddIcon(hint, std::move(emptyIcon), 200, kRaised);
  AddLabel(hint, std::move(emptyHint), kNoteText.WithSize(42).Aligned(kCenter));
  // Sits on the list and not on the hint, which it switches off.
  list.Object().Add<EmptyHint>(list, hint.Object());
  return list;
}

LayoutGroup& AddHeading(Parent parent, Sprite icon, std::string title) {
  LayoutGroup& row = AddRow(parent, kSpacing).Height(76);
  AddIcon(row, std::move(icon), 54, kAccent);
  AddLabel(row, std::move(title), kStrongText.WithColor(kAccent));
  return row;
}

Toggle& AddChip(Parent row, std::string text, Color mark) {
  // Copies the text for the name, before the label below moves it away.
  Image& face = AddPanel(row, ToggleColor(false), kRadius).Height(kBarHeight).Named(text);
  auto& chip = face.Object().Add<Toggle>();
  // ChartPanel makes its toggle non-interactable while it is on, and that should not make the chip
  // look disabled.
  chip.showsDisabled = false;
  chip.label = AddLabel(chip, std::move(text), kControlText).Fill({kSpacing, kSpacing, 0, 4});
  chip.labelColors = {kBright, kMuted};
  chip.SetLooks(&AddPanel(chip, mark, kRound).DockBottom(7, 0, kRadius).Object(), nullptr);
  return chip;
}

}  // namespace kesto::debugpanel
