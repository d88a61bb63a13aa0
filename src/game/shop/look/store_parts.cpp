/*
 * Builds the widgets that the store screens share, and plays the star burst of an unlock. The
 * builders add nodes under the given parent and return references to what the caller still has to
 * fill or place, such as the empty amount of a price button. The burst cleans up after itself and
 * returns nothing.
 */
#include "game/shop/look/store_parts.h"

#include "engine/animation/tween.h"

namespace kesto::tow {

using namespace ui;

Label& AddStoreTitle(Parent screen, std::string title) {
  constexpr float kCounterRoom = 424;
  Rect& bar = AddNode(screen, "Title").DockTop(kIconButtonSize.y, kMargin);
  // The insets run left, right, top, bottom. The left one clears the corner button and the right
  // one the coin counter.
  return AddLabel(bar, std::move(title), kTitleText.WithSize(70).Aligned(kMiddleLeft).OneLine())
      .Fill({kMargin + kIconButtonSize.x + 28, kCounterRoom, 0, 12});
}

// The padding follows the text size, so the pill keeps its proportions: size 50 gives 30 at the
// sides and 7 above and below.
Label& AddNamePlate(Parent parent, std::string name, float textSize, float inset) {
  LayoutGroup& row = AddRow(parent).Padded({textSize * 0.6f, textSize * 0.14f}).At(kBottom, {0, inset});
  row.Object().Add<Image>().Tinted(kInk.WithAlpha(0.85f)).Rounded(kRound).Decorative();
  return AddLabel(row, std::move(name), kHeadingText.WithSize(textSize).WithColor(kWhite).OneLine())
      .FitWidth();
}

LayoutGroup& AddStoreFooter(Parent parent) { return AddRow(parent).DockBottom(kStoreFooterHeight); }

PriceButton AddPriceButton(Parent parent, std::string caption, Color color, const Sprite& icon) {
  // Two of these and one gap between them take up exactly the content width.
  Button& button = AddButton(parent, std::move(caption), color).Sized({(kContentWidth - kGap) / 2, 196});
  button.fitParts = nullptr;
  button.face->Rounded(52).lip = 16;
  button.face->outline.width = 5;
  button.label->SetStyle(button.label->Style().WithSize(44));
  button.label->DockTop(60, 16, kGap);

  LayoutGroup& row = AddRow(button, 14).DockBottom(96, 26);
  AddIcon(row, icon, 80, kWhite).Outlined(EdgeOf(color), 4).framesPicture = false;
  Label& amount = AddLabel(row, "", button.label->Style().WithSize(78)).FitWidth();
  AddImage(row, "coin", Vec2(80));
  // The amount is still empty here. The caller keeps the label and sets its text.
  return {button, amount};
}

Image& AddBadge(Parent tile, const Sprite& icon, Color color) {
  Image& badge = AddPanel(tile, color, kRound).Outlined(kWhite, 6).Shadowed({kSoftShadow.color, 4, 8});
  badge.Decorative().Sized(Vec2(88)).At(kTopRight, Vec2(14)).Named(icon.name);
  AddIcon(badge, icon, 54, kWhite).Outlined(kWhite, 0.5f);
  return badge;
}

void BurstStars(Parent source, float reach) {
  constexpr int kStars = 12;
  constexpr float kSeconds = 0.9f;
  // Last on the canvas, so that the source's neighbours do not cover it.
  SceneObject& burst = AddNode(*source.object.GetInParents<Canvas>(), "Stars").Object();
  RectOf(burst).MoveToScreenPoint(RectOf(source.object).ScreenCenter());
  for (int i = 0; i < kStars; ++i) {
    // Odd stars are smaller and stop short, which makes two rings. With a reach of 520, star 0 is
    // 100 wide and flies 520, while star 3 leaves at 90 degrees, is 70 wide and flies 364.
    const float angle = glm::two_pi<float>() * i / kStars, share = i % 2 ? 0.7f : 1;
    SceneObject& star = AddImage(burst, "gold star", Vec2(100 * share)).Object();
    TweenLocalMove(star, Vec3(std::cos(angle), std::sin(angle), 0) * reach * share, kSeconds)
        .SetEase(Ease::OutCubic);
    TweenLocalRotate(star, {0, 0, 150}, kSeconds);
    TweenScale(star, Vec3(0), kSeconds).SetEase(Ease::InBack);
  }
  // The wait is as long as the tweens, so the stars have shrunk to nothing when their parent goes.
  // The capture refers to the scene object itself and outlives this call.
  CallAfter(burst, kSeconds, [&burst] { burst.Destroy(); });
}

}  // namespace kesto::tow
