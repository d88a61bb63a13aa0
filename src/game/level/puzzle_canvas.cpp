/*
 * Draws the load that a level asks for as a side view of its truck, and shows it on a card.
 * LoadPlan keeps a copy of the level and places everything from two measures, the x of a column's
 * rear edge and the y of the lower deck. Later shapes cover earlier ones, so Paint() goes from the
 * chassis through the slots and cab to the wheels. AddPuzzleCanvas() registers the painting under
 * a fixed name, sizes the card by the plan, and adds a caption in special levels.
 */
#include "game/level/puzzle_canvas.h"

#include <algorithm>

#include "engine/ui/builders.h"
#include "engine/ui/full_height.h"
#include "engine/ui/painter.h"
#include "game/art/palette.h"
#include "game/art/truck/livery.h"
#include "game/cars/car_catalogue.h"
#include "game/scenery/effects.h"

namespace kesto::tow {
namespace {

using namespace ui;

// In canvas units, from the picture's top left. The truck faces right, as it does in the scene.
constexpr float kColumnWidth = 176, kBridgeWidth = 84, kCabWidth = 150;
// y grows downwards, so the upper deck's y is the smaller one. The dark wheels reach 35 + 25 = 60
// below the lower deck, just inside kUnderside.
constexpr float kDeckSpacing = 108, kTopMargin = 4, kUnderside = 62, kFloorWidth = 13;
constexpr float kCardTop = 250;
constexpr Vec2 kCardPadding{36, 21};

constexpr Color kFrame = kInk, kRampColor = art::kSignalYellow, kElevatorColor = art::kElevatorPaint;

// The side view of a level's truck with its targets.
class LoadPlan {
 public:
  // The lower deck lies at y = 220 under an upper deck and at 139 without one, which still leaves
  // room for the cab, whose outline reaches 104 above the deck before it is grown.
  explicit LoadPlan(LevelData level)
      : _level(std::move(level)), _lowerDeck(kTopMargin + kDeckSpacing * (HasTwoDecks() ? 2 : 1.25f)) {}

  // With three columns and two decks, Front() is 84 + 3 * 176 = 612 and the picture is 768 by 282.
  Vec2 Size() const { return {Front() + kCabWidth + 6, _lowerDeck + kUnderside}; }

  Bitmap Paint() const {
    Painter painter(Size());
    PaintChassis(painter);
    for (const SlotData& slot : _level.Slots()) PaintSlot(painter, slot);
    PaintCab(painter);
    // Two wheels under the first column, one near the front of the last and one under the cab:
    // 146, 206, 566 and 704 for three columns. The paper disc behind each sets it off from the
    // chassis.
    for (const float x : {kBridgeWidth + 62, kBridgeWidth + 122, Front() - 46, Front() + 92}) {
      const Vec2 hub{x, _lowerDeck + 35};
      painter.Fill(Circle(hub, 29), kPaper).Fill(Circle(hub, 25), kFrame).Fill(Circle(hub, 11), kMist);
    }
    return painter.Picture();
  }

 private:
  bool HasTwoDecks() const { return !_level.upper.empty(); }
  // Holds from column 1 on: 84, then 260. Column 0 would give a negative x, so PaintSlot() deals
  // with the bridge before it asks for this.
  float Rear(int column) const { return kBridgeWidth + (column - 1) * kColumnWidth; }
  float Front() const { return Rear(_level.Columns() + 1); }
  float FloorOf(Deck deck) const { return deck == Deck::Lower ? _lowerDeck : _lowerDeck - kDeckSpacing; }

