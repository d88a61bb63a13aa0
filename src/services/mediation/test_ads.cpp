/*
 * Builds the test ads from UI nodes, each on its own canvas in the colours of a product picked by
 * number. A full-screen ad gets its component first, because the showpiece, pitch and controls are
 * then laid under it and wire their buttons and references to that component. A banner is sized in
 * density-independent pixels, converted to canvas units, and filled as a strip or a box according
 * to its shape.
 */
#include "services/mediation/test_ads.h"

#include "engine/animation/tween.h"
#include "engine/scene/scene_graph.h"
#include "engine/ui/builders.h"

namespace kesto {
namespace {

using namespace ui;

// A banner lies over the game and under the consent popups; a full-screen ad lies over everything.
constexpr int kBannerOrder = 20000, kFullScreenOrder = 32000;
constexpr float kScreenDp = 360;
// Takes the reference width as 360 density-independent pixels, so a banner of that width spans the
// canvas from edge to edge.
constexpr float kUnitsPerDp = kReferenceResolution.x / kScreenDp;

struct Product {
  const char *name, *slogan, *icon;
  std::array<const char*, 3> ornaments;
  Color light, dark;
};

const Product& ProductOf(int number) {
  static constexpr Product kProducts[] = {
      {"Comet Courier",
       "Deliver to the stars!",
       "rocket",
       {"star", "earth", "flash"},
       Color::Hex(0x9A6BFF),
       Color::Hex(0x3A2A9C)},
      {"Reef Ramble",
       "Dive into the deep blue!",
       "fish",
       {"water", "anchor", "diamond"},
       Color::Hex(0x2FD6D0),
       Color::Hex(0x1261B8)},
      {"Crumb Castle",
       "Bake your way to the crown!",
       "cake-variant",
       {"heart", "cookie", "crown"},
       Color::Hex(0xFF9A76),
       Color::Hex(0xD6337A)},
  };
  // Numbers wrap around the three products, so 0, 3 and 6 all give the first. The size is
  // unsigned, which keeps the index inside the table whatever the number.
  return kProducts[number % std::size(kProducts)];
}

SceneObject& CreateAdCanvas(std::string name, int order) {
  SceneObject& canvas = CreateCanvas(std::move(name), order);
  canvas.KeepAcrossScenes();
  return canvas;
}

Image& AddAppIcon(Parent parent, const Product& product, float size) {
  // Each measure is a share of the size, so the icon keeps its look at any scale: a size of 200
  // gives a corner of 48, an outline of 7 and a symbol of 132.
  Image& tile = AddPanel(parent, product.light, size * 0.24f).Sized(Vec2(size)).Decorative();
  tile.Shaded(product.light.Lighter(0.2f), product.dark).Outlined(kWhite, size * 0.035f);
  AddIcon(tile, product.icon, size * 0.66f, kWhite).At(kCenter);
  return tile;
}

// The product's icon in rings of light, with ornaments floating around it.
void AddShowpiece(Parent parent, const Product& product) {
  Rect& stage = AddNode(parent, "Showpiece").At(kCenter, {0, 330}).Sized({1000, 1000});
  // The discs share a centre and overlap, so the faint white builds up inwards: one layer at the
  // rim, three within the smallest.
  for (const float diameter : {1040.f, 840.f, 650.f}) {
    AddPanel(stage, kWhite.WithAlpha(0.09f), kRound).At(kCenter).Sized(Vec2(diameter)).Decorative();
  }
  AddAppIcon(stage, product, 440).At(kCenter).Shadowed(kCardShadow);

  constexpr int kOrnaments = 6;
  for (int i = 0; i < kOrnaments; ++i) {
    // Six ornaments stand 60 degrees apart, at 20, 80, 140 and so on up to 320. Each of the
    // product's three symbols appears twice, on opposite sides, once large and yellow and once
    // small and white.
    const float angle = glm::radians(20 + 360.f * i / kOrnaments);
    const Vec2 place = Vec2(std::cos(angle), std::sin(angle)) * 430.f;
    Image& ornament = AddIcon(stage, product.ornaments[i % 3], i % 2 ? 110 : 150, i % 2 ? kWhite : kYellow);
    ornament.At(kCenter, place);
    // The durations run from 0.9 to 1.5 seconds, so the ornaments drift out of step. Unscaled time
    // keeps them floating while the game's time is slowed or stopped.
    TweenLocalMove(ornament.Object(), Vec3(place.x, place.y + 36, 0), 0.9f + 0.12f * i)
        .SetEase(Ease::InOutSine)
        .SetUnscaled()
        .PingPong();
  }
}

void AddPitch(Parent parent, const Product& product, FullScreenTestAd& ad) {
  LayoutGroup& pitch = AddColumn(parent, 24).At(kCenter, {0, -530}).Width(kContentWidth);
  AddLabel(pitch, product.name, kHeroText.WithSize(130).OneLine());
  AddLabel(pitch, product.slogan, kBodyText.WithSize(60).WithColor(kWhite));
  LayoutGroup& stars = AddRow(pitch, 4);
  for (int i = 0; i < 5; ++i) AddIcon(stars, "star", 92, kYellow);
  AddNode(pitch).Height(20);
  Button& install = AddButton(pitch, "Install", kGreen, "download");
  // A tap only raises the ad's event. The ad stays open, and what a click leads to is up to the
  // listeners.
  install.OnClicked({&ad, [&ad] { ad.Clicked.Raise(); }}).Object().Add<Pulse>();
}

void AddPlayerControls(Parent parent, FullScreenTestAd& ad) {
  Image& mark = AddPanel(parent, kYellow, kRound).At(kTopLeft, {kMargin, -kMargin - 14}).Sized({290, 96});
  AddLabel(mark, "Test Ad", kHeadingText.WithSize(54)).Fill();

  // The reference is kept on the ad because the script step that watches ads taps the button
  // through it.
  ad.closeButton = AddButton(parent, "Close", kSlate, "close")
                       .At(kTopRight, {-kMargin, -kMargin})
                       .Sized({340, 124})
                       .Named(FullScreenTestAd::kCloseButtonName)
                       .OnClicked({&ad, &FullScreenTestAd::Close})
                       .Object();

  Image& bar = AddPanel(parent, kInk.WithAlpha(0.55f)).DockBottom(190);
  ad.countdown = AddLabel(bar, "", kHeadingText.WithSize(56).WithColor(kWhite)).Fill();
  ad.progress = AddPanel(bar, kYellow).DockTop(16);
}

void FillBannerStrip(Parent banner, const Product& product, float height) {
  // Leaves 40 units of the height free and stops growing at 200: a height of 150 gives an icon of
  // 110, and from 240 upwards the icon stays at 200.
  const float icon = std::min(height - 40, 200.f);
  LayoutGroup& row = AddRow(banner, 28).Fill().Padded({24, 28, 0, 0});
  AddAppIcon(row, product, icon);
  LayoutGroup& texts = AddColumn(row, 0).Flex();
  AddLabel(texts, product.name, kHeadingText.WithSize(54).WithColor(kWhite).Aligned(kMiddleLeft).OneLine());
  AddLabel(texts, product.slogan,
           kCaptionText.WithColor(kWhite.WithAlpha(0.85f)).Aligned(kMiddleLeft).OneLine());
}

void FillBannerBox(Parent banner, const Product& product) {
  LayoutGroup& column = AddColumn(banner, 20).Fill();
  AddAppIcon(column, product, 340).Shadowed(kSoftShadow);
  AddLabel(column, product.name, kTitleText);
  AddLabel(column, product.slogan, kBodyText.WithColor(kWhite));
}

}  // namespace

FullScreenTestAd& ShowFullScreenTestAd(int number, bool rewarded, int seconds) {
  // Must come before the component is added. OnWake calls ShowState, so waking has to wait until
  // the countdown, progress bar and close button have been set.
  const DeferredWake wakeWhenBuilt;
  const Product& product = ProductOf(number);
  SceneObject& canvas = CreateAdCanvas(rewarded ? "TestRewardedAd" : "TestInterstitialAd", kFullScreenOrder);
  auto& ad = canvas.Add<FullScreenTestAd>(rewarded, seconds);
  Image& ground = AddBackground(canvas, product.light, product.dark);
  AddShowpiece(ground, product);
  AddPitch(ground, product, ad);
  AddPlayerControls(ground, ad);
  // Added last so that it lies above the Install and Close buttons and catches the presses meant
  // for them.
  ad.cover = AddBlocker(ground).Object();
  return ad;
}

Vec2 BannerSizeOf(MoPubBase::MaxAdSize size) {
  // Indexed by the value of MaxAdSize, so the rows must keep the order of that enum. The last four
  // take the full width of the screen.
  static constexpr Vec2 kSizes[] = {{300, 50},       {300, 250},      {320, 50},        {336, 280},
                                    {468, 60},       {728, 90},       {970, 90},        {970, 250},
                                    {kScreenDp, 50}, {kScreenDp, 90}, {kScreenDp, 250}, {kScreenDp, 280}};
  const Vec2 largest = kSizes[static_cast<size_t>(size)];
  // Only the width is capped: 728 by 90 becomes 360 by 90, while 300 by 250 stays as it is.
  return {std::min(largest.x, kScreenDp), largest.y};
}

SceneObject& ShowTestBanner(int number, MoPubBase::AdPosition position, MoPubBase::MaxAdSize size,
                            const Listener<>& onClicked) {
  // Indexed by the value of AdPosition, so the order must match that enum too.
  static constexpr Vec2 kAnchors[] = {kTopLeft, kTop, kTopRight, kCenter, kBottomLeft, kBottom, kBottomRight};
  const Product& product = ProductOf(number);
  const Vec2 units = BannerSizeOf(size) * kUnitsPerDp;

  SceneObject& canvas = CreateAdCanvas("TestBannerCanvas", kBannerOrder);
  // Density-independent pixels are a fixed share of the width, whatever the shape of the screen.
  canvas.Get<Canvas>()->matchWidthOrHeight = 0;
  Image& banner =
      AddPanel(canvas, product.light, 16).At(kAnchors[static_cast<size_t>(position)]).Sized(units);
  banner.Named(kTestBannerName).Shaded(product.light.Mixed(product.dark, 0.4f), product.dark);
  // The listener is captured by copy, since the banner outlives this call and the caller's
  // reference may not.
  banner.Object().Add<PointerArea>().Clicked.Add([onClicked](const PointerEvent&) { onClicked(); });

  // A banner taller than half its width gets the stacked layout: 300 by 250 is a box, 320 by 50 a
  // strip. The capped width counts, so 970 by 250 becomes 360 by 250 and is a box as well.
  if (units.y > units.x / 2) {
    FillBannerBox(banner, product);
  } else {
    FillBannerStrip(banner, product, units.y);
  }
  Image& mark = AddPanel(banner, kYellow, kRound).At(kTopRight, {-16, -14}).Sized({230, 52}).Decorative();
  AddLabel(mark, "Test Banner", kHeadingText.WithSize(32)).Fill();
  return canvas;
}

}  // namespace kesto
