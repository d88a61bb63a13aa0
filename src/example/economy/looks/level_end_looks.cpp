/*
 * Builds the widget trees of the result and retry screens from a Skin. Each builder adds the
 * screen's component first, so the helpers can store in its fields the texts and images it will
 * update, and bind buttons to its handlers. Labels that depend on the level or the reward start
 * empty. The skin's `framed` flag chooses between variants, such as a countdown bar or a dial.
 */
#include "example/economy/looks/templates.h"
#include "example/economy/screens/kesto_result_screen.h"
#include "example/economy/screens/kesto_retry_screen.h"

namespace kesto::example {
namespace {

using namespace ui;

Rect& AddEmblem(Parent column, const Skin& skin, const char* picture, Color light) {
  Rect& spot = AddNode(column, "Emblem").Height(500);
  // The halo goes in before the picture so that it lies behind it. At 1300 it spreads well beyond
  // the 500 the column reserves.
  skin.AddHalo(spot, 1300, light);
  AddImage(spot, picture, {770, 500}).Object().Add<Entrance>(Entrance::Kind::Pop, 0.15f);
  return spot;
}

// The multiplier is read once, while the tag's text is made, so changing it on the screen
// afterwards would not change the "x" label.
void AddPassedLook(Parent look, const Skin& skin, KestoResultScreen& screen) {
  AddEmblem(look, skin, skin.passedEmblem, skin.trim);
  skin.AddHeading(look, skin.passedTitle, skin.good);
  LayoutGroup& reward = AddRow(look, 24).Padded({0, 20});
  AddImage(reward, "coin", Vec2(170));
  screen.earnAmountText = AddLabel(reward, "", skin.title).FitWidth();

  Button& offer = skin.AddRewardedButton(look, "coin").Sized({680, 200});
  offer.Object().Add<Pulse>(0.04f);
  screen.multipliedEarnAmountText = offer.label;
  Image& tag =
      AddPanel(offer, skin.bad.Darker(skin.framed ? 0.3f : 0), skin.radius).Outlined(skin.title.color, 5);
  tag.Sized({160, 100}).At(kTopRight, {30, 36}).Object().SetLocalEuler({0, 0, skin.framed ? 0 : -10});
  AddLabel(tag, "x" + std::to_string(screen.multiplier), skin.title.WithSize(64)).Fill();
  skin.AddRejectButton(look).OnClicked({&screen, &KestoResultScreen::OnRejectOfferButtonClicked});
}

// With nothing to multiply, it makes no offer.
void AddFailedLook(Parent look, const Skin& skin, KestoResultScreen& screen) {
  AddEmblem(look, skin, skin.failedEmblem, skin.rarity[ItemRarity::Common].Lighter(0.4f));
  skin.AddHeading(look, skin.failedTitle, skin.bad);
  AddLabel(look, "No coins this time.\nHave another go!", skin.text).Height(220);
  // Leaves through the same handler as the passed look's reject button, so that handler has to
  // cope with both outcomes.
  skin.AddButton(look, "Continue", skin.buyButton)
      .OnClicked({&screen, &KestoResultScreen::OnRejectOfferButtonClicked});
}

// Stacked from back to front: an ink rim 14 wider on each side, the radial fill, then a face inset
// by 52. The face is 560 - 104 = 456 wide, so only a ring of the fill shows around it. The fill is
// returned for the retry screen to drive.
Image& AddCountdownDial(Parent column, const Skin& skin) {
  Rect& dial = AddNode(column, "Countdown").Sized(Vec2(560));
  skin.AddHalo(dial, 1300, kWhite);
  AddPanel(dial, kInk, kRound).Shadowed(kCardShadow).Fill(-14);
  Image& fill = AddPanel(dial, skin.trim, kRound).Shaded(kYellow, kOrange).Filled(FillMethod::Radial, 1);
  Image& face = AddPanel(dial, skin.card, kRound).Outlined(kInk, 14).Fill(52);
  AddIcon(face, "heart", 310, skin.bad)
      .Outlined(EdgeOf(skin.bad), 10)
      .At(kCenter, {0, -10})
      .Object()
      .Add<Pulse>(0.1f);
  return fill;
}

// Returns the inner panel, not the track. Inset by 10, it takes 660 x 36 of the track's 680 x 56.
Image& AddCountdownBar(Parent column, const Skin& skin) {
  Image& track =
      AddPanel(column, skin.well, skin.radius).Outlined(skin.trim, 3).Sized({680, 56}).Named("Countdown");
  return AddPanel(track, skin.bad, 4).Shaded(skin.bad, skin.bad.Darker(0.45f)).Fill(10);
}

}  // namespace

void BuildResultScreen(SceneObject& object, const Skin& skin) {
  auto& screen = object.Add<KestoResultScreen>();
  LayoutGroup& stage = skin.AddStage(object);
  screen.passedLook = AddColumn(stage, 44).Named("Passed").Object();
  screen.failedLook = AddColumn(stage, 44).Named("Failed").Object();
  AddPassedLook(*screen.passedLook, skin, screen);
  AddFailedLook(*screen.failedLook, skin, screen);
  // Attached to the screen itself rather than the stage, so the balance stays out of the column
  // and serves both looks.
  screen.coinAmountText = skin.AddBalance(object);
}

void BuildRetryScreen(SceneObject& object, const Skin& skin) {
  auto& screen = object.Add<KestoRetryScreen>();
  LayoutGroup& stage = skin.AddStage(object);
  if (skin.framed) AddEmblem(stage, skin, skin.failedEmblem, skin.bad);
  screen.middleText = AddLabel(stage, "", skin.title);
  screen.durationFGImage = skin.framed ? AddCountdownBar(stage, skin) : AddCountdownDial(stage, skin);
  // An all but empty row that makes the layout apply its spacing twice: with the stage's 56, the
  // button sits 56 + 1 + 56 = 113 below the countdown.
  AddNode(stage, "Gap").Height(1);
  screen.rewardedText = skin.AddRewardedButton(stage, "heart").Sized({680, 200}).label;
  skin.AddRejectButton(stage).OnClicked({&screen, &KestoRetryScreen::OnRejectButtonClicked});
}

}  // namespace kesto::example
