/*
 * Builds the shop screen and the templates for its tabs, offer tiles and page dots, and paints the
 * tile and podium pictures. BuildShop works from back to front: background, podium with the
 * selected item, card with the offers, then title, currency counter and back button. It creates no
 * tabs, tiles or dots, but gives the panel empty containers and the names of the templates to fill
 * them with. Icons, prices and amounts likewise stay empty until the components set them.
 */
#include "economy/screens/shop/ui_shop_entries.h"
#include "economy/screens/shop/ui_shop_panel.h"
#include "economy/templates/looks.h"
#include "engine/scene/scene_graph.h"
#include "engine/ui/painter.h"

namespace kesto::UITemplates {
namespace {

using namespace ui;

constexpr char kTab[] = "ui/ShopTab", kTile[] = "ui/ShopTile", kDot[] = "ui/PageDot";
constexpr char kOpenTilePicture[] = "ui/tile", kLockedTilePicture[] = "ui/locked-tile",
               kPodiumPicture[] = "ui/podium";
constexpr float kTileSide = 320, kTileRadius = 48, kTileGap = 30;

Bitmap PaintTile(Color face) {
  const Shape body = RoundedBox(Vec2(0), Vec2(kTileSide), kTileRadius);
  return Painter(Vec2(kTileSide))
      .Fill(body, face.Darker(0.14f))
      .Fill(body & body.Moved({0, -12}), face.Lighter(0.55f), face)
      .Picture();
}

Bitmap PaintPodium() {
  // The side of a cylinder: a box from y down, closed by an ellipse at the lower end. With y = 70
  // and a height of 60 it ends at 130 + 62 = 192. The straight upper edge is covered by the
  // ellipse painted next.
  const auto drum = [](float y, Vec2 radii, float height) {
    return Ellipse({320, y + height}, radii) | RoundedBox({320 - radii.x, y}, {320 + radii.x, y + height});
  };
  return Painter({640, 220})
      .Glow(Ellipse({320, 146}, {290, 56}), kInk.WithAlpha(0.35f), 18)
      .Fill(drum(70, {270, 62}, 60), kYellow, kOrange.Darker(0.1f))
      .Fill(Ellipse({320, 70}, {270, 62}), kYellow.Lighter(0.45f))
      .Fill(Ellipse({320, 68}, {240, 50}), kWhite, kMist)
      .Glow(Ellipse({320, 66}, {130, 22}), kInk.WithAlpha(0.18f), 16)
      .Picture();
}

void BuildTab(SceneObject& object) {
  RectOf(object).Height(kControlHeight);
  auto& toggle = object.Add<Toggle>();
  Image& raised = AddPanel(object, kBlue, kControlRadius).Shaded(kBlue.Lighter(kGloss), kBlue);
  raised.lip = 10;
  // The first look is for the selected tab, the second for the others, in the same order as the
  // label colours: white on blue, muted ink on grey.
  toggle.SetLooks(&raised.Object(), &AddPanel(object, kMist, kControlRadius).Object());
  toggle.labelColors = {kWhite, kMutedInk};

  auto& tab = object.Add<UIShopTab>();
  // The tab and the toggle share one label, so the tab can write the text while the toggle colours
  // it.
  tab.tabTitle = toggle.label =
      AddLabel(object, "", kHeadingText.WithSize(56).OneLine()).Fill({18, 18, 0, 8});
  tab.tabIcon = AddImage(object, {}, Vec2(104)).At(kCenter, {0, 4});
  toggle.OnChanged({&tab, &UIShopTab::OnShopTabSelectionChanged});
}

Image& AddBadge(Parent tile, Sprite icon, Color color) {
  // The positive offsets push the badge 10 beyond the corner of the tile, up and to the right.
  Image& badge = AddPanel(tile, color, kRound).Outlined(kWhite, 6).Sized(Vec2(92)).At(kTopRight, {10, 10});
  AddIcon(badge, std::move(icon), 56, kWhite).Outlined(kWhite, 0.5f);
  return badge;
}

void BuildTile(SceneObject& object) {
  RectOf(object);
  auto& toggle = object.Add<Toggle>();
  toggle.showsDisabled = false;
  auto& tile = object.Add<UIShopOfferItem>();
  toggle.OnChanged({&tile, &UIShopOfferItem::OnToggleChanged});
  tile.unlockedSprite = kOpenTilePicture;
  tile.lockedSprite = kLockedTilePicture;

  // Later children cover earlier ones, so the order from here on matters. The tint darkens the
  // background and the icon but not the price, which is added after it.
  tile.background = AddImage(object, {}, {}).Fill();
  tile.itemIcon = AddImage(object, {}, Vec2(216)).At(kTop, {0, -20});
  tile.lockTint = AddPanel(object, kInk.WithAlpha(0.3f), kTileRadius);
  LayoutGroup& cost = AddRow(object, 10).DockBottom(64, 22);
  tile.costItemIcon = AddImage(cost, {}, Vec2(56));
  tile.costItemAmount = AddLabel(cost, "", kHudText.WithSize(50).OneLine()).FitWidth();
  // Covers the whole tile, with icon and price, for an offer that is not to be seen yet.
  tile.lockIconNoPreview = AddPanel(object, kSlate, kTileRadius);
  AddIcon(*tile.lockIconNoPreview, "lock", 140, kWhite);
  // The selection frame stands 6 outside the tile, and its corner radius is larger by the same 6,
  // so it runs parallel to the tile's corners. An unselected tile has no look of its own, hence
  // the null.
  toggle.SetLooks(&AddPanel(object, kTransparent, kTileRadius + 6).Outlined(kYellow, 14).Fill(-6).Object(),
                  nullptr);
  // Both badges take the same corner, so they are meant for states that exclude each other: locked
  // and in use.
  tile.lockIconPreview = AddBadge(object, "lock", kInk);
  tile.itemInUseImage = AddBadge(object, "check", kGreen);
}

void BuildDot(SceneObject& object) { object.Add<Image>().Rounded(kRound).Sized(Vec2(30)); }

void AddPreview(UIShopPanel& shop) {
  // The pivot at the bottom keeps the foot of the podium in place when it is scaled.
  Rect& podium = AddNode(shop, "Podium").Sized({700, 620}).SetPivot(kBottom);
  podium.Object().Add<CanvasGroup>();
  shop.itemPodium = podium;
  AddBurst(podium, 1100, kWhite.WithAlpha(0.4f)).At(kCenter, {0, 40});
  AddImage(podium, kPodiumPicture, {640, 220}).At(kBottom, {0, 10});
  // The item begins 110 above the bottom, while the middle of the podium's top is at 10 + 220 - 68
  // = 162. It overlaps the plate and, being added last, appears to stand on it.
  shop.selectedItemImage = AddImage(podium, {}, Vec2(470)).At(kBottom, {0, 110});
}

// A button with a picture and an amount to the right of its icon.
Button& AddAmountButton(Parent row, Sprite icon, std::string sign, Color color, Ref<Image>& picture,
                        Ref<Label>& amount) {
  // The button's own caption stays empty, since the row inside takes its place. The picture and
  // the amount go back through the Ref parameters, which AddActions binds to fields of the panel.
  Button& button = AddButton(row, "", color).Sized({495, 164});
  LayoutGroup& content = AddRow(button, 14).Fill({0, 0, 0, 16});
  AddIcon(content, std::move(icon), 88, kWhite).Outlined(EdgeOf(color), 4);
  const TextStyle style = kTitleText.WithSize(70).WithEdge(EdgeOf(color)).OneLine();
  // Sign and amount have a row of their own with a gap of 2, so "+50" reads as one word, and the
  // panel needs to write only the number.
  LayoutGroup& figure = AddRow(content, 2).FitWidth();
  AddLabel(figure, std::move(sign), style).FitWidth();
  amount = AddLabel(figure, "", style).FitWidth();
  picture = AddImage(content, {}, Vec2(84));
  return button;
}

void AddActions(UIShopPanel& shop, Parent column) {
  LayoutGroup& row = AddRow(column, kTileGap);
  // This button and the "Owned" plate have the same size and both start hidden; the panel shows
  // the one that applies. With the ad button beside it the row is 495 + 30 + 495 = 1020 wide, as
  // wide as the three tiles above.
  shop.purchaseButton =
      AddAmountButton(row, "cart", "", kGreen, shop.selectedItemCostIcon, shop.selectedItemCostText)
          .OnClicked({&shop, &UIShopPanel::OnPurchaseButtonClicked})
          .Named("Buy")
          .Hidden();
  shop.purchasedImage = AddPanel(row, kGreen.Lighter(0.8f), 48).Sized({495, 164}).Named("Owned").Hidden();
  LayoutGroup& owned = AddRow(*shop.purchasedImage, 14).Fill();
  AddIcon(owned, "check-circle", 84, kGreen.Darker(0.2f));
  AddLabel(owned, "Owned", kHeadingText.WithColor(kGreen.Darker(0.3f))).FitWidth();
  shop.rewardedAdButton =
      AddAmountButton(row, "movie", "+", kOrange, shop.rewardItemIcon, shop.rewardItemAmount)
          .OnClicked({&shop, &UIShopPanel::OnRewardedAdButtonClicked})
          .Named("Free Reward");
}

void AddBody(UIShopPanel& shop) {
  constexpr float kHeight = 1384;
  Rect& body = AddNode(shop, "Body").DockBottom(kHeight);
  shop.shopContentPanel = body;
  // The card extends below the body by its corner radius, which puts its lower rounded corners out
  // of sight.
  AddCard(body).Fill({0, 0, 0, -kCardRadius});
  LayoutGroup& column = AddColumn(body, 28).Width(kContentWidth).At(kTop, {0, -44});

  shop.tabHeaderContainer = AddRow(column, kTileGap).Object();
  // Tabs and tiles have separate groups, so choosing a tile does not deselect the tab.
  shop.tabHeaderContainer->Add<ToggleGroup>();
  // Three columns and a height of 2 * 320 + 30 = 670 give two full rows. The height is fixed, so
  // the pager below does not move when a page has fewer tiles.
  shop.offerContainer = AddGrid(column, Vec2(kTileSide), 3, kTileGap)
                            .Aligned(kTopLeft)
                            .Height(2 * kTileSide + kTileGap)
                            .Object();
  shop.offerContainer->Add<ToggleGroup>();

  LayoutGroup& pager = AddRow(column, 48);
  AddIconButton(pager, "chevron-left")
      .Sized(Vec2(96))
      .Named("Previous Page")
      .OnClicked({&shop, &UIShopPanel::OnPreviousPageClicked});
  // The width follows the number of dots, and the arrows stay next to them.
  shop.pageIndicatorContainer = AddRow(pager, 22).FitWidth().Object();
  AddIconButton(pager, "chevron-right")
      .Sized(Vec2(96))
      .Named("Next Page")
      .OnClicked({&shop, &UIShopPanel::OnNextPageClicked});
  AddActions(shop, column);
}

void BuildShop(SceneObject& object) {
  RectOf(object).Hidden();
  auto& shop = object.Add<UIShopPanel>();
  // Must agree with the grid in AddBody, which has room for 3 * 2 tiles.
  shop.itemPerPage = 6;
  shop.tabEntryTemplate = kTab;
  shop.offerItemTemplate = kTile;
  shop.pageIndicatorTemplate = kDot;

  AddBackground(object, kBlue, kSky.Lighter(0.3f));
  AddPreview(shop);
  // Added after the podium, so the card lies in front where the two meet.
  AddBody(shop);
  AddLabel(object, "Shop", kTitleText).At(kTop, {0, -44});
  AddCurrencyEntry(object).At(kTopRight, {-kMargin, -56});
  shop.backButtonTransform = AddBackButton(object).Frame();
}

}  // namespace

void RegisterShop() {
  // Open and locked tiles differ only in colour, so swapping the sprites leaves the outline
  // unchanged.
  RegisterPicture(kOpenTilePicture, [] { return PaintTile(kSky.Lighter(0.5f)); });
  RegisterPicture(kLockedTilePicture, [] { return PaintTile(kMist); });
  RegisterPicture(kPodiumPicture, PaintPodium);
  Scene().RegisterTemplate(kTab, BuildTab);
  Scene().RegisterTemplate(kTile, BuildTile);
  Scene().RegisterTemplate(kDot, BuildDot);
  Scene().RegisterTemplate(kShopPanel, BuildShop);
}

}  // namespace kesto::UITemplates
