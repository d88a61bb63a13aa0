// Ready-made parts in the theme's look. Each adds a child to `parent` and answers its main behaviour, on
// which the placing calls of Rect chain:
//
//   void BuildPausePanel(SceneObject& panel, PausePanel& pause) {
//     auto& dialog = ui::AddDialog(panel, "Paused");
//     ui::AddLabel(dialog, "Take your time.");
//     pause.continueButton = ui::AddButton(dialog, "Continue", ui::kGreen, "play");
//     ui::AddIconButton(panel, "cart").At(ui::kTopRight, {-ui::kMargin, -ui::kMargin}).Named("Shop");
//   }
#pragma once

#include <string>
#include <vector>

#include "engine/ui/canvas.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/dropdown.h"
#include "engine/ui/controls/scroll_snap.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/controls/text_field.h"
#include "engine/ui/controls/toggle.h"
#include "engine/ui/layout.h"
#include "engine/ui/theme.h"

namespace kesto::ui {

// An object, or any behaviour on it.
struct Parent {
  SceneObject& object;

  Parent(SceneObject& parent) : object(parent) {}
  Parent(const Behaviour& behaviour) : object(behaviour.Object()) {}
};

// A new root object with a canvas.
SceneObject& CreateCanvas(std::string name, int sortingOrder = 0);

// Containers and surfaces. Each fills its parent unless it says otherwise.

// Invisible. In a row or column it is a spring, or with a size a gap.
Rect& AddNode(Parent parent, std::string name = "Node");
// The parent without the banner strip.
Rect& AddSafeArea(Parent parent);
// These three are as wide as the parent and as high as their children, which they centre.
LayoutGroup& AddColumn(Parent parent, float spacing = kGap);
LayoutGroup& AddRow(Parent parent, float spacing = kGap);
LayoutGroup& AddGrid(Parent parent, Vec2 cellSize, int columns = 0, float spacing = kGap);
// A flat shape that blocks presses.
Image& AddPanel(Parent parent, Color color, float radius = 0);
// The shaded, opaque ground of a full screen.
Image& AddBackground(Parent parent, Color top = kSky, Color bottom = kBlue);
// Invisible, but stops every press.
Image& AddBlocker(Parent parent);
// Dims and blocks what is behind, fading in.
Image& AddBackdrop(Parent parent);
// A raised, rounded surface.
Image& AddCard(Parent parent, Color color = kPaper);
// A backdrop, and on it a card that pops in and is as high as its content, with the title (if any) on a
// ribbon. Answers the card's column. Show and hide it through `parent`.
LayoutGroup& AddDialog(Parent parent, std::string title, Color ribbon = kBlue);
// A round red button, named "Close", on the top right corner of a dialog or card.
Button& AddCloseButton(Parent card);

// Text and pictures. None blocks presses.

// As wide as the parent and as high as its text; after At, as wide as its text unless given a width.
Label& AddLabel(Parent parent, std::string text, const TextStyle& style = kBodyText);
Image& AddImage(Parent parent, Sprite sprite, Vec2 size);
Image& AddIcon(Parent parent, Sprite icon, float size, Color color = kInk);
// A title on a coloured plate, which is the label's parent.
Label& AddRibbon(Parent parent, std::string title, Color color = kBlue);

// A widget with one part that the game keeps changing.
template <class Part>
class Holder final : public Placeable<Holder<Part>> {
 public:
  Ref<Part> part;
};
// A dark pill with a picture and an amount, as for coins.
Holder<Label>& AddCounter(Parent parent, Sprite icon, std::string amount);
// Set the part's fillAmount.
Holder<Image>& AddProgressBar(Parent parent, Color color = kGreen, float amount = 0);

// Controls. Each is named after its text or icon, and centred at the theme's size.

// The text and icon follow the button's size.
Button& AddButton(Parent parent, std::string text, Color color = kGreen, Sprite icon = {});
Button& AddIconButton(Parent parent, Sprite icon, Color color = kBlue);
// Bare text, for "No thanks" and for links.
Button& AddTextButton(Parent parent, std::string text, const TextStyle& style = kBodyText.WithColor(kBlue));
// A card that can be pressed and fills its parent or cell, for shop items and rows.
Button& AddTile(Parent parent, Color color = kPaper);

// These fill the parent's width.
Toggle& AddSwitch(Parent parent, std::string text, bool on = false, const TextStyle& style = kBodyText);
Slider& AddSlider(Parent parent, float value = 0, Color color = kBlue);
TextField& AddTextField(Parent parent, std::string placeholder);
Dropdown& AddDropdown(Parent parent, std::vector<std::string> options);
// Each joins the toggle group of `row`, which gets one if it has none. Tabs share the row's width.
Toggle& AddTab(Parent row, std::string text, Color color = kBlue);
Toggle& AddPageTick(Parent row, Color color = kBlue);

// Fills the parent. Add to its Content(), which is a column (or a row) that grows with its children.
ScrollView& AddScrollView(Parent parent, float spacing = kGap, Padding padding = {}, Axis axis = kVertical);
// Fills the parent.
ScrollSnap& AddScrollSnap(Parent parent);

}  // namespace kesto::ui
