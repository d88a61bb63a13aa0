/*
 * Builds the customization screen in code: it registers the templates of the cells, pages and car
 * models, then assembles the root, the turntable's stage and the canvas. The pages are not made
 * here; CustomizationManager has them instantiated from the page template as it wakes, so the
 * templates must be registered by then. The turntable is filmed by a camera of its own into a
 * texture that the canvas shows. A finished pick reaches it through the manager's Picked list.
 */
#include "game/customization/customization_screen.h"

#include <fmt/format.h>

#include "engine/render/camera.h"
#include "engine/render/sun.h"
#include "engine/scene/scene_graph.h"
#include "game/cars/car_catalogue.h"
#include "game/coins/coin_object.h"
#include "game/customization/customizable_panel.h"
#include "game/customization/customization_manager.h"
#include "game/customization/customization_spawner.h"
#include "game/customization/customization_ui_manager.h"
#include "game/framework/stored_index.h"
#include "game/panels/look/parts.h"
#include "game/scenery/environment_catalogue.h"
#include "game/shop/item_keys.h"
#include "game/shop/look/item_pictures.h"
#include "game/shop/look/store_parts.h"

namespace kesto::tow {
namespace {

using namespace ui;
using Cell = CustomizationPanelImageController;

constexpr const char *kPageTemplate = "customization/Page", *kCellTemplate = "customization/Cell";
constexpr float kCardHeight = 830, kTabsHeight = 160, kDotsHeight = 70;
// The footer, the dots and the card are stacked from the bottom up, so the tabs begin where the
// card ends.
constexpr float kTabsBottom = kStoreFooterHeight + kDotsHeight + kCardHeight;
// The turntable has a layer to itself, and stands where no other camera looks.
constexpr int kTurntableLayer = 12;
const Vec3 kTurntablePlace{0, -2000, 0};

int CarCount() { return static_cast<int>(DataAssets::CarObject::Get().allSkins.size()); }

std::string ModelTemplate(int carId) { return fmt::format("customization/Model {}", carId); }

// The layer is set object by object, hence the walk through all children. A part left on another
// layer would be missing from the picture, as the turntable's camera draws this layer only.
void MoveToTurntableLayer(SceneObject& object) {
  object.layer = kTurntableLayer;
  for (SceneObject* child : object.Children()) MoveToTurntableLayer(*child);
}

// Cancels in advance the pose that CustomizationSpawner gives a model: the inverse rotation undoes
// its tilt, and 1/200 undoes its scale of 200, so the car stands upright at its own size. The
// layer comes last, because parts added after that walk would not be moved.
void BuildModel(SceneObject& model, int carId) {
  SceneObject& upright = model.AddChild("Upright");
  upright.SetLocalRotation(glm::inverse(FromEuler(CustomizationSpawner::kModelEuler)));
  upright.SetLocalScale(Vec3(1 / CustomizationSpawner::kModelScale));
  AddStoreCar(upright, carId);
  MoveToTurntableLayer(model);
}

void BuildCell(SceneObject& object) {
  RectOf(object);
  auto& cell = object.Add<Cell>();
  cell.panelImage = AddPanel(object, kWhite, 44);
  cell.panelImage->lip = 12;
  cell.infoText = AddLabel(object, "?", kHeroText.WithColor(kYellow).WithEdge(EdgeOf(kPurple)));
  // The picture waits hidden until Reveal swaps it with the question mark.
  cell.identityImage = AddImage(object, {}, Vec2(0)).Fill(22).Hidden();
}

void BuildPage(SceneObject& page) {
  RectOf(page);
  Image& card = AddCard(page, kPurple.Darker(0.45f)).Sized({kContentWidth + 2 * kGap, kCardHeight});
  card.At(kBottom, {0, kStoreFooterHeight + kDotsHeight});
  SceneObject& grid = AddGrid(card, {320, 232}, 3, 30).Object();
  auto& controller = grid.Add<CustomizationPanelController>();
  // Cells are made in id order, one for each skin, so that a cell's place in the list equals its
  // ID. CustomizationManager finds the cell of an owned car by that place.
  for (int id = 0; id < CarCount(); ++id) {
    controller.cells.emplace_back(Scene().Instantiate(kCellTemplate, &grid).Get<Cell>())->ID = id;
  }

  LayoutGroup& footer = AddStoreFooter(page);
  const PriceButton buy = AddPriceButton(footer, "Pick a car", kGreen, "dice-5");
  const PriceButton video = AddPriceButton(footer, "Watch video", kOrange, "ad");
  auto& panel = page.Add<CustomizablePanel>();
  panel.panel = controller;
  panel.hint = AddLabel(footer, "Win them all, one pick at a time!", kHudText.WithSize(54)).Object();
  panel.buyRandomButton = buy.button.Hidden();
  panel.buyRandomText = buy.amount;
  panel.watchVideoButton = video.button.Hidden();
  panel.watchVideoText = video.amount;
}

// The player's car, turning on a podium.
class Turntable : public Behaviour {
 public:
  Ref<CustomizationSpawner> spawner;
  Ref<Label> caption;

  // Runs after the last flash. The new car was stored when the pick began, but the turntable
  // changes only now, so it does not give the result away.
  void OnPicked(Cell& cell) {
    Show(cell.ID);
    BurstStars(*this, 520);
    BurstStars(cell, 230);
  }

 private:
  // The car in use is read once, at the start; after that only a pick changes the model.
  void OnStart() override { Show(StoredIndex(kCarKeys.inUse, CarCount())); }

