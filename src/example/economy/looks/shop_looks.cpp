/*
 * Builds the shop screen: a showcase for the selected item, a card with one tab and page per
 * rarity, and a row of offers at the bottom. The KestoShopScreen is added first, and the helpers
 * fill in its fields as they build. Tiles are not made here: each page is given functions that
 * create a grid, a page tick or a tile on demand. One of these keeps a reference to the skin,
 * which must therefore outlive the shop.
 */
#include "engine/base/enum_names.h"
#include "example/economy/looks/pictures.h"
#include "example/economy/looks/templates.h"
#include "example/economy/screens/kesto_shop_screen.h"
#include "example/economy/widgets/kesto_currency_ui.h"

namespace kesto::example {
namespace {

using namespace ui;

// From the bottom of the safe area up: the buttons, the shelves, and the showcase in what is left.
constexpr float kOffersHeight = 310, kShelvesHeight = 940, kHeaderHeight = 190, kShelvesWidth = 1060;

// The tile starts out looking locked: the picture, the selection frame and the check mark are
// hidden, and only the lock panel shows. The parts are added from back to front, so the frame and
// the check mark lie over the picture.
KestoShopItem& AddShopItem(SceneObject& grid, const Skin& skin, Color color) {
  Button& tile = AddTile(grid);
  tile.face->Shaded(color.Mixed(skin.card, 0.75f), color.Mixed(skin.card, 0.3f))
      .Rounded(skin.radius)
      .Shadowed({});
  auto& item = tile.Object().Add<KestoShopItem>();
  item.ItemImage = AddImage(tile, {}, Vec2(0)).Fill(26).Hidden();
  item.lockedImage = AddPanel(tile, skin.well, skin.radius).Outlined(color.WithAlpha(0.3f), 4);
  AddIcon(*item.lockedImage, "lock", 120, color.WithAlpha(0.6f));
  item.selectedImage = AddPanel(tile, skin.trim.WithAlpha(0.08f), skin.radius)
                           .Outlined(skin.trim, skin.framed ? 8 : 14)
                           .Hidden();
  item.usedImage = AddPanel(tile, skin.buyButton, kRound)
                       .Outlined(skin.title.color, 6)
                       .Sized(Vec2(80))
                       .At(kBottomRight, {-18, 18})
                       .Hidden();
  AddIcon(*item.usedImage, "check", 54, kWhite).Outlined(kWhite, 1.5f);
  return item;
}

ItemCategoryPage& AddCategoryPage(Parent shelves, const Skin& skin, ItemRarity rarity) {
  const Color color = skin.rarity[rarity];
  // Hidden until its tab is switched on; see AddShelves. The top 190 of the card stay free for the
  // tabs.
  Rect& area = AddNode(shelves, std::string(EnumName(rarity)) + " Page").Fill({8, 8, 190, 24}).Hidden();
  auto& page = area.Object().Add<ItemCategoryPage>(rarity);
  // Stops 64 short of the page's bottom, which leaves the 56 high row of ticks a gap of 8.
  ScrollSnap& scrollSnap = AddScrollSnap(area).Fill({0, 0, 0, 64});
  LayoutGroup& ticks = AddRow(area, 8).DockBottom(56);
  page.scrollSnap = scrollSnap;
  // Each call adds another grid to the scroller. Three tiles of 304 with two gaps of 30 take 972
  // of the page's 1060 - 16 = 1044. The capture refers to the scroller itself, not to this
  // function's local name for it, so it holds after the return.
  page.addGrid = [&scrollSnap]() -> SceneObject& {
    return AddGrid(scrollSnap, Vec2(304), 3, 30).Aligned(kTop).Object();
  };
  // The tint is captured by value because `color` is a local that is gone by the time the page
  // calls this.
  page.addPageTick = [&ticks, tint = skin.framed ? skin.trim : color]() -> Toggle& {
    return AddPageTick(ticks, tint);
  };
  page.addShopItem = [&skin, color](SceneObject& grid) -> KestoShopItem& {
    return AddShopItem(grid, skin, color);
  };
  return page;
}

Toggle& AddRarityTab(Parent row, const Skin& skin, ItemRarity rarity) {
  Toggle& tab = AddTab(row, std::string(EnumName(rarity)), skin.rarity[rarity]);
  if (!skin.framed) return tab;
  // The plates are told apart by position, so this depends on the order in which AddTab creates
  // its images. Inactive ones are included because leaving out a switched-off plate would shift
  // the indices.
  const auto plates = tab.Object().GetAllInChildren<Image>(Search::IncludeInactive);
  plates[0]
      ->Shaded(skin.rarity[rarity], skin.rarity[rarity].Darker(0.4f))
      .Rounded(skin.radius)
      .Outlined(skin.trim, 4)
      .lip = 0;
  plates[1]->Tinted(skin.well).Rounded(skin.radius);
  tab.labelColors = {skin.text.color, skin.text.color.Darker(0.4f)};
  return tab;
}

void AddShelves(Parent area, const Skin& skin, KestoShopScreen& shop) {
  Image& shelves =
      AddCard(area, skin.card).Sized({kShelvesWidth, kShelvesHeight}).At(kBottom, {0, kOffersHeight});
  if (skin.framed) shelves.Rounded(skin.radius).Outlined(skin.trim, 4);
  LayoutGroup& tabs = AddRow(shelves, 20).DockTop(kControlHeight, 40, 44);
  for (const ItemRarity rarity : kRarities) {
    Toggle& tab = AddRarityTab(tabs, skin, rarity);
    ItemCategoryPage& page = AddCategoryPage(shelves, skin, rarity);
    // Ties the page's visibility to its tab. Pages are built hidden, so none shows until a tab
    // reports that it is on.
    tab.OnChanged({&page, [&page](bool on) { page.Object().SetActive(on); }});
    shop.itemCategories[rarity] = {tab, page, kChestPicture};
  }
}

void AddShowcase(Parent area, const Skin& skin, KestoShopScreen& shop) {
  // Takes what the other parts leave: 190 off the top for the header and 310 + 940 = 1250 off the
  // bottom for the offers and shelves.
  Rect& showcase = AddNode(area, "Showcase").Fill({0, 0, kHeaderHeight, kOffersHeight + kShelvesHeight});
  Image& halo = skin.AddHalo(showcase, 1150, skin.framed ? skin.trim : kWhite);
  halo.At(kCenter, {0, 50});

  // This camera draws only the preview layer, into a 400 x 400 texture. It has to exist before the
  // image below that shows the texture.
  Camera& camera = shop.Object().AddChild("Preview Camera").Add<Camera>();
  camera.orthographic = true;
  camera.orthographicSize = 3;
  camera.layers = MaskOf(ItemPreview::kLayer);
  shop.PreviewCamera = camera;
  const Padding aboveName(0, 0, 0, 100);
  // The flat picture and the rendered one occupy the same place, ending 100 above the bottom to
  // leave room for the name. The rendered one starts hidden.
  shop.preview.itemPreviewImage = AddImage(showcase, {}, Vec2(0)).Fill(aboveName);
  shop.preview.itemPreview3DRawImage =
      AddImage(showcase, camera.RenderToTexture(400, 400), Vec2(0)).Fill(aboveName).Hidden();

  // The invitation stays until the shop first reports a selected item, whose name then replaces
  // it.
  Label& name = AddLabel(showcase, "Unlock your first item!", skin.text).DockBottom(90, 16);
  shop.SelectedItemChanged.Add(&name,
                               [&name](const EconomicsItemData& item) { name.SetText(item.ItemName); });
}

void AddOffers(Parent area, const Skin& skin, KestoShopScreen& shop) {
  LayoutGroup& row = AddRow(area, 60).DockBottom(kOffersHeight, 10);
  const auto addOffer = [&](const char* caption) -> LayoutGroup& {
    LayoutGroup& column = AddColumn(row, 10).Width(480);
    AddLabel(column, caption, skin.text.WithSize(46));
    return column;
  };
  constexpr Vec2 kSize{480, 160};
  // Built without a caption; the shop writes the price into the button's label, kept in the next
  // line.
  shop.buyButton =
      skin.AddButton(addOffer("Unlock random"), "", skin.buyButton, "coin").Sized(kSize).Named("BuyButton");
  shop.buyButtonPriceText = shop.buyButton->label;
  Button& rewarded = skin.AddRewardedButton(addOffer("Free coins"), "coin").Sized(kSize);
  shop.rewardedButtonPriceText = rewarded.label;
  // This assignment replaces the whole list, so it must come before BuildShopScreen appends the
  // close button.
  shop.buttons = {shop.buyButton, rewarded};
}

}  // namespace

void BuildShopScreen(SceneObject& object, const Skin& skin) {
  auto& shop = object.Add<KestoShopScreen>();
  AddBackground(object, skin.groundTop, skin.groundBottom);
  Rect& area = AddSafeArea(object);
  AddShowcase(area, skin, shop);
  AddShelves(area, skin, shop);
  AddOffers(area, skin, shop);

  AddLabel(area, skin.framed ? "ARMOURY" : "Shop", skin.title.WithSize(skin.framed ? 68 : 96))
      .DockTop(124, kMargin);
  object.Add<KestoCurrencyUI>().CoinAmountText = skin.AddBalance(area);
  shop.closeButton = skin.AddButton(area, "", skin.framed ? skin.card : skin.bad, "arrow-left");
  shop.closeButton->Sized({170, 130}).At(kTopLeft, {kMargin, -kMargin}).Named("CloseShop");
  shop.buttons.push_back(shop.closeButton);
}

}  // namespace kesto::example
