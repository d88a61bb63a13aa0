/*
 * Builds the shop's car and environment pages and keeps their look in step with the tab's state. A
 * page function makes the tab, the showcase and the grid, then adds one tile for each catalogue
 * entry, with its item button and its Tile. From then on control runs one way: the tab and its
 * buttons change outlines, locks and lists, while Tile and Showcase read these in their late
 * update and redraw. Neither of them changes the tab.
 */
#include "game/shop/look/tab_page.h"

#include <algorithm>
#include <functional>

#include <fmt/format.h>

#include "engine/animation/tween.h"
#include "game/cars/car_catalogue.h"
#include "game/scenery/environment_catalogue.h"
#include "game/shop/look/item_pictures.h"
#include "game/shop/look/store_parts.h"

namespace kesto::tow {
namespace {

using namespace ui;

constexpr float kTileHeight = 264, kTileGap = 28, kOutlineWidth = 11;
// Three tiles and the two gaps between them fill the content width; the environments below have
// two tiles and one gap.
constexpr Vec2 kCarTile{(kContentWidth - 2 * kTileGap) / 3, kTileHeight};
constexpr Vec2 kEnvironmentTile{(kContentWidth - kTileGap) / 2, kTileHeight};
constexpr Color kLockedFace = Color::Hex(0xB4C2DF), kOpenFace = Color::Hex(0xCDEBFF);
constexpr Color kLockedShade = Color::Hex(0x9CA6C8);

// Keeps a tile's badges and shading in line with the state of its item.
class Tile : public Widget {
 public:
  Ref<TabAbstract> tab;
  Ref<TabButtonAbstract> item;
  Ref<Image> picture, lock, tick;
  std::string name;

  // The outline colour is the signal that the scan is on this item. The scan colour must therefore
  // differ from the unlocked, spare and current outlines, or a resting tile would count as lit.
  bool IsLit() const { return item->OutlineColor() == tab->scanColor; }
  bool IsCurrent() const { return tab->currentButton == item; }

 private:
  // A scene's first picture is drawn before its first update.
  void OnStart() override { OnLateUpdate(); }

  void OnLateUpdate() override {
    // A locked item brightens while the scan is on it, though its lock badge stays.
    const bool dim = item->IsLock() && !IsLit();
    const Color face = IsLit() ? kYellow.Lighter(0.4f) : dim ? kLockedFace : kOpenFace;
    item->button->face->Shaded(face.Lighter(dim ? 0.25f : 0.8f), face);
    picture->color = dim ? kLockedShade : kWhite;
    lock->Object().SetActive(item->IsLock());
    tick->Object().SetActive(IsCurrent());
    // The exchange stores the new state and returns the old one, so a tween starts in the frame of
    // a change and is not restarted in the frames between.
    if (std::exchange(_wasLit, IsLit()) != IsLit()) TweenScale(Object(), Vec3(IsLit() ? 1.08f : 1), 0.15f);
  }

  bool _wasLit = false;
};

// Shows, large, the item that the scan lights or else the one in use, and celebrates an unlock.
class Showcase : public Behaviour {
 public:
  std::function<TexturePtr(int id)> pictureOf;
  std::vector<Ref<Tile>> tiles;
  Ref<Image> picture;
  Ref<Label> caption, tally;

 private:
  void OnStart() override { OnLateUpdate(); }

  // Needs a lit or a current tile, because the search result is used unchecked. The tab sets its
  // current button when it wakes, and that button must belong to one of these tiles.
  void OnLateUpdate() override {
    auto tile = std::ranges::find_if(tiles, &Tile::IsLit);
    if (tile == tiles.end()) tile = std::ranges::find_if(tiles, &Tile::IsCurrent);
    if (_shown != *tile) Show(**tile);

    const size_t owned = _shown->tab->unlockButtons.size();
    if (owned == _owned) return;
    // The count starts at 0, so the first filling of the list sets the tally without a
    // celebration; going from 2 to 3 later does celebrate. Choosing an item that is already owned
    // leaves the count alone, as the tab's lists take no duplicates.
    if (std::exchange(_owned, owned) > 0) Celebrate();
    tally->SetText(owned < tiles.size() ? fmt::format("{} of {} unlocked", owned, tiles.size())
                                        : "All unlocked!");
  }

  // Runs when the shown tile changes, and on the first update, when none is shown yet.
  void Show(Tile& tile) {
    _shown = tile;
    picture->sprite = pictureOf(tile.item->id);
    caption->SetText(tile.name);
    Pop(0.88f);
  }

  // The shown tile is the new item by now: the tab makes the winner current in the same step that
  // adds it to the unlocked list, and the update has already picked the tile.
  void Celebrate() {
    caption->SetText(fmt::format("<color=#FFCF33>New!</color> {}", _shown->name));
    Pop(0.6f);
    BurstStars(*this, 520);
    BurstStars(*_shown, 230);
  }

