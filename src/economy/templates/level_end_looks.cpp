/*
 * Builds the screens that follow a level, for its result and for a second chance, and the entry
 * that shows a reward. Each builder adds the component, sets its texts, creates the children and
 * stores references to them in the component's fields. Both screens take their score lines and
 * buttons from the same helpers, so these sit in the same places. The coin on the result screen is
 * a mesh that a camera of its own films into an image.
 */
#include "economy/screens/screen_parts.h"
#include "economy/screens/ui_result_screen.h"
#include "economy/screens/ui_retry_screen.h"
#include "economy/screens/ui_reward_entry.h"
#include "economy/templates/looks.h"
#include "engine/animation/spin.h"
#include "engine/render/camera.h"
#include "engine/render/drawable.h"
#include "engine/render/mesh_builder.h"
#include "engine/scene/scene_graph.h"

namespace kesto::UITemplates {
namespace {

using namespace ui;

constexpr float kOfferButtonY = -620;
constexpr Vec2 kOfferButtonSize{780, 200};
// The coin is filmed far from any game's camera, on a layer of its own.
constexpr int kCoinLayer = 30;
const Vec3 kCoinStage{0, 0, -5000};

void ModelCoin(MeshBuilder& mesh) {
  MeshBuilder::Outline star;
  for (int i = 0; i < 10; ++i) {
    // Ten points, 36 degrees apart, alternate between the tips at 0.6 and the inner corners at
    // 0.3: i = 0 gives (0, -0.6), i = 1 about (0.18, -0.24).
    const float angle = glm::two_pi<float>() * i / 10;
    star.push_back(Vec2(std::sin(angle), -std::cos(angle)) * (i % 2 == 0 ? 0.6f : 0.3f));
  }
  const auto lyingCoin = [&] {
    // The rim is turned around the vertical axis from a profile with radii from 0.74 to 1. It
    // leaves the middle of the coin open.
    mesh.Colored(kYellow.Lighter(0.1f))
        .Lathe({},
               {{0.74f, -0.08f},
                {0.8f, -0.16f},
                {0.94f, -0.16f},
                {1, -0.1f},
                {1, 0.1f},
                {0.94f, 0.16f},
                {0.8f, 0.16f},
                {0.74f, 0.08f}},
               40);
    // This disc closes the middle. Its radius of 0.78 reaches into the rim, which begins at 0.74,
    // so no gap shows between them. It is 0.09 thick to either side, which makes the face lie
    // deeper than the rim's 0.16.
    mesh.Colored(Color::Hex(0xFBAE17)).Cylinder({0, -0.09f, 0}, 0.78f, 0.18f, 40);
    // One prism serves both faces: it runs through the whole coin and stands out 0.08 from the
    // disc on each side, ending just above the rim.
    mesh.Colored(kYellow.Lighter(0.45f)).Prism(Rounded(star, 0.08f), -0.17f, 0.17f, 0.03f);
  };
  // Gold that is lit like paint looks brown.
  mesh.Deformed([](Vertex& vertex) { vertex.glow = 0.6f; }, [&] { mesh.At({}, {90, 0, 0}, lyingCoin); });
}

void AddCoinView(UIResultScreen& screen, Parent holder) {
  SceneObject& stage = screen.Object().AddChild("Coin Stage", kCoinStage);
  stage.layer = kCoinLayer;
  // The stage stays off until the screen switches it on through worldObjects, so a hidden screen
  // does not film a coin.
  stage.SetActive(false);
  screen.worldObjects = stage;
  AddMesh(stage, "Coin", SharedMesh("ui/coin", ModelCoin), {.castsShadow = false})
      .Object()
      .Add<Spin>(Vec3(0, 110, 0));
  // The coin has a radius of 1 and is 4 away, so while it turns it stays between 3 and 5 from the
  // camera, well within the far clip of 8. The view size of 1.1 leaves a small margin around it.
  auto& camera = stage.AddChild("Coin Camera", {0, 0, -4}).Add<Camera>();
  camera.orthographic = true;
  camera.orthographicSize = 1.1f;
  camera.narrowestAspect = 1;
  camera.farClip = 8;
  // The camera draws this one layer, so anything else that is to appear in the picture has to be
  // on it.
  camera.layers = MaskOf(kCoinLayer);
  screen.coinRotateCamera = camera;
  // The picture has the screen's proportions: in a tall box its width, which the coin fills, decides.
  screen.coinRotateImage = AddImage(holder, {}, {480, 1440}).Hidden();
}

// The buttons are placed from the centre of this node, which keeps them clear of the banner on a low screen.
SceneObject& AddButtonArea(SceneObject& screen) {
  // The area is as high as the reference resolution, whatever the real height is. Its centre
  // therefore keeps a fixed distance from the bottom edge, and so do the buttons.
  return AddNode(screen, "Buttons").DockBottom(kReferenceResolution.y).Object();
}

Button& AddRejectButton(SceneObject& area) {
  Button& button =
      AddTextButton(area, "", kHudText.WithSize(60)).At(kCenter, {0, kRejectButtonY}).Named("Reject");
  button.Object().Add<CanvasGroup>();
  return button;
}

// The caption is left empty, because the screen writes it when it opens, through the label
// references that the builders store.
Button& AddOfferButton(SceneObject& area, std::string name, Color color, Sprite icon) {
  return AddButton(area, "", color, std::move(icon))
      .Sized(kOfferButtonSize)
      .At(kCenter, {0, kOfferButtonY})
      .Named(std::move(name));
}

Label& AddScoreLine(SceneObject& screen) {
  return AddLabel(screen, "", kHeroText.WithSize(132)).Width(kContentWidth).At(kCenter, {0, 740});
}

Label& AddBestScoreLine(SceneObject& screen) {
  Image& pill = AddPanel(screen, kBlack.WithAlpha(0.3f), kRound).Sized({480, 104}).At(kCenter, {0, 490});
  LayoutGroup& row = AddRow(pill, 16).Fill();
  AddIcon(row, "trophy", 64, kYellow);
  return AddLabel(row, "", kHudText.WithSize(54).OneLine()).FitWidth();
}

void BuildResultScreen(SceneObject& object) {
  RectOf(object).Hidden();
  auto& screen = object.Add<UIResultScreen>();
  // The prefix carries a headline and a line break, so a single label shows "Level cleared!" with
  // "Score 120" below it.
  screen.scorePrefixTextSuccess = "<color=#FFCF33>Level cleared!</color>\nScore ";
  screen.scorePrefixTextFail = "<color=#FFB3B0>Level failed</color>\nScore ";
  screen.bestScorePrefixText = "Best ";
  screen.rewardedAdButtonLabel = "Double it";
  screen.continueButtonLabel = "Continue";
  screen.rejectOfferButtonLabel = "No, thanks";

  AddBackground(object, kBlue.Darker(0.35f), kBlue);
  Rect& prize = AddNode(object, "Prize").Sized(Vec2(480)).At(kCenter, {0, 70});
  AddBurst(prize, 1400, kYellow.Lighter(0.5f).WithAlpha(0.55f));
  AddCoinView(screen, prize);
  screen.scoreText = AddScoreLine(object);
  screen.bestScoreText = AddBestScoreLine(object);
  screen.RewardContainer =
      AddNode(object, "Reward").Sized({kContentWidth, 180}).At(kCenter, {0, -330}).Object();

  SceneObject& buttons = AddButtonArea(object);
  // Going on without the ad and refusing it are the same decision, so both buttons share this
  // listener.
  const Listener<> reject(&screen, &UIResultScreen::OnRejectOfferButtonClicked);
  screen.adWatchButton = AddOfferButton(buttons, "Watch Ad", kOrange, "movie")
                             .OnClicked({&screen, &UIResultScreen::OnAdWatchButtonClicked});
  screen.adWatchButton->Object().Add<Pulse>();
  // It has the size and place of the ad button and would cover it, so the two are alternatives.
  screen.continueButton = AddOfferButton(buttons, "Continue", kGreen, "play").OnClicked(reject);
  screen.rejectOfferButton = AddRejectButton(buttons).OnClicked(reject);
  screen.adWatchButtonText = screen.adWatchButton->label;
  screen.continueButtonText = screen.continueButton->label;
  screen.rejectOfferButtonText = screen.rejectOfferButton->label;
}

void BuildRewardEntry(SceneObject& object) {
  RectOf(object);
  object.Add<HorizontalLayout>().Spaced(24);
  auto& entry = object.Add<UIRewardEntry>();
  entry.rewardAmountPrefix = "+";
  // A row places its children in the order in which they are added: the amount, such as "+50",
  // comes to the left of the picture.
  entry.rewardAmountText = AddLabel(object, "", kHeroText.OneLine()).FitWidth();
  entry.rewardIcon = AddImage(object, {}, Vec2(150));
}

void AddCountdown(UIRetryScreen& screen) {
  Image& dial = AddPanel(screen, kInk.WithAlpha(0.45f), kRound).Sized(Vec2(660)).At(kCenter, {0, -30});
  // The whole dial is the container, so the ring, the heart and the number scale together when
  // Open resets it.
  screen.counterContainer = dial.Frame();
  // RetryCountdown drains this disc through its fill amount. The face on top is inset by 84 and
  // the disc by 20, so what remains visible is a ring 64 wide.
  screen.durationFGImage =
      AddPanel(dial, kYellow, kRound).Shaded(kYellow, kOrange).Filled(FillMethod::Radial, 1).Fill(20);
  Image& face = AddPanel(dial, kPaper, kRound).Shaded(kWhite, kMist).Shadowed(kSoftShadow).Fill(84);
  AddIcon(face, "heart", 440, kRed)
      .Outlined(kRed.Darker(0.25f), 6)
      .At(kCenter, {0, -20})
      .Object()
      .Add<Pulse>();
  // A child of the face, not of the heart, so the number does not pulse. It is added after the
  // heart and is therefore drawn over it.
  screen.durationText =
      AddLabel(face, "", kHeroText.WithSize(200).WithEdge(EdgeOf(kRed))).Fill({0, 0, 0, 10});
}

void BuildRetryScreen(SceneObject& object) {
  RectOf(object).Hidden();
  auto& screen = object.Add<UIRetryScreen>();
  screen.scorePrefixText = "<color=#FFCF33>Keep going?</color>\nScore ";
  screen.bestScorePrefixText = "Best ";

  AddBackground(object, kInk, kPurple.Darker(0.25f));
  screen.scoreText = AddScoreLine(object);
  screen.bestScoreText = AddBestScoreLine(object);
  AddCountdown(screen);
  SceneObject& buttons = AddButtonArea(object);
  screen.rewardedAdButton = AddOfferButton(buttons, "Watch Ad", kOrange, "movie")
                                .OnClicked({&screen, &UIRetryScreen::OnRetryButtonClicked});
  screen.rejectOfferButton =
      AddRejectButton(buttons).OnClicked({&screen, &UIRetryScreen::OnRejectButtonClicked});
  // Open sets the captions through these two references, so both must be filled before the screen
  // is shown.
  screen.retryButtonText = screen.rewardedAdButton->label;
  screen.rejectButtonText = screen.rejectOfferButton->label;
}

}  // namespace

void RegisterLevelEnd() {
  Scene().RegisterTemplate(kResultScreen, BuildResultScreen);
  Scene().RegisterTemplate(kRewardEntry, BuildRewardEntry);
  Scene().RegisterTemplate(kRetryScreen, BuildRetryScreen);
}

}  // namespace kesto::UITemplates
