/*
 * Builds the game's canvas and keeps it in step with the SDK. BuildCutterHud creates the nodes and
 * hands them to a CutterHud, which from its start shows and hides them by game state and moves the
 * bar at progress events. Each group hangs under one node, so a single SetActive switches all of
 * it. The nodes must be handed over before OnStart, which uses them at once.
 */
#include "example/cutter/cutter_hud.h"

#include "core/host/sdk.h"
#include "core/modules/game_event_module.h"
#include "core/util/kesto_extensions.h"
#include "engine/animation/tween.h"
#include "example/cutter/cutter_game_controller.h"
#include "example/economy/looks/templates.h"

namespace kesto::example {
namespace {

using namespace ui;

// Knows nothing of the play field: the game state and the progress event tell it all.
class CutterHud final : public Behaviour {
 public:
  Ref<Label> level;
  Ref<Image> progress;
  Ref<SceneObject> status, title, menu, connecting;

 private:
  void OnStart() override {
    Sdk().GameStateManager().SubscribeStateChange({this, [this](GameState) { ShowState(); }});
    Sdk().GameEventManager().SubscribeGameEvent(GameEventType::OnLevelProgress,
                                                {this, &CutterHud::OnProgress});
    // The subscription tells of later changes only, so the present state is applied by hand.
    ShowState();
  }

  void ShowState() {
    const GameState state = Sdk().GameStateManager().GetCurrentState();
    connecting->SetActive(state == GameState::Start);
    menu->SetActive(state == GameState::MainMenu);
    title->SetActive(state == GameState::Start || state == GameState::MainMenu);
    status->SetActive(state == GameState::MainMenu || state == GameState::CoreGame);
    // The rest is the reset for a new level; in other states the text and the bar keep what they
    // show.
    if (state != GameState::MainMenu) return;
    level->SetText("Level " + std::to_string(CutterGameController::CurrentLevel()));
    // A fill still under way would otherwise go on writing its own values over the zero.
    KillTweens(*progress);
    progress->fillAmount = 0;
  }

  void OnProgress(const EventData& data) {
    // Starts from what is shown, not from the last target, so progress that arrives during a fill
    // does not make the bar jump.
    const float from = progress->fillAmount;
    const auto to = static_cast<float>(KestoExtensions::FromInvariantStringToDouble(data.at(1)));
    TweenValue(*progress, 0.25f, [this, from, to](float t) { progress->fillAmount = Lerp(from, to, t); });
  }
};

}  // namespace

void BuildCutterHud() {
  SceneObject& canvas = CreateCanvas("Cutter HUD");
  auto& hud = canvas.Add<CutterHud>();
  Rect& area = AddSafeArea(canvas);

  hud.status = AddNode(area, "Status").Object();
  hud.level = AddLabel(*hud.status, "", kTitleText.WithSize(80)).At(kTopLeft, {kMargin, -kMargin - 4});
  auto& bar = AddProgressBar(*hud.status, kGreen).DockTop(60, 190, kMargin);
  // The object's own image is the track behind; the part kept below is the one whose fillAmount
  // moves.
  bar.Object().Get<Image>()->Tinted(kInk.WithAlpha(0.6f));
  hud.progress = bar.part;
  AddCoinCounter(*hud.status).At(kTopRight, {-kMargin, -kMargin - 12});

  hud.title =
      AddNode(area, "Title").Sized({600, 440}).At(kCenter, {-255, 350}).Object().SetLocalEuler({0, 0, 6});
  AddLabel(*hud.title, "Jelly", kHeroText.WithSize(200).WithColor(Color::Hex(0xFF7EB6)).OneLine()).At(kTop);
  AddLabel(*hud.title, "Chop", kHeroText.WithSize(200).WithColor(kYellow).OneLine()).At(kBottom, {0, -20});

  // Shares its spot with "Tap to start", which is no clash: one shows in Start, the other in
  // MainMenu.
  hud.connecting = AddLabel(area, "Connecting...", kTitleText).At(kCenter, {0, -245}).Object();
  hud.menu = AddNode(area, "Menu").Object();
  AddLabel(*hud.menu, "Tap to start", kTitleText).At(kCenter, {0, -245}).Object().Add<Pulse>();
  AddLabel(*hud.menu, "Chop the jelly, never the marble!", kHudText.WithSize(52)).At(kCenter, {0, -350});
  AddShopButton(*hud.menu).At(kBottom, {0, kGap});
}

}  // namespace kesto::example