  void Pop(float from) {
    // Show and Celebrate can both pop in one frame. Without this, two tweens would drive the same
    // scale.
    KillTweens(picture->Object());
    TweenScale(picture->Object().SetLocalScale(Vec3(from)), Vec3(1), 0.35f).SetEase(Ease::OutBack);
  }

  Ref<Tile> _shown;
  size_t _owned = 0;
};

// Holds references into the scene, so it serves only while the page is being built.
struct Page {
  TabAbstract& tab;
  Showcase& showcase;
  LayoutGroup& grid;
};

template <class Tab>
Page AddPage(Parent parent, std::string name, Vec2 tileSize, int columns) {
  // The tab's OnWake uses its colours and picks a current button from its children. Both have to
  // be there before the page is first shown.
  SceneObject& page = AddNode(parent, std::move(name)).Hidden().Object();
  TabAbstract& tab = page.Add<Tab>();
  tab.scanColor = kYellow;
  tab.currentColor = kGreen;

  // The space left free at the bottom is 990 + 130 = 1120, for the card and the switches on its
  // edge.
  auto& showcase =
      AddNode(page, "Showcase").Fill({0, 0, 0, kShopCardHeight + kShopSwitchHeight}).Object().Add<Showcase>();
  showcase.picture = AddImage(showcase, {}, Vec2(0)).Fill({60, 60, -30, 50});
  showcase.caption = AddNamePlate(showcase, "", 50, 22);

  Image& card = AddCard(page, kMist).Sized({kContentWidth + 2 * kGap, kShopCardHeight}).At(kBottom);
  showcase.tally = AddLabel(card, "", kHeadingText.WithSize(42).WithColor(kMutedInk)).DockBottom(90, 4);
  return {tab, showcase, AddGrid(card, tileSize, columns, kTileGap).At(kTop, {0, -kMargin})};
}

template <class Item>
Tile& AddItem(const Page& page, const std::string& name, TexturePtr picture) {
  Button& button = AddTile(page.grid).Named(name);
  // Tile shades a locked item itself.
  button.showsDisabled = false;
  button.face->Outlined(kWhite, kOutlineWidth);

  auto& item = button.Object().Add<Item>();
  // The id is the number of buttons added before, so it must be read before this one joins the
  // list. The third item gets 2, which is also its place in the catalogue, and the pictures and
  // the stored keys go by that number.
  item.id = static_cast<int>(page.tab.allButtons.size());
  item.unlockColor = kBlue;
  item.button = button;
  page.tab.allButtons.emplace_back(item);

  auto& tile = button.Object().Add<Tile>();
  tile.tab = page.tab;
  tile.item = item;
  tile.name = name;
  tile.picture = AddImage(button, std::move(picture), Vec2(0));
  AddNamePlate(button, name, 33, 20);
  tile.lock = AddBadge(button, "lock", kInk.Lighter(0.15f));
  tile.tick = AddBadge(button, "check", kGreen);
  page.showcase.tiles.emplace_back(tile);
  return tile;
}

}  // namespace

TabAbstract& AddCarPage(Parent parent) {
  const Page page = AddPage<CarPanelController>(parent, "Car Page", kCarTile, 3);
  page.showcase.pictureOf = CarOnPodiumPicture;
  // The id counts along with the skins. It moves on once per item, inside the call that takes the
  // picture.
  for (int id = 0; const DataAssets::Car& skin : DataAssets::CarObject::Get().allSkins) {
    AddItem<CarsTabButton>(page, skin.name, CarTilePicture(id++)).picture->Fill({24, 24, 22, 62});
  }
  return page.tab;
}

TabAbstract& AddEnvironmentPage(Parent parent) {
  const Page page = AddPage<EnvPanelController>(parent, "Environment Page", kEnvironmentTile, 2);
  // The showcase passes just an id, so its picture size is fixed here.
  page.showcase.pictureOf = [](int id) { return EnvironmentPicture(id, {1000, 500}); };
  page.showcase.picture->Rounded(kCardRadius)
      .Outlined(kWhite, 12)
      .Shadowed(kCardShadow)
      .Fill({90, 90, 10, 56});
  for (int id = 0; const auto& environment : DataAssets::EnvironmentObject::Get().allEnvironment) {
    // The outline takes 11 from each side, so a tile 264 high gets a picture 242 high. The fill
    // below uses the same inset, and the picture needs no scaling.
    const TexturePtr picture = EnvironmentPicture(id++, kEnvironmentTile - 2 * kOutlineWidth);
    AddItem<EnvsTabButton>(page, environment.name, picture).picture->Rounded(34).Fill(kOutlineWidth);
  }
  return page.tab;
}

}  // namespace kesto::tow
