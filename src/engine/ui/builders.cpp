#include "engine/ui/builders.h"

#include "engine/scene/scene_graph.h"

namespace kesto::ui {
namespace {

constexpr float kRibbonHeight = 168;

template <class Group, class... Args>
LayoutGroup& AddGroup(Parent parent, std::string name, float spacing, Args... args) {
  return AddNode(parent, std::move(name)).FitHeight().Object().Add<Group>(args...).Spaced(spacing);
}

}  // namespace

SceneObject& CreateCanvas(std::string name, int sortingOrder) {
  SceneObject& object = Scene().Create(std::move(name));
  RectOf(object);
  object.Add<Canvas>(sortingOrder);
  return object;
}

Rect& AddNode(Parent parent, std::string name) { return RectOf(parent.object.AddChild(std::move(name))); }

Rect& AddSafeArea(Parent parent) { return AddNode(parent, "Safe Area").Fill({0, 0, 0, kBannerHeight}); }

LayoutGroup& AddColumn(Parent parent, float spacing) {
  return AddGroup<VerticalLayout>(parent, "Column", spacing);
}

LayoutGroup& AddRow(Parent parent, float spacing) {
  return AddGroup<HorizontalLayout>(parent, "Row", spacing);
}

LayoutGroup& AddGrid(Parent parent, Vec2 cellSize, int columns, float spacing) {
  return AddGroup<GridLayout>(parent, "Grid", spacing, cellSize, columns);
}

Image& AddPanel(Parent parent, Color color, float radius) {
  return AddNode(parent, "Panel").Object().Add<Image>().Tinted(color).Rounded(radius);
}

Image& AddBackground(Parent parent, Color top, Color bottom) {
  return AddPanel(parent, top).Shaded(top, bottom).IgnoreLayout().Named("Background");
}

Image& AddBlocker(Parent parent) { return AddPanel(parent, kTransparent).IgnoreLayout().Named("Blocker"); }

Image& AddBackdrop(Parent parent) {
  Image& backdrop = AddBlocker(parent).Tinted(kDim).Named("Backdrop");
  backdrop.Object().Add<Entrance>(Entrance::Kind::Fade);
  return backdrop;
}

Image& AddCard(Parent parent, Color color) {
  return AddPanel(parent, color, kCardRadius).Shadowed(kCardShadow).Named("Card");
}

LayoutGroup& AddDialog(Parent parent, std::string title, Color ribbon) {
  constexpr float kPadding = 64;
  AddBackdrop(parent);
  SceneObject& card =
      AddCard(parent).At(kCenter, {0, kBannerHeight / 4}).Width(kContentWidth - 40).Named("Dialog").Object();
  card.Add<Entrance>();
  const float top = title.empty() ? kPadding : kPadding + kRibbonHeight / 2;
  LayoutGroup& column =
      card.Add<VerticalLayout>().Spaced(kGap + 8).Padded({kPadding, kPadding, top, kPadding});
  if (!title.empty())
    RectOf(*AddRibbon(card, std::move(title), ribbon).Object().Parent())
        .IgnoreLayout()
        .At(kTop, {0, kRibbonHeight / 2});
  return column;
}

Button& AddCloseButton(Parent card) {
  return AddIconButton(card, "close", kRed)
      .Sized(Vec2(124))
      .IgnoreLayout()
      .At(kTopRight, {28, 36})
      .Named("Close");
}

Label& AddLabel(Parent parent, std::string text, const TextStyle& style) {
  return AddNode(parent, "Label").FitHeight().Object().Add<Label>(std::move(text), style);
}

Image& AddImage(Parent parent, Sprite sprite, Vec2 size) {
  Image& image = AddPanel(parent, kWhite).Decorative().Sized(size).Named("Image");
  image.sprite = std::move(sprite);
  return image;
}

Image& AddIcon(Parent parent, Sprite icon, float size, Color color) {
  return AddImage(parent, std::move(icon), Vec2(size)).Tinted(color).Named("Icon");
}

Label& AddRibbon(Parent parent, std::string title, Color color) {
  Image& plate = AddPanel(parent, color, 52).Shaded(color.Lighter(kGloss), color).Shadowed(kSoftShadow);
  plate.Decorative().Sized({740, kRibbonHeight}).Named("Ribbon").lip = 14;
  return AddLabel(plate, std::move(title), kTitleText.WithSize(86).WithEdge(EdgeOf(color)).OneLine())
      .Fill({kMargin, kMargin, 0, plate.lip + 4});
}

Holder<Label>& AddCounter(Parent parent, Sprite icon, std::string amount) {
  constexpr float kIconSize = 124;
  Image& pill =
      AddPanel(parent, kInk.WithAlpha(0.6f), kRound).Decorative().Sized({320, 100}).Named("Counter");
  AddImage(pill, std::move(icon), Vec2(kIconSize)).At(kMiddleLeft, {-12, 0});
  auto& counter = pill.Object().Add<Holder<Label>>();
  counter.part =
      AddLabel(pill, std::move(amount), kHudText.WithSize(58).OneLine()).Fill({kIconSize, 30, 0, 4});
  return counter;
}

Holder<Image>& AddProgressBar(Parent parent, Color color, float amount) {
  Image& track = AddPanel(parent, kMist.Darker(0.06f), kRound).Decorative().Height(64).Named("Progress Bar");
  auto& bar = track.Object().Add<Holder<Image>>();
  bar.part =
      AddPanel(track, color, kRound).Shaded(color.Lighter(kGloss), color).Decorative().Fill(8).Named("Fill");
  bar.part->fillAmount = amount;
  return bar;
}

ScrollView& AddScrollView(Parent parent, float spacing, Padding padding, Axis axis) {
  auto& view = AddNode(parent, "Scroll View").Object().Add<ScrollView>(axis);
  LayoutGroup& content = axis == kVertical ? AddColumn(view, spacing) : AddRow(view, spacing);
  view.SetContent(content.Padded(padding).Named("Content").Object());
  return view;
}

ScrollSnap& AddScrollSnap(Parent parent) { return AddNode(parent, "Scroll Snap").Object().Add<ScrollSnap>(); }

}  // namespace kesto::ui