  // The id must be a valid place in allSkins, which is indexed unchecked, and model templates are
  // registered for those ids only.
  void Show(int carId) {
    spawner->SpawnObject(ModelTemplate(carId));
    caption->SetText(DataAssets::CarObject::Get().allSkins[carId].name);
  }
};

Turntable& AddTurntable(SceneObject& root, Parent view) {
  SceneObject& stage = root.AddChild("Stage", kTurntablePlace);
  stage.layer = kTurntableLayer;
  AddPodium(stage);
  // The light's yaw follows that of the view, 50 degrees to its side, so the shading on the car
  // stays the same if the view is turned.
  SceneObject& sun = stage.AddChild("Sun").SetLocalEuler({55, kPodiumViewEuler.y + 50, 0});
  sun.layer = kTurntableLayer;
  sun.Add<Sun>().shadowRadius = 6;

  SceneObject& eye = stage.AddChild("Camera").SetLocalEuler(kPodiumViewEuler);
  // The rotation is already set, since Forward depends on it. The camera stands 20 units back from
  // the focus, which puts the focus halfway to the far clip of 40; in an orthographic view this
  // distance does not change the size of the car.
  auto& camera = eye.SetLocalPosition(kPodiumFocus - eye.Forward() * 20.f).Add<Camera>();
  camera.orthographic = true;
  camera.orthographicSize = kPodiumViewSize;
  camera.farClip = 40;
  camera.layers = MaskOf(kTurntableLayer);

  AddRays(view, 1300, kWhite.WithAlpha(0.25f));
  AddImage(view, camera.RenderToTexture(kPodiumPictureWidth, kPodiumPictureHeight), Vec2(0))
      .Fill({60, 60, 0, 40});
  auto& turntable = view.object.Add<Turntable>();
  turntable.caption = AddNamePlate(view, "", 50, 10);
  turntable.spawner = stage.AddChild("Spawner").Add<CustomizationSpawner>();
  turntable.spawner->spawnPoint = stage;
  // The spawner turns in fixed steps, which would look jerky in frames drawn between two of them.
  turntable.spawner->Object().InterpolateBetweenSteps();
  return turntable;
}

// Makes one tab and one dot in each round, so that the same index means the same page in both
// lists, as ChangePanel expects.
void AddTabsAndDots(CustomizationUIManager& pages) {
  LayoutGroup& tabs = AddRow(pages).DockBottom(kTabsHeight, kTabsBottom);
  LayoutGroup& dots = AddRow(pages, 24).DockBottom(kDotsHeight, kStoreFooterHeight - 10);
  pages.buttonPanel = tabs.Object().Add<ButonPanel>();
  for (Ref<Button>& button : pages.buttonPanel->buttons) {
    button = AddTile(tabs).Sized({440, 108});
    button->face->Rounded(kRound).lip = 10;
    button->label = AddLabel(*button, "", kHeadingText.WithSize(52).OneLine()).Fill({kGap, kGap, 0, 10});

    // The dim socket stays visible, and only the bright dot inside it is switched with the page.
    Image& socket = AddPanel(dots, kWhite.WithAlpha(0.3f), kRound).Sized(Vec2(30)).Named("Dot");
    pages.dots.emplace_back(socket.Object().Add<DotController>())->dot =
        AddPanel(socket, kWhite, kRound).Object();
  }
}

}  // namespace

void RegisterCustomizationTemplates() {
  Scene().RegisterTemplate(kCellTemplate, BuildCell);
  Scene().RegisterTemplate(kPageTemplate, BuildPage);
  for (int id = 0; id < CarCount(); ++id) {
    // The id is captured by copy, because the builder is kept and runs after the loop variable is
    // gone.
    Scene().RegisterTemplate(ModelTemplate(id), [id](SceneObject& model) { BuildModel(model, id); });
  }
}

CustomizationManager& BuildCustomizationScreen() {
  SceneObject& root = Scene().Create("Customization");
  // Switched off before the manager is added, so that it does not wake until the fields below are
  // filled in.
  root.SetActive(false);
  auto& manager = root.Add<CustomizationManager>();
  manager.identity = kCellTemplate;
  // Pictures are added in id order, because the manager looks them up by a cell's ID.
  for (int id = 0; id < CarCount(); ++id) manager.carImages.emplace_back(CarTilePicture(id));
  for (size_t id = 0; id < DataAssets::EnvironmentObject::Get().allEnvironment.size(); ++id) {
    manager.envImages.emplace_back(EnvironmentPicture(id, {320, 220}));
  }

  // One order below the coin counter, which therefore stays visible over this screen.
  SceneObject& canvas = CreateCanvas("Canvas", kCoinCounterOrder - 1);
  canvas.SetParent(&root);
  AddBackground(canvas, kPurple.Lighter(0.3f), kPurple.Darker(0.15f));
  Rect& safe = AddSafeArea(canvas);
  // The turntable gets the height that is left between the header and the top of the tabs.
  Rect& view = AddNode(safe, "Turntable").Fill({0, 0, kStoreHeaderHeight, kTabsBottom + kTabsHeight});
  manager.Picked.Add(&AddTurntable(root, view), &Turntable::OnPicked);

  auto& pages = AddNode(safe, "Pages").Object().Add<CustomizationUIManager>();
  // The page template, the tabs and the dots must be in place before the manager wakes, as it then
  // creates the pages and selects the first, which uses all three.
  pages.panel = kPageTemplate;
  AddTabsAndDots(pages);
  AddStoreTitle(canvas, "Customize");
  pages.closeButton =
      AddIconButton(canvas, "close", kRed).At(kTopLeft, {kMargin, -kMargin}).Named("CloseCustomization");
  return manager;
}

}  // namespace kesto::tow
