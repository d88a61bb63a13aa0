#include "engine/ui/builders.h"

namespace kesto::ui {
namespace {

constexpr TextStyle kButtonText = kTitleText.OneLine();
// For a control as wide as a card, where a button's shrinking would look like a jump.
constexpr float kSlightPress = 0.985f;

// The look of a raised button, in proportion to its height.
void FitButton(Button& button, Vec2 size) {
  const float unit = std::min(size.y, 220.f), lip = unit * 0.085f;
  button.face->lip = lip;
  button.face->outline.width = unit * 0.024f;
  button.face->radius = button.label ? unit * 0.3f : kRound;

  const float iconSize = button.label ? unit * 0.52f : std::min(size.x, size.y) * 0.6f;
  const bool hasIcon = button.icon && button.icon->Object().IsActiveSelf();
  float textWidth = 0, iconWidth = hasIcon ? iconSize : 0;
  if (button.label) {
    if (hasIcon) iconWidth += unit * 0.08f;
    button.label->SetStyle(button.label->Style().WithSize(unit * 0.41f));
    textWidth = std::min(button.label->PreferredWidth(), size.x - iconWidth - unit * 0.4f);
    button.label->Sized({textWidth, size.y - lip}).At(kCenter, {iconWidth / 2, lip * 0.6f});
  }
  if (button.icon) {
    button.icon->Sized(Vec2(iconSize))
        .At(kCenter, {hasIcon ? (iconSize - iconWidth - textWidth) / 2 : 0, lip * 0.6f});
    button.icon->outline.width = button.icon->shadow.drop = iconSize * 0.045f;
  }
}

Button& AddPressable(Image& face, std::string name) {
  Button& button = face.Named(std::move(name)).Object().Add<Button>();
  button.face = face;
  return button;
}

Button& AddRaisedButton(Parent parent, std::string name, Vec2 size, Sprite icon) {
  Button& button = AddPressable(AddPanel(parent, kWhite).Shadowed(kSoftShadow).Sized(size), std::move(name));
  if (icon) {
    button.icon = AddImage(button, std::move(icon), Vec2(0)).Named("Icon");
    button.icon->framesPicture = false;
  }
  button.fitParts = FitButton;
  return button;
}

Image& AddKnob(Parent parent, float size) {
  return AddPanel(parent, kWhite, kRound).Shadowed({kSoftShadow.color, 5, 8}).Sized(Vec2(size)).Named("Knob");
}

Image& AddWell(Parent parent, std::string name) {
  return AddPanel(parent, kMist, kControlRadius).Height(kControlHeight).Named(std::move(name));
}

ToggleGroup& GroupOf(SceneObject& object) {
  auto* group = object.Get<ToggleGroup>();
  return group ? *group : object.Add<ToggleGroup>();
}

}  // namespace

Button& AddButton(Parent parent, std::string text, Color color, Sprite icon) {
  Button& button = AddRaisedButton(parent, text, kButtonSize, std::move(icon));
  button.label = AddLabel(button, std::move(text), kButtonText);
  return button.Colored(color);
}

Button& AddIconButton(Parent parent, Sprite icon, Color color) {
  return AddRaisedButton(parent, icon.name, kIconButtonSize, icon).Colored(color);
}

Button& AddTextButton(Parent parent, std::string text, const TextStyle& style) {
  LayoutGroup& row = AddRow(parent).Padded({kGap, 24}).FitWidth().Named(text);
  Button& button = row.Object().Add<Button>();
  button.label = AddLabel(row, std::move(text), style);
  return button;
}

Button& AddTile(Parent parent, Color color) {
  return AddPressable(AddPanel(parent, color, 44).Shadowed(kSoftShadow), "Tile");
}

Toggle& AddSwitch(Parent parent, std::string text, bool on, const TextStyle& style) {
  constexpr Vec2 kSize(164, 92);
  auto& toggle = AddNode(parent, text).Height(kControlHeight).Object().Add<Toggle>();
  toggle.pressedScale = kSlightPress;
  toggle.label =
      AddLabel(toggle, std::move(text), style.Aligned(kMiddleLeft)).Fill({0, kSize.x + kGap, 0, 0});
  const auto addLook = [&](Color color, Vec2 knobSide, float knobOffset) {
    Image& track = AddPanel(toggle, color, kRound).Sized(kSize).At(kMiddleRight);
    AddKnob(track, kSize.y - 20).At(knobSide, {knobOffset, 0});
    return &track.Object();
  };
  toggle.SetLooks(addLook(kGreen, kMiddleRight, -10), addLook(kSlate.Lighter(0.4f), kMiddleLeft, 10));
  toggle.SetOn(on);
  return toggle;
}

Toggle& AddTab(Parent row, std::string text, Color color) {
  auto& tab = AddNode(row, text).Height(kControlHeight).Object().Add<Toggle>();
  Image& raised = AddPanel(tab, color, kControlRadius).Shaded(color.Lighter(kGloss), color);
  raised.lip = 10;
  tab.SetLooks(&raised.Object(), &AddPanel(tab, kMist, kControlRadius).Object());
  tab.label = AddLabel(tab, std::move(text), kHeadingText.WithSize(50).OneLine()).Fill({18, 18, 0, 6});
  tab.labelColors = {kWhite, kMutedInk};
  tab.JoinGroup(GroupOf(row.object));
  return tab;
}

Toggle& AddPageTick(Parent row, Color color) {
  auto& tick = AddNode(row, "Page Tick").Sized(Vec2(56)).Object().Add<Toggle>();
  tick.SetLooks(&AddPanel(tick, color, kRound).Fill(8).Object(),
                &AddPanel(tick, color.WithAlpha(0.35f), kRound).Fill(14).Object());
  tick.JoinGroup(GroupOf(row.object));
  return tick;
}

Slider& AddSlider(Parent parent, float value, Color color) {
  constexpr float kKnobSize = 84;
  auto& slider = AddNode(parent, "Slider").Height(kControlHeight).Object().Add<Slider>();
  Image& track =
      AddPanel(slider, kMist.Darker(0.06f), kRound).Height(32).FillWidth(kKnobSize / 2).Named("Track");
  slider.fill = AddPanel(track, color, kRound).Named("Fill");
  slider.handle = AddKnob(track, kKnobSize).Outlined(color, 14).Frame();
  slider.SetValue(value);
  return slider;
}

TextField& AddTextField(Parent parent, std::string placeholder) {
  auto& field = AddWell(parent, placeholder).Object().Add<TextField>();
  field.pressedScale = 1;
  Rect& window = AddNode(field, "Window").Fill({kGap, 0});
  window.Object().Add<Clip>();
  const TextStyle style = kBodyText.Aligned(kMiddleLeft).OneLine().Verbatim();
  field.placeholder = AddLabel(window, std::move(placeholder), style.WithColor(kSlate));
  field.label = AddLabel(window, "", style).At(kMiddleLeft);
  return field;
}

Dropdown& AddDropdown(Parent parent, std::vector<std::string> options) {
  auto& dropdown = AddWell(parent, "Dropdown").Object().Add<Dropdown>();
  dropdown.pressedScale = kSlightPress;
  dropdown.label =
      AddLabel(dropdown, "", kBodyText.Aligned(kMiddleLeft).OneLine()).Fill({kGap, kControlHeight, 0, 0});
  AddIcon(dropdown, "chevron-down", 84, kMutedInk).At(kMiddleRight, {-20, 0});
  dropdown.SetOptions(std::move(options));
  return dropdown;
}

}  // namespace kesto::ui
