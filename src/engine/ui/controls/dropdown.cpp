/*
 * Keeps a list of options with one chosen, and builds the open list anew at each activation on a
 * canvas that Close destroys. A click on a row goes through Close and SetValue, and a click
 * outside goes to Close alone. The canvas reference doubles as the open state.
 */
#include "engine/ui/controls/dropdown.h"

#include <algorithm>
#include <limits>

#include "engine/ui/builders.h"
#include "engine/ui/tree.h"

namespace kesto::ui {
namespace {

constexpr float kRowHeight = 108, kListPadding = 14, kMostRowsShown = 6.5f;

// The list's card, under the drop-down or, when there is no room, over it.
Image& AddListCard(SceneObject& canvas, const Rect& dropdown, size_t rows) {
  const Box owner = Locate(canvas).toScreen.Inverse()(dropdown.ScreenBox());
  // Three options give 3 * 108 + 28 = 352 units, ten are cut off at 6.5 * 108 + 28 = 730 and
  // scroll.
  const float height = std::min<float>(rows, kMostRowsShown) * kRowHeight + 2 * kListPadding;
  const float below = owner.min.y - kListPadding - height;
  return AddCard(canvas)
      .Rounded(kControlRadius)
      .At(kBottomLeft, {owner.min.x, below > kBannerHeight ? below : owner.max.y + kListPadding})
      .Sized({owner.Size().x, height});
}

}  // namespace

void Dropdown::SetOptions(std::vector<std::string> options) {
  Close();
  _options = std::move(options);
  _value = 0;
  ShowChoice();
}

void Dropdown::SetValue(int index) {
  // The upper bound is applied first: without options it is -1, which the lower bound then lifts
  // to 0.
  index = std::max(0, std::min(index, static_cast<int>(_options.size()) - 1));
  if (std::exchange(_value, index) == index) return;
  ShowChoice();
  ValueChanged.Raise(index);
}

void Dropdown::ShowChoice() {
  if (label) label->SetText(_options.empty() ? "" : _options[_value]);
}

void Dropdown::Activate() {
  if (_list || _options.empty()) return;
  _list = CreateCanvas("Dropdown List", overrideSorting ? std::numeric_limits<int>::max()
                                                        : Object().GetInParents<Canvas>()->sortingOrder);
  AddNode(*_list, "Outside").Object().Add<PointerArea>().Clicked.Add(this, [this](const PointerEvent&) {
    Close();
  });

  auto& rows = AddScrollView(AddListCard(*_list, Frame(), _options.size()).Tinted(listColor), 0)
                   .Fill(kListPadding)
                   .Content();
  for (int i = 0; i < static_cast<int>(_options.size()); ++i) {
    auto& row = AddPanel(rows, i == _value ? choiceColor : kTransparent, kControlRadius - kListPadding)
                    .Height(kRowHeight);
    AddLabel(row, _options[i], label ? label->Style() : kBodyText).Fill({kGap - kListPadding, 0});
    // The list closes before the value changes, so listeners of ValueChanged find IsOpen false.
    row.Object().Add<Button>().Clicked.Add(this, [this, i] {
      Close();
      SetValue(i);
    });
  }
}

void Dropdown::Close() {
  // The reference is emptied before the canvas is switched off, so a nested call finds nothing
  // left to close.
  if (const auto list = std::exchange(_list, {})) {
    list->SetActive(false);
    list->Destroy();
  }
}

void Dropdown::OnDisable() {
  Control::OnDisable();
  Close();
}

}  // namespace kesto::ui
