/*
 * Builds the templates of the showcase: the page itself, its buttons and counters, the menu, the
 * practice level, and two painted pictures. RegisterShowcaseTemplates ties names to build
 * functions, which receive the object to fill. Widgets reach the game in two ways: some announce
 * clicks on the UI event bus, others find the Showcase among their parents and call it. The
 * settings and the worn hat start from the player's stored data.
 */
#include "example/screens/showcase_templates.h"

#include "core/data/game_data.h"
#include "core/data/player_records.h"
#include "core/host/sdk.h"
#include "core/modules/data_module.h"
#include "economy/screens/screen_parts.h"
#include "economy/templates/screen_templates.h"
#include "economy/widgets/button_widgets.h"
#include "economy/widgets/decoration_widgets.h"
#include "economy/widgets/popup_widgets.h"
#include "economy/widgets/settings_widgets.h"
#include "economy/widgets/status_widgets.h"
#include "economy/widgets/vertical_growing_grid.h"
#include "engine/base/text.h"
#include "engine/scene/scene_graph.h"
#include "engine/ui/painter.h"
#include "example/screens/device_preview.h"
#include "example/screens/showcase.h"
#include "platform/connection_indicator.h"

namespace kesto::example {
namespace {

using namespace ui;

constexpr char kSeparator[] = "showcase/Separator", kWheelPicture[] = "showcase/wheel";
constexpr char kHatCategory[] = "2";
constexpr Vec2 kSideButtonSize{140, 140};

// Looks upwards in the scene and dereferences what it finds, so a part that calls it has to be
// built below the showcase's object.
Showcase& ShowcaseOf(const SceneObject& part) { return *part.GetInParents<Showcase>(); }

Bitmap PaintWheel() {
  const Vec2 center(128, 134);
  const Color colors[] = {kRed, kSky, kGreen, kWhite};
  Painter painter(Vec2(256));
  painter.Fill(Circle(center, 118), kOrange.Darker(0.2f)).Fill(Circle(center, 112), kYellow);
  for (int i = 0; i < 8; ++i) {
    // The wedges are 46 degrees wide at a spacing of 45: wedge 0 runs from -22.5 to 23.5 and wedge
    // 1 starts at 22.5. The overlap of one degree covers the seams. Two rounds of four colours
    // fill the eight places.
    painter.Fill(Wedge(center, 98, 45.f * i - 22.5f, 45.f * i + 23.5f), colors[(i + 1) % 4]);
  }
  // The pointer is grown again when painted, the wider shape in white beneath the red, which
  // leaves a white edge of 6.
  const Shape pointer = Polygon({{110, 12}, {146, 12}, {128, 50}}).Grown(4);
  return painter.Fill(Circle(center, 26), kWhite)
      .Fill(Circle(center, 19), kYellow, kOrange)
      .Fill(pointer.Grown(6), kWhite)
      .Fill(pointer, kRed)
      .Picture();
}

// Has the button announce its clicks on the UI event bus.
Button& Announcing(Button& button, UIEventType event) {
  // The button's own object holds the dispatcher, so the listener and the button live equally
  // long.
  auto& dispatcher = button.Object().Add<UIEventDispatcher>();
  dispatcher.eventType = event;
  return button.OnClicked({&dispatcher, &UIEventDispatcher::DispatchUIEvent});
}

// The one button of a template.
Button& AddSideButton(SceneObject& object, Sprite icon, Color color) {
  // The template's root gets the button's size as well, so that a layout around it can reserve the
  // room.
  RectOf(object).Sized(kSideButtonSize);
  return AddIconButton(object, std::move(icon), color).Sized(kSideButtonSize);
}

void BuildLevelProgress(SceneObject& object) {
  RectOf(object).Height(100);
  auto& progress = object.Add<UILevelProgress>();
  Holder<Image>& bar = AddProgressBar(object).Height(56).FillWidth(70);
  bar.Object().Get<Image>()->color = kInk.WithAlpha(0.6f);
  progress.levelProgressFG = bar.part;
  const auto addLevel = [&](Vec2 side, Color color) -> Label& {
    Image& disc =
        AddPanel(object, color, kRound).Outlined(kWhite, 8).Shadowed(kSoftShadow).Sized(Vec2(112)).At(side);
    return AddLabel(disc, "", kHudText.WithSize(54).WithEdge(EdgeOf(color)).OneLine()).Fill({10, 10, 0, 4});
  };
  progress.currentLevelText = addLevel(kMiddleLeft, kGreen);
  progress.nextLevelText = addLevel(kMiddleRight, kSlate);
}

void BuildCoinCounter(SceneObject& object) {
  RectOf(object).Sized(UITemplates::AddCurrencyEntry(object).SizeDelta());
}

void BuildConnectionIndicator(SceneObject& object) {
  RectOf(object).Sized({88, 100});
  object.Add<ConnectionIndicator>().indicator = AddIcon(object, {}, 88, kWhite).Outlined(kInk, 6).At(kCenter);
}

// A switch for one of the player's stored settings.
void AddSettingButton(Parent column, std::string name, bool PlayerData::*setting, UIEventType event,
                      Sprite on, Sprite off) {
  // The sprite is passed without a move here, because the toggle still needs it further down.
  Button& button = AddIconButton(column, on, kPurple).Sized(Vec2(124)).Named(std::move(name));
  auto& toggle = button.Object().Add<UIToggleButton>();
  // Starts from the stored setting, so the switch agrees with the data before the first click.
  toggle.isOn = Sdk().DataManager().GetPlayerData().Data().*setting;
  toggle.onSprite = std::move(on);
  toggle.offSprite = std::move(off);
  toggle.icon = button.icon;
  button.OnClicked([&toggle, setting, event] {
    // The order matters: the toggle flips first, then its new state is stored and saved, and the
    // event goes out last, so listeners that read the data find the new value.
    toggle.OnToggle();
    GameData<PlayerData>& player = Sdk().DataManager().GetPlayerData();
    player.Data().*setting = toggle.IsOn();
    player.SaveAndRequestData();
    Sdk().UIManager().DispatchUIEvent(event, {BoolText(toggle.IsOn())});
  });
}

void BuildSettings(SceneObject& object) {
  RectOf(object).FitHeight();
  object.Add<VerticalLayout>().Spaced(20);
  Button& gear = AddIconButton(object, "settings", kPurple).Sized(kSideButtonSize);
  Announcing(gear, UIEventType::OnSettingsButtonClicked).Object().Add<UISettingsButton>();

  LayoutGroup& group = AddColumn(object, 20).Padded({12, 14}).FitWidth();
  group.Object().Add<Image>().Tinted(kInk.WithAlpha(0.35f)).Rounded(kRound);
  group.Object().Add<UISubSettingsButton>();
  AddSettingButton(group, "Sound", &PlayerData::isSoundOn, UIEventType::OnSoundButtonClicked, "volume-high",
                   "volume-off");
  AddSettingButton(group, "Vibration", &PlayerData::isVibrationOn, UIEventType::OnVibrationButtonClicked,
                   "vibrate", "cellphone");
  // This button does both: it announces the click and opens the consent popup itself.
  Announcing(AddIconButton(group, "shield", kPurple), UIEventType::OnGDPRButtonClicked)
      .Sized(Vec2(124))
      .Named("Privacy")
      .OnClicked([] { Sdk().UIManager().OpenConsentManagementPopup(ConsentChangeReason::UserInitiated); });
}

void BuildGiftButton(SceneObject& object) {
  Button& button = Announcing(AddSideButton(object, "gift", kOrange), UIEventType::OnGiftButtonClicked);
  Image& badge = AddPanel(button, kRed, kRound).Outlined(kWhite, 6).Sized(Vec2(64)).At(kTopRight, {14, 14});
  badge.Named("Badge").Object().Add<Pulse>(0.15f);
  AddLabel(badge, "!", kHeadingText.WithSize(44).WithColor(kWhite)).Fill();
  // The component sits on the template's root and not on the badge, which it is given as the
  // container to show and hide.
  auto& notification = object.Add<UIButtonNotification>();
  notification.notificationIconContainer = badge.Object();
  // Showcase dispatches this event once the welcome gift can be taken.
  notification.showOnGameEvent = GameEventType::OnNewGift;
  notification.hideOnUIEvent = UIEventType::OnGiftButtonClicked;
}

void BuildRateButton(SceneObject& object) {
  object.Add<UIRateUsButton>();
  Announcing(AddSideButton(object, "star", kGreen), UIEventType::OnRateUsButtonClicked);
}

void BuildLinkButton(SceneObject& object) {
  auto& opener = object.Add<URLOpener>();
  AddSideButton(object, "web", kBlue).OnClicked([&opener] { opener.OpenURL("https://example.com/"); });
}

void BuildDeviceButton(SceneObject& object) {
  AddSideButton(object, "cellphone-android", kSlate).OnClicked([] { OpenDevicePreview(); });
}

Bitmap PaintMascot() {
  const Color skin = kYellow;
  Painter painter(Vec2(400));
  // Later shapes cover earlier ones. The mouth is a circle of radius 50 cut off above y 256, and
  // the tongue is what two circles share, the first of them 4 smaller than the mouth.
  painter.Glow(Ellipse({200, 376}, {130, 14}), kInk.WithAlpha(0.3f), 10)
      .Fill(RoundedBox({36, 40}, {364, 372}, 150), skin.Lighter(0.35f), skin.Mixed(kOrange, 0.5f))
      .Fill(Circle({200, 250}, 50) & RoundedBox({140, 256}, {260, 310}), kInk)
      .Fill(Circle({200, 250}, 46) & Circle({200, 312}, 32), kRed);
  for (const float side : {-1.f, 1.f}) {
    // The eyes are at x 138 and 262, with the cheeks 40 further out. The highlight is shifted by
    // +6 on both sides, as light from one direction would have it.
    const Vec2 eye(200 + side * 62, 200);
    painter.Glow(Ellipse(eye + Vec2(side * 40, 58), {26, 16}), kRed.WithAlpha(0.4f), 10)
        .Fill(Ellipse(eye, {21, 28}), kInk)
        .Fill(Circle(eye + Vec2(6, -10), 8), kWhite);
  }
  return painter.Picture();
}

// The mascot, in the hat that is in use.
void BuildPortrait(SceneObject& object) {
  RectOf(object).Sized({600, 640});
  UITemplates::AddBurst(object, 1150, kWhite.WithAlpha(0.45f)).At(kCenter, {0, -70});
  AddImage(object, "showcase/mascot", Vec2(420)).At(kBottom);
  Image& hat = AddImage(object, {}, Vec2(380)).At(kBottom, {0, 252}).Named("Hat");
  const auto wear = [&hat](InventoryData& inventory) {
    // Hidden first, so that with no active hat the mascot goes bareheaded. Should several be
    // active, the last one is shown.
    hat.Object().SetActive(false);
    for (const InventoryEntry& entry : inventory.GetCategoryItems(kHatCategory)) {
      if (!entry.active) continue;
      ShowItemIcon(hat, entry.itemID);
      hat.Object().SetActive(true);
    }
  };
  GameData<InventoryData>& inventory = Sdk().DataManager().GetInventory();
  // The listener handles later loads; the call after it dresses the mascot from the data at hand.
  inventory.SubscribeDataLoadedListener({&hat, wear});
  wear(inventory.Data());
}

Button& AddMenuTile(Parent grid, const std::string& title, Sprite picture, Color color) {
  Button& tile = AddTile(grid).Colored(color).Named(title);
  tile.face->Rounded(kCardRadius).Outlined(kWhite, 10).lip = 22;
  AddLabel(tile, title, kHudText.WithEdge(EdgeOf(color)).OneLine()).DockBottom(90, 36, 24);
  // The picture sinks by 16 when the tile is pressed, from 54 to 38, less than the face's lip of
  // 22.
  auto& dip = tile.Object().Add<UIButtonIconPosition>();
  dip.anchoredPositionNormal = {0, 54};
  dip.anchoredPositionPressed = {0, 38};
  dip.iconImage = AddIcon(tile, std::move(picture), 250, kWhite)
                      .Outlined(EdgeOf(color), 7)
                      .At(kCenter, dip.anchoredPositionNormal);
  dip.iconImage->framesPicture = false;
  return tile;
}

void BuildMenu(SceneObject& object) {
  Showcase& showcase = ShowcaseOf(object);
  RectOf(object).Width(880);
  object.Add<VerticalGrowingGrid>(2).Spaced(kGap);
  // The shop tile goes through the event bus, while the other tiles call the showcase directly.
  Announcing(AddMenuTile(object, "Shop", "goods/top-hat", kGreen), UIEventType::OnShopButtonClicked);
  AddMenuTile(object, "Daily Spin", kWheelPicture, kPurple).OnClicked({&showcase, &Showcase::OpenDailySpin});
  AddMenuTile(object, "Result", "goods/trophy", kBlue.Darker(0.25f))
      .OnClicked({&showcase, &Showcase::OpenResult});
  AddMenuTile(object, "Retry", "heart", kRed).OnClicked({&showcase, &Showcase::OpenRetry});
}

void BuildTapToPlay(SceneObject& object) {
  RectOf(object).Height(170);
  Button& hint = AddTextButton(object, "Tap to play", kTitleText)
                     .OnClicked({&ShowcaseOf(object), &Showcase::StartLevel});
  hint.Object().Add<UITapToPlayAnimation>();
  hint.Object().Add<Pulse>();
}

void BuildSeparator(SceneObject& object) {
  // The pivot moves to the centre, so that a separator straddles its position instead of starting
  // there.
  object.Add<Image>().Tinted(kPaper).Sized({10, 72}).At(kMiddleLeft).Frame().SetPivot(kCenter);
}

UILevelProgressSegmented& AddSegmentedBar(Parent column) {
  constexpr float kWidth = 820, kEndSize = 124;
  Rect& bar = AddNode(column, "Steps").Sized({kWidth, kEndSize});
  auto& segmented = bar.Object().Add<UILevelProgressSegmented>();
  // The layers lie on top of one another in the order of the calls: ground, next step, steps done.
  const auto addLayer = [&](Color color) -> Image& {
    return AddPanel(bar, color, 8).Height(72).FillWidth(8);
  };
  addLayer(kMist);
  segmented.nextProgressImage = addLayer(kGreen.Lighter(0.65f));
  segmented.progressImage = addLayer(kGreen);
  // The share of the bar that an end panel hides. The layers are inset by 8 at both ends, so this
  // is 116 of 804, about 0.144.
  segmented.padding = (kEndSize - 8) / (kWidth - 16);
  segmented.separatorTemplate = kSeparator;
  segmented.seperatorContainer = AddNode(bar, "Separators").FillWidth(kEndSize);
  AddIcon(AddPanel(bar, kGreen, 36).Sized(Vec2(kEndSize)).At(kMiddleLeft), "run", 88, kWhite);
  AddIcon(AddPanel(bar, kInk, 36).Sized(Vec2(kEndSize)).At(kMiddleRight), "flag-checkered", 88, kWhite);
  return segmented;
}

void BuildPracticeLevel(SceneObject& object) {
  Showcase& showcase = ShowcaseOf(object);
  RectOf(object).Width(kContentWidth - 40).FitHeight();
  object.Add<Image>().Tinted(kPaper).Rounded(kCardRadius).Shadowed(kCardShadow);
  object.Add<VerticalLayout>().Spaced(kMargin).Padded(64);
  AddLabel(object, "Reach the flag", kHeadingText);
  auto& bar = AddSegmentedBar(object);
  // With 2 steps taken, the strong colour is set to 2 and the pale one to 3, the step to come. The
  // bar is the listener's owner, as the lambda refers to it.
  showcase.Progressed.Add(&bar, [&bar](int steps) {
    bar.Setup(Showcase::kStepsPerLevel);
    bar.SetProgressFG(steps);
    bar.SetProgressBG(steps + 1);
  });
  AddButton(object, "Step", kGreen, "run").Sized({820, 180}).OnClicked({&showcase, &Showcase::TakeStep});
  LayoutGroup& row = AddRow(object, 20);
  AddButton(row, "Stumble", kRed, "heart-broken")
      .Sized(kSmallButtonSize)
      .OnClicked({&showcase, &Showcase::FailLevel});
  // Belongs to the level's object; the Skip button merely calls it.
  auto& skip = object.Add<UIIngameRewardedAdButton>();
  AddButton(row, "Skip", kOrange, "movie")
      .Sized(kSmallButtonSize)
      .OnClicked({&skip, &UIIngameRewardedAdButton::OnRewardedAdButtonClicked});
}

void BuildShowcase(SceneObject& object) {
  RectOf(object);
  object.Add<Canvas>();
  // Has to be on the root, since the parts below find it through ShowcaseOf while they are built.
  object.Add<Showcase>();
  AddBackground(object);
}

}  // namespace

void RegisterShowcaseTemplates() {
  RegisterPicture(kWheelPicture, PaintWheel);
  RegisterPicture("showcase/mascot", PaintMascot);
  // The names are the link to the places that instantiate them: kSeparator is also handed to the
  // segmented bar, and kShowcaseTemplate is what the scene asks for.
  const std::pair<const char*, void (*)(SceneObject&)> templates[] = {
      {kShowcaseTemplate, BuildShowcase},
      {kSeparator, BuildSeparator},
      {"showcase/Level Progress", BuildLevelProgress},
      {"showcase/Coin Counter", BuildCoinCounter},
      {"showcase/Connection", BuildConnectionIndicator},
      {"showcase/Settings", BuildSettings},
      {"showcase/Gift Button", BuildGiftButton},
      {"showcase/Rate Button", BuildRateButton},
      {"showcase/Link Button", BuildLinkButton},
      {"showcase/Device Button", BuildDeviceButton},
      {"showcase/Portrait", BuildPortrait},
      {"showcase/Menu", BuildMenu},
      {"showcase/Tap To Play", BuildTapToPlay},
      {"showcase/Practice Level", BuildPracticeLevel}};
  for (const auto& [name, build] : templates) Scene().RegisterTemplate(name, build);
}

}  // namespace kesto::example