  void PaintChassis(Painter& painter) const {
    painter.Fill(RoundedBox({kBridgeWidth, _lowerDeck + 18}, {Front() + 20, _lowerDeck + 32}, 6), kSlate);
    // An elevator that starts below needs posts too, since its upper slot is None in the data.
    const auto hasUpper = [&](int column) {
      return _level.KindAt(Deck::Upper, column) != SlotKind::None ||
             _level.KindAt(Deck::Lower, column) == SlotKind::Elevator;
    };
    // Each pass is a boundary between two columns, and a post stands where either side has an
    // upper floor. The last boundary looks at a column past the truck, for which KindAt() gives
    // None.
    for (int column = 1; column <= _level.Columns() + 1; ++column) {
      if (!hasUpper(column) && !hasUpper(column - 1)) continue;
      painter.Fill(Line({Rear(column), FloorOf(Deck::Upper) + 6}, {Rear(column), _lowerDeck + 20}, 7),
                   kSlate);
    }
  }

  // Points are relative to the lower deck, 14 ahead of the last column. The headlight ends at 14 +
  // 136 = 150, which is kCabWidth, so a longer cab needs a wider picture.
  void PaintCab(Painter& painter) const {
    const Vec2 at{Front() + 14, _lowerDeck};
    const Shape body = Polygon({{12, -104}, {84, -104}, {122, -40}, {122, 22}, {12, 22}}).Grown(12);
    const Shape window = Polygon({{48, -92}, {80, -92}, {106, -48}, {48, -48}}).Grown(6);
    painter.Fill(body.Moved(at), art::kTruckPaint.Lighter(0.15f), art::kTruckPaint)
        .Fill(window.Moved(at), kSky.Lighter(0.6f));
    painter.Fill(RoundedBox({122, -14}, {136, 4}, 5).Moved(at), kYellow);
  }

  void PaintSlot(Painter& painter, const SlotData& slot) const {
    // The line is drawn around its middle, so half the floor's width is added to bring its top
    // edge to `floor`, where the cars stand.
    const float floor = FloorOf(slot.deck), y = floor + kFloorWidth / 2;
    if (slot.kind == SlotKind::Bridge) {
      painter.Fill(Line({10, y + 44}, {kBridgeWidth, y}, kFloorWidth), kFrame);
      return;
    }
    const Vec2 middle{Rear(slot.column) + kColumnWidth / 2, floor};
    const Vec2 from{Rear(slot.column) + 8, y}, to{Rear(slot.column + 1) - 8, y};
    // A moving floor stops 8 short of each end of its column, which sets it apart. The fixed
    // floors take those 8 back and so join up with their neighbours.
    if (slot.Moves()) {
      painter.Fill(Line(from, to, kFloorWidth + 2),
                   slot.kind == SlotKind::Ramp ? kRampColor : kElevatorColor);
    } else {
      painter.Fill(Line(from - Vec2(8, 0), to + Vec2(8, 0), kFloorWidth), kFrame);
    }
    // The circle marks the hinge, which is at the ramp's front edge.
    if (slot.kind == SlotKind::Ramp) painter.Fill(Circle(to, 12), kFrame).Fill(Circle(to, 5), kRampColor);
    if (slot.kind == SlotKind::Elevator) PaintShaft(painter, slot, middle.x);
    if (slot.wreck || slot.HasTarget()) PaintCar(painter, slot, middle);
  }

  // A double arrow on the deck that the elevator goes to.
  void PaintShaft(Painter& painter, const SlotData& slot, float x) const {
    const Vec2 middle{x, FloorOf(slot.deck == Deck::Lower ? Deck::Upper : Deck::Lower) - 30};
    const Shape up = Polygon({{0, -28}, {20, -8}, {-20, -8}}).Grown(3);
    painter.Fill((up | up.Turned(180, Vec2(0))).Moved(middle), kElevatorColor.Lighter(0.45f));
  }

  // The order matters: a wreck has no target and Any is not a colour, so ColorIndexOf() would give
  // -1 for both, and that must not reach the arrays below.
  static Color PaintOf(const SlotData& slot, bool special) {
    const auto& cars = DataAssets::CarObject::Get();
    if (slot.wreck) return cars.crashPaint;
    if (slot.target == kAnyColor) return kMist;
    const int index = ColorIndexOf(slot.target);
    return special ? cars.specialCars[index].normalMaterial.front().color : cars.paints[index];
  }

