/*
 * Holds the two skins as constants, and the builders that turn engine widgets into widgets of that
 * skin. Most builders make the plain version and then restyle it if the skin is `framed`. Skin::Of
 * returns references to the constants, which last for the whole run; the callback that AddButton
 * installs relies on this, since it keeps `this`.
 */
#include "example/economy/looks/skin.h"

#include "engine/animation/spin.h"
#include "example/economy/looks/pictures.h"
#include "example/economy/widgets/kesto_rewarded_button.h"

namespace kesto::example {
namespace {

using namespace ui;

// Designated initialisers must follow the order in which Skin declares its fields, here and in
// kRealistic. A field left out would silently take its default.
constexpr Skin kHyperCasual{
    .framed = false,
    .groundTop = Color::Hex(0x7B5CF0),
    .groundBottom = Color::Hex(0x2F7BE8),
    .card = kPaper,
    .well = kMist,
    .trim = kYellow,
    .good = kGreen,
    .bad = kRed,
    .adButton = kOrange,
    .buyButton = kGreen,
    .rarity = {{kBlue, kPurple, kOrange}},
    .radius = 48,
    .title = kHeroText,
    .text = kHudText,
    .passedTitle = "Level\nComplete!",
    .failedTitle = "Level\nFailed",
    .passedEmblem = kStarsPicture,
    .failedEmblem = kSadStarPicture,
};

constexpr Color kParchment = Color::Hex(0xEBDDBB);
constexpr TextStyle kEngraved{.size = 58, .color = kParchment, .shadow = 0.05f};

constexpr Skin kRealistic{
    .framed = true,
    .groundTop = Color::Hex(0x2B303B),
    .groundBottom = Color::Hex(0x0B0C10),
    .card = Color::Hex(0x272B34),
    .well = Color::Hex(0x15171D),
    .trim = Color::Hex(0xC9A35A),
    .good = Color::Hex(0xF0D086),
    .bad = Color::Hex(0xD9604F),
    .adButton = Color::Hex(0xA8742A),
    .buyButton = Color::Hex(0x46703F),
    .rarity = {{Color::Hex(0x5E6F82), Color::Hex(0x3760A6), Color::Hex(0x7A3E9C)}},
    .radius = 10,
    .title = kEngraved.WithSize(130).With(&TextStyle::heavy, true),
    .text = kEngraved,
    .passedTitle = "VICTORY",
    .failedTitle = "DEFEAT",
    .passedEmblem = kCrestPicture,
    .failedEmblem = kBrokenCrestPicture,
};

// A square turned by 45 degrees, making a diamond. The offset is zero at kCenter and points
// outward at a corner, so the stud sits over the plate's outline. It ignores the layout because
// AddStage's plate stacks its children in a column, where the studs would otherwise take up rows.
void AddStud(Parent parent, Vec2 anchor, Color color) {
  constexpr float kSize = 26;
  Image& stud = AddPanel(parent, color, 3).Decorative().Sized(Vec2(kSize)).IgnoreLayout();
  stud.At(anchor, (anchor - kCenter) * (kSize - 4)).Object().SetLocalEuler({0, 0, 45});
}

}  // namespace

// Any value other than Realistic gets the hyper-casual skin; unlike ScreenTemplates::Of, this does
// not throw.
const Skin& Skin::Of(GameEconomicsData::Style style) {
  return style == GameEconomicsData::Style::Realistic ? kRealistic : kHyperCasual;
}

LayoutGroup& Skin::AddStage(SceneObject& screen) const {
  AddBackdrop(screen).Shaded(groundTop.WithAlpha(0.94f), groundBottom.WithAlpha(0.94f));
  // Added for both skins, since it carries the layout and the entrance animation. Without a frame
  // it simply stays transparent.
  Image& plate = AddPanel(screen, kTransparent, radius).At(kCenter, {0, 30}).Width(kContentWidth - 40);
  plate.Object().Add<Entrance>();
  if (framed) {
    plate.Shaded(card, card.Darker(0.35f)).Outlined(trim, 5).Shadowed({kBlack.WithAlpha(0.6f), 20, 60});
    for (const Vec2 corner : {kTopLeft, kTopRight, kBottomLeft, kBottomRight}) AddStud(plate, corner, trim);
  }
  return plate.Object().Add<VerticalLayout>().Spaced(56).Padded({64, 72});
}

// `color` counts only in a framed skin; the other keeps the title's own colour.
void Skin::AddHeading(Parent column, std::string heading, Color color) const {
  AddLabel(column, std::move(heading), title.WithColor(framed ? color : title.color));
  if (framed) AddStud(AddPanel(column, trim).Sized({620, 4}), kCenter, trim);
}

Image& Skin::AddHalo(Parent parent, float size, Color color) const {
  // The glow is drawn at 0.7 of the requested size, so 1300 becomes 910. Only the rays spin, as
  // turning a round glow would show nothing.
  Image& halo = AddImage(parent, framed ? kGlowPicture : kRaysPicture, Vec2(framed ? 0.7f * size : size));
  if (!framed) halo.Object().Add<Spin>(Vec3(0, 0, -14));
  return halo.Tinted(color.WithAlpha(0.45f));
}

Label& Skin::AddBalance(Parent screen) const {
  auto& counter = AddCounter(screen, "coin", "").At(kTopRight, {-kMargin, -kMargin - 12});
  if (framed) {
    counter.Object().Get<Image>()->Tinted(well).Rounded(radius).Outlined(trim, 3);
    counter.part->SetStyle(text.OneLine());
  }
  // Returns the counter's text, not the counter, because callers keep it to write the amount.
  return *counter.part;
}

Button& Skin::AddButton(Parent parent, std::string label, Color color, Sprite icon) const {
  // The qualifier is needed: inside this class, the bare name would find this member instead of
  // the engine's function.
  Button& button = ui::AddButton(parent, std::move(label), color, std::move(icon));
  if (!framed) return button;
  button.label->SetStyle(title.OneLine());
  button.face->Shaded(color, color.Darker(0.4f));
  // Wraps the button's own fitting step, which the capture saves before the assignment overwrites
  // it. The stock step runs first, so the skin's corners and outline are applied last each time
  // the parts are fitted.
  button.fitParts = [this, fit = button.fitParts](Button& fitted, Vec2 size) {
    fit(fitted, size);
    fitted.face->Rounded(radius).Outlined(trim, 4);
  };
  return button;
}

// The label is left empty for the screen to fill in. The corner badge holds two icons in one
// place, a spinner and a video sign, and the toggle given to KestoRewardedButton switches between
// them.
Button& Skin::AddRewardedButton(Parent parent, Sprite icon) const {
  Button& button = AddButton(parent, "", adButton, std::move(icon)).Named("RewardedButton");
  Image& badge = AddPanel(button, framed ? well : kWhite, framed ? radius : kRound)
                     .Sized(Vec2(100))
                     .At(kTopLeft, {-24, 30});
  badge.Outlined(framed ? trim : EdgeOf(adButton), 4);
  const Color ink = framed ? trim : kInk;
  Image& spinner = AddIcon(badge, "autorenew", 68, ink);
  spinner.Object().Add<Spin>(Vec3(0, 0, -240));

  auto& widget = button.Object().Add<KestoRewardedButton>();
  widget.loadingToggle = badge.Object().Add<Toggle>();
  widget.loadingToggle->showsDisabled = false;
  widget.loadingToggle->SetLooks(&spinner.Object(), &AddIcon(badge, "video", 68, ink).Object());
  return button;
}

// Comes without a click handler; the result and retry builders each attach their screen's own.
Button& Skin::AddRejectButton(Parent parent) const { return AddTextButton(parent, "No thanks", text); }

}  // namespace kesto::example
