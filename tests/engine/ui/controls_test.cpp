/*
 * Drives toggles, sliders, text fields, dropdowns and scrolling lists with scripted input on a 500
 * by 1000 screen. Listeners append what the controls report to a local vector, which is compared
 * with the expected sequence. Steps within a test build on the state the earlier ones left, so
 * their order matters.
 */
#include "ui_fixture.h"

namespace kesto::ui {
namespace {

using testing::ElementsAre;
using Controls = UiTest;

TEST_F(Controls, TabsKeepOneOnWhileASwitchFlips) {
  std::vector<std::string> heard;
  auto& row = AddRow(canvas).DockTop(100);
  for (Toggle* toggle : {&AddTab(row, "A"), &AddTab(row, "B"), &AddSwitch(canvas, "S")})
    toggle->OnChanged([&, toggle](bool on) { heard.push_back(toggle->Object().name + (on ? "+" : "-")); });
  world.Play("tap-text A\ntap-text B\ntap-text B\ntap-text S\ntap-text S");
  // The second tap on B adds nothing, because a tab that is on stays on, while the switch flips
  // both ways.
  EXPECT_THAT(heard, ElementsAre("A+", "A-", "B+", "S+", "S-"));
}

TEST_F(Controls, ASliderFollowsThePointerWithinItsRange) {
  Slider& slider = AddSlider(canvas);
  slider.maxValue = 10;
  world.Play("tap 0.5 0.5");
  EXPECT_FLOAT_EQ(slider.Value(), 5);
  EXPECT_FLOAT_EQ(slider.handle->ScreenCenter().x, 250);
  world.Play("drag 0.5 0.5 1 0.9");
  EXPECT_EQ(slider.Value(), 10);
  slider.interactable = false;
  world.Play("drag 0.5 0.5 0 0.5");
  EXPECT_EQ(slider.Value(), 10);
}

TEST_F(Controls, ATextFieldEditsWholeCharactersAndKeepsItsKeys) {
  TextField& field = AddTextField(canvas, "Name");
  field.characterLimit = 3;
  std::vector<std::string> ended;
  field.EditEnded.Add([&](const std::string& text) { ended.push_back(text); });

  // The limit of 3 drops the z, and backspace then removes the whole two-byte ü.
  world.Play("tap-text Name\ntype \"aéüz\"\nkey backspace\nkey Return");
  EXPECT_THAT(VisibleTexts(), ElementsAre("aé"));
  world.Play("tap 0.5 0.5");
  // A field being edited keeps the key from Input until the tap outside ends the edit.
  Send({{.kind = Key, .text = "Q"}});
  EXPECT_FALSE(Input().KeyWentDown("Q"));
  world.Play("type q\ntap 0.5 0.1");
  EXPECT_THAT(ended, ElementsAre("aé", "aéq"));
  Send({{.kind = Key, .text = "Q"}});
  EXPECT_TRUE(Input().KeyWentDown("Q"));
}

TEST_F(Controls, ADropdownListOpensOnScreenAndClosesEveryWay) {
  Dropdown& dropdown = AddDropdown(canvas, {"One", "Two", "Three"}).DockBottom(100);
  std::vector<int> chosen;
  dropdown.ValueChanged.Add([&](int index) { chosen.push_back(index); });
  world.Play("tap-text One\ntap-text Three");
  EXPECT_THAT(VisibleTexts(), ElementsAre("Three"));
  world.Play("tap-text Three\nwait-text Two\ntap 0.5 0.05");
  EXPECT_FALSE(dropdown.IsOpen());
  world.Play("tap-text Three\nwait-text Two");
  dropdown.Object().SetActive(false);
  EXPECT_THAT(VisibleTexts(), testing::IsEmpty());
  EXPECT_THAT(chosen, ElementsAre(2));
}

TEST_F(Controls, AScrollViewTakesDragsFromItsButtonsAndStaysInBounds) {
  ScrollView& list = AddScrollView(canvas, 0);
  std::vector<int> clicked;
  for (int i = 0; i < 30; ++i)
    AddButton(list.Content(), "Row").Height(100).OnClicked([&, i] { clicked.push_back(i); });

  // The press lands on row 8, which is still under the pointer after 300 pixels of drag, so only
  // the list taking over the drag prevents a click. Holding for a second before the release avoids
  // a fling: the offset stays 300 and the tap at y 50 hits row 3.
  Send({{Press, {250, 850}}, {Move, {250, 550}}});
  world.Run(1);
  Send({{Release, {250, 550}}});
  world.Play("wait 1\ntap 0.5 0.05");
  EXPECT_THAT(clicked, ElementsAre(3));

  world.Play("drag 0.5 0.6 0.5 0.4\nwait 2");
  EXPECT_GT(list.Offset(), 600) << "a fling runs on";
  world.Play("wheel 0.5 0.5 -99");
  EXPECT_EQ(list.Offset(), 2000);
  // The five rows left are 500 high and fit the view, so the offset must return to 0, with row 25
  // on top.
  for (int i = 0; i < 25; ++i) list.Content().Children()[i]->SetActive(false);
  world.Play("tap 0.5 0.05");
  EXPECT_THAT(clicked, ElementsAre(3, 25));
}

TEST_F(Controls, AScrollSnapComesToRestOnAPageAndItsTick) {
  ScrollSnap& snap = AddScrollSnap(canvas);
  auto& ticks = AddRow(canvas).DockBottom(100);
  for (const char* text : {"first", "second", "third"}) {
    snap.AddPage(AddLabel(snap, text).Object());
    snap.AddTick(AddPageTick(ticks).Named(text));
  }
  // Each case starts from the page the last one left. A drag past either end changes nothing, and
  // one of 0.05 of the width springs back.
  const std::pair<const char*, int> cases[] = {{"drag 0.2 0.5 0.9 0.5", 0}, {"drag 0.5 0.5 0.45 0.5", 0},
                                               {"drag 0.7 0.5 0.4 0.5", 1}, {"tap-object third", 2},
                                               {"drag 0.9 0.5 0.1 0.5", 2}, {"drag 0.4 0.5 0.7 0.5", 1}};
  for (auto [step, page] : cases) {
    world.Play(step);
    world.Run(1);
    const auto tick = ticks.Object().Get<ToggleGroup>()->Toggles()[page];
    EXPECT_TRUE(tick->IsOn()) << step;
    EXPECT_THAT(VisibleTexts(), ElementsAre(tick->Object().name)) << step;
    EXPECT_THAT(RectOf(*snap.Object().Children()[page]), Covers(0, 0, 500, 1000)) << step;
  }
}

}  // namespace
}  // namespace kesto::ui
