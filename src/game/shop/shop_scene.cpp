/*
 * Assembles the shop scene: the economy and mode objects first, then the canvas with its pages,
 * buttons and overlays. Components are added before their references are filled in, and their
 * OnWake functions use those references, so the whole screen has to be wired before they wake.
 * ShopUIManager sits on the canvas because the tabs, switches and purchase buttons look for it
 * among their parents.
 */
#include "game/shop/shop_scene.h"

#include "engine/scene/scene_graph.h"
#include "engine/ui/full_height.h"
#include "engine/ui/painter.h"
#include "game/panels/look/panel_looks.h"
#include "game/panels/look/parts.h"
#include "game/panels/no_ads_panel.h"
#include "game/panels/tap_hold.h"
#include "game/scenery/dev_mod_controller.h"
#include "game/shop/look/store_parts.h"
#include "game/shop/look/tab_page.h"
#include "game/shop/purchase_button_controller.h"
#include "game/shop/shop_ui_manager.h"

namespace kesto::tow {
namespace {

using namespace ui;

constexpr Vec2 kSwitchSize{450, kShopSwitchHeight};

// Rounded at the top only, like the tab of a folder.
Sprite SwitchPicture(Color top, Color bottom) {
  Painter painter(kSwitchSize);
  // The box reaches 60 below the picture, which cuts its lower corners off. With a radius of 48
  // and a bottom at 190, they begin to curve at 142, past the picture's edge at 130.
  painter.Fill(RoundedBox(Vec2(1), kSwitchSize + Vec2(-1, 60), 48), top, bottom);
  return std::make_shared<Texture>(painter.Picture());
}

void AddTabs(ShopUIManager& shop, Rect& pages) {
  // The row is added before the pages, so their cards are drawn over it. It starts at 976, and the
  // card's top at 990 hides the lowest 14 of each switch.
  LayoutGroup& row = AddRow(pages, 34).DockBottom(kShopSwitchHeight, kShopCardHeight - 14);
  // The order sets the ids: cars are 0 and environments 1. The names in the loop below must keep
  // the same order, since a switch's id is used as an index into this list.
  shop.tabs = {AddCarPage(pages), AddEnvironmentPage(pages)};

  const Sprite selected = SwitchPicture(kYellow.Lighter(kGloss), kOrange);
  const Sprite unselected = SwitchPicture(kBlue.Darker(0.15f), kBlue.Darker(0.45f));
  for (const char* name : {"Cars", "Environments"}) {
    Image& face = AddImage(row, unselected, kSwitchSize).Named(std::string(name) + " Tab");
    // The selected switch grows by a tenth. From this origin it grows upwards, from 130 to 143,
    // and its foot stays on the card.
    face.Frame().origin = kBottom;
    face.Object().Add<Button>().face = face;
    AddLabel(face, name, kHudText.WithSize(54).OneLine()).Fill({kGap, kGap, 0, 12});

    auto& tabButton = face.Object().Add<TabButtons>();
    tabButton.id = static_cast<int>(shop.allTabButtons.size());
    tabButton.tabName = name;
    tabButton.selected = selected;
    tabButton.unselected = unselected;
    shop.allTabButtons.emplace_back(tabButton);
  }
}

// The amounts stay empty until the first tab is opened, which calls PurchaseButtonCheck.
void AddPurchaseButtons(Parent parent) {
  LayoutGroup& footer = AddStoreFooter(parent);
  const PriceButton buy = AddPriceButton(footer, "Unlock random", kGreen, "dice-5");
  const PriceButton ad = AddPriceButton(footer, "Free coins", kOrange, "ad");
  auto& controller = footer.Object().Add<PurchaseButtonController>();
  controller.buyButton = buy.button;
  controller.buyButtonValue = buy.amount;
  controller.rewarded = ad.button;
  controller.buyWithAdValue = ad.amount;
}

SceneObject& AddLoadingPanel(Parent parent) {
  Image& panel = AddBackground(parent).Named("Loading");
  AddLabel(panel, "Loading...", kTitleText);
  return panel.Object();
}

}  // namespace

void BuildShopScene(bool isCreativeBuild) {
  // The tabs look this up by type when they wake, and read their prices from it.
  Scene().Create("Economy").Add<EconomyManager>();
  // Here it only tells the mode: the shop has no camera to move.
  Scene().Create("Dev Mode").Add<DevModController>(isCreativeBuild).SetEnabled(false);

  SceneObject& canvas = CreateCanvas("Shop Screen");
  canvas.Add<FullHeight>();
  auto& shop = canvas.Add<ShopUIManager>();
  AddBackground(canvas);
  Rect& safe = AddSafeArea(canvas);
  Rect& pages = AddNode(safe, "Pages").Fill({0, 0, kStoreHeaderHeight, kStoreFooterHeight});
  // Covers the same area as the showcases, and comes before them so that the rays lie behind the
  // pictures.
  AddRays(AddNode(pages).Fill({0, 0, 0, kShopCardHeight + kShopSwitchHeight}), 1300, kWhite.WithAlpha(0.25f));
  AddTabs(shop, pages);
  AddPurchaseButtons(safe);
  shop.tabText = AddStoreTitle(canvas, "");
  shop.returnGame =
      AddIconButton(canvas, "arrow-left").At(kTopLeft, {kMargin, -kMargin}).Named("ReturnButton");

  // The overlays come last so that they cover the screen. While this one is active it also tells
  // the tab that a scan is running, so it has to start hidden.
  shop.ignorePanel = AddBlocker(canvas).Hidden().Object();
  shop.noAdsPanel = AddNoAdsPanel(canvas);
  shop.loadingPanel = AddLoadingPanel(canvas);
  AddTapHold();
}

}  // namespace kesto::tow