  // `onFloor` is the middle of the car's underside, with the car at negative y above it. The
  // wheels, of radius 15 at -15, just touch the floor. The grown, darker body goes first and
  // remains visible as an outline.
  void PaintCar(Painter& painter, const SlotData& slot, Vec2 onFloor) const {
    const Color paint = PaintOf(slot, _level.special);
    const Shape body = RoundedBox({-72, -52}, {72, -12}, 16) |
                       Polygon({{-48, -48}, {-34, -74}, {16, -74}, {38, -48}}).Grown(8);
    const Shape glass =
        Polygon({{-40, -54}, {-31, -70}, {14, -70}, {28, -54}}).Grown(3) - RoundedBox({-10, -80}, {-4, -40});
    painter.Fill(body.Grown(3).Moved(onFloor), paint.Darker(0.35f));
    painter.Fill(body.Moved(onFloor), paint.Lighter(0.1f), paint)
        .Fill(glass.Moved(onFloor), kWhite.WithAlpha(0.85f));
    for (const float x : {-42.f, 42.f}) {
      painter.Fill(Circle(onFloor + Vec2(x, -15), 15), kFrame).Fill(Circle(onFloor + Vec2(x, -15), 6), kMist);
    }

    const Vec2 door = onFloor + Vec2(0, -32);
    // The mark on the door tells the cases apart: a cross for a wreck, a star in a special level,
    // a disc of all paints for any colour, and nothing for a plain colour.
    if (slot.wreck) {
      const Shape stroke = Line({-12, -12}, {12, 12}, 8);
      painter.Fill((stroke | stroke.Turned(90, Vec2(0))).Moved(door), kWhite);
    } else if (_level.special) {
      painter.Fill(Star(door, 18, 8), kWhite);
    } else if (slot.target == kAnyColor) {
      const auto& paints = DataAssets::CarObject::Get().paints;
      // A quarter for each paint, the fourth from 270 to 360 degrees, so the disc is full with
      // four paints.
      for (int i = 0; i < std::ssize(paints); ++i)
        painter.Fill(Wedge(door, 17, i * 90, i * 90 + 90), paints[i]);
    }
  }

  // Must stay ahead of _lowerDeck: members are initialised in this order, and HasTwoDecks()
  // already reads the level.
  LevelData _level;
  float _lowerDeck;
};

}  // namespace

void AddPuzzleCanvas(SceneObject& parent, const LevelData& level) {
  SceneObject& canvas = parent.AddChild("PuzzleCanvas");
  canvas.SetTag("PuzzleCanvas");
  // Under every panel.
  canvas.Add<Canvas>(-1);
  canvas.Add<FullHeight>();

  const LoadPlan plan(level);
  // One name for every level, so that each plan releases the last.
  const std::string picture = "load plan";
  // The plan is captured by copy, so painting does not depend on this function's locals.
  RegisterPicture(picture, [plan] { return plan.Paint(); });
  const float captionHeight = level.special ? 52 : 0;
  Image& card = AddCard(canvas).Decorative();
  // The card adds the padding on both sides, so a 768 by 282 plan gets 840 by 324, and 376 of
  // height with the caption.
  card.At(kTop, {0, -kCardTop}).Sized(plan.Size() + kCardPadding * 2.f + Vec2(0, captionHeight));
  AddImage(card, picture, plan.Size()).At(kTop, {0, -kCardPadding.y}).Named("Load Plan");

  if (!level.special) return;
  Label& caption = AddLabel(card, "Load every car. Gold goes here!", kHeadingText.WithSize(38).OneLine());
  caption.At(kBottom, {0, kCardPadding.y});
  canvas.Add<SpecialLevelCanvas>().moveCountText = caption;
}

}  // namespace kesto::tow
