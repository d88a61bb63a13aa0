/*
 * Paints the panels' pictures from simple shapes and registers each under a name. Shapes are
 * joined with |, cut with & and widened or shrunk with Grown. A later fill covers an earlier one,
 * so an outline is painted before the shape it surrounds. PaintFace paints the disc that the faces
 * share and then calls the function that adds the features of one of them.
 */
#include "game/panels/look/pictures.h"

#include "engine/ui/painter.h"
#include "engine/ui/theme.h"

namespace kesto::tow {
namespace {

using namespace ui;

// Every picture is painted on a square of 100 units.
constexpr Vec2 kSheet(100), kMiddle(50);
// The eyes lie 15 to either side of the middle, x = 50. y grows downwards.
constexpr Vec2 kLeftEye(35, 42), kRightEye(65, 42);
constexpr Color kFeature = Color::Hex(0x5B3412);

// `eye` is drawn around the origin: a point at {0, 4} lands at (35, 46) and (65, 46).
Shape BothEyes(const Shape& eye) { return eye.Moved(kLeftEye) | eye.Moved(kRightEye); }

void PaintOpenEye(Painter& face, Vec2 at) {
  face.Fill(Ellipse(at, {5.2f, 7.5f}), kFeature).Fill(Circle(at + Vec2(-1.5f, -3), 1.9f), kWhite);
}

void PaintLaugh(Painter& face) {
  // The box cuts the circle at y = 60 and leaves its lower half. Tongue and teeth are cut to the
  // mouth shrunk by 2, so that a dark rim stays around them.
  const Shape mouth = (Circle({50, 59}, 20) & RoundedBox({20, 60}, {80, 90})).Grown(2.5f);
  face.Fill(mouth, kFeature).Fill(mouth.Grown(-2) & Ellipse({50, 81}, {14, 10}), Color::Hex(0xFF6F7D));
  face.Fill(mouth.Grown(-2) & RoundedBox({20, 50}, {80, 65}), kWhite);
}

void PaintWorry(Painter& face) {
  // The eyes sit 4 lower than the winking face's open one, clear of the brows, whose inner ends
  // are raised to 29 against 35 at the outer ends.
  for (const Vec2 eye : {kLeftEye, kRightEye}) PaintOpenEye(face, eye + Vec2(0, 4));
  face.Fill(Line({25, 35}, {39, 29}, 3.6f) | Line({75, 35}, {61, 29}, 3.6f), kFeature);
}

void PaintDrop(Painter& face, Vec2 at) {
  // Only the pointed part is moved, since the circle is already placed at `at`.
  const Shape drop = Circle(at, 7) | Polygon({{-5.2f, -3}, {0, -14}, {5.2f, -3}}).Grown(0.8f).Moved(at);
  face.Fill(drop.Grown(1.4f), kWhite).Fill(drop, kSky, kBlue);
}

void PaintGrinning(Painter& face) {
  face.Fill(BothEyes(Arc({0, 4}, 8, -75, 75, 4.6f)), kFeature);
  PaintLaugh(face);
}

void PaintStarry(Painter& face) {
  face.Fill(BothEyes(Star({0, -1}, 11.5f, 5.6f).Grown(1.6f)), kRed.Lighter(0.15f), kRed.Darker(0.12f));
  PaintLaugh(face);
}

void PaintCool(Painter& face) {
  const Shape lens = (Ellipse({0, -3}, {11.5f, 13}) & RoundedBox({-20, -6}, {20, 20})).Grown(2);
  // The bar joins the lenses near their flat tops, which lie at 42 - 6 - 2 = 34.
  face.Fill(BothEyes(lens) | Line({12, 36.5f}, {88, 36.5f}, 4.5f), kInk.Lighter(0.12f), kInk.Darker(0.4f));
  face.Fill(BothEyes(Line({-6, 1}, {-2, -3}, 2.4f)), kWhite.WithAlpha(0.7f));
  // The smile spans 120 to 222 degrees, so it is centred on 171 and not on 180, which makes it
  // lopsided.
  face.Fill(Arc({51, 54}, 20, 120, 222, 4.6f), kFeature);
}

void PaintWinking(Painter& face) {
  PaintOpenEye(face, kLeftEye);
  face.Fill(Arc(kRightEye + Vec2(0, 6), 9, -58, 58, 4.6f), kFeature);
  PaintLaugh(face);
}

void PaintCrying(Painter& face) {
  PaintWorry(face);
  face.Fill(Arc({50, 84}, 16, -52, 52, 4.6f), kFeature);
  PaintDrop(face, {27, 68});
}

void PaintDizzy(Painter& face) {
  face.Fill(BothEyes(Line({-6, -6}, {6, 6}, 4.6f) | Line({-6, 6}, {6, -6}, 4.6f)), kFeature);
  face.Fill(Ellipse({50, 70}, {8.5f, 10}), kFeature);
}

void PaintWorried(Painter& face) {
  PaintWorry(face);
  face.Fill(Line({39, 73}, {61, 69}, 4.6f), kFeature);
  PaintDrop(face, {82, 30});
}

Bitmap PaintFace(void (*paintFeatures)(Painter&)) {
  Painter face(kSheet, 3.5f);
  // Each disc covers the middle of the one before. What stays visible is a white rim 3.5 wide, a
  // darker ring 2 wide and the face with a radius of 43.5.
  face.Fill(Circle(kMiddle, 49), kWhite).Fill(Circle(kMiddle, 45.5f), Color::Hex(0xE8930C));
  face.Fill(Circle(kMiddle, 43.5f), Color::Hex(0xFFE970), Color::Hex(0xFFB81F));
  face.Glow(Ellipse({21, 58}, {7, 5}) | Ellipse({79, 58}, {7, 5}), Color::Hex(0xFF7A45, 0.5f), 5);
  face.Fill(Arc(kMiddle, 37.5f, 308, 340, 3.6f), kWhite.WithAlpha(0.75f));
  paintFeatures(face);
  return face.Picture();
}

// A white glove that points to the upper left.
Bitmap PaintHand() {
  // The hand is laid out upright and then turned. Glove, creases and cuff need the same turn about
  // the same point to stay together.
  const auto tilted = [](const Shape& shape) { return shape.Turned(-24, kMiddle); };
  const Shape fingers = Line({42, 12}, {42, 52}, 13) | Line({53.5f, 39}, {53.5f, 55}, 12) |
                        Line({64, 42}, {64, 57}, 11.5f) | Line({73.5f, 47}, {73.5f, 60}, 10.5f);
  const Shape glove =
      tilted(fingers | RoundedBox({35.5f, 44}, {78.7f, 80}, 16) | Line({25, 52}, {43, 71}, 13));
  // Each crease runs between two neighbouring fingers: x = 48 is close to the middle between 42
  // and 53.5.
  const Shape creases =
      Line({48, 40}, {48, 49}, 1.8f) | Line({59, 42}, {59, 50}, 1.8f) | Line({69.2f, 46}, {69.2f, 52}, 1.8f);
  const Shape cuff = tilted(RoundedBox({40, 77}, {74, 87}, 4));
  return Painter(kSheet, 4)
      .Glow((glove | cuff).Moved({1, 3}), kInk.WithAlpha(0.4f), 5)
      .Fill(glove.Grown(2.2f), kInk)
      .Fill(glove, kWhite, kMist)
      .Fill(tilted(creases), kInk)
      .Fill(cuff.Grown(2.2f), kInk)
      .Fill(cuff, kSky, kBlue)
      .Picture();
}

Bitmap PaintStar() {
  const Shape star = Star({50, 53}, 41, 20).Grown(5);
  return Painter(kSheet, 2)
      .Fill(star.Grown(3), Color::Hex(0xD98410))
      .Fill(star, Color::Hex(0xFFEC7A), Color::Hex(0xFFB81F))
      .Fill(Line({41, 36}, {48, 21}, 4.5f), kWhite.WithAlpha(0.8f))
      .Picture();
}

Bitmap PaintRays() {
  constexpr float kRays = 12, kTurn = 2 * glm::pi<float>(), kEdge = 0.2f;
  // Half-way in at the middle of a ray's edge, and fading out towards the rim. The painter skips ahead by
  // the distance, so it must never claim more than there is, or the edges fray.
  const auto distance = [](Vec2 point) {
    const Vec2 out = point - kMiddle;
    // fract keeps the phase between 0 and 1 for the negative angles of atan2 too. Each ray fills
    // the phases from 0.25 to 0.75.
    const float radius = glm::length(out), phase = glm::fract(std::atan2(out.y, out.x) / kTurn * kRays);
    // Turns the phase into a length along the circle, negative inside a ray. On a ray's centre
    // line at radius 30 that is -0.25 * 2 * pi / 12 * 30, about -3.9.
    const float toEdge = (std::abs(phase - 0.5f) - 0.25f) * kTurn / kRays * radius;
    // The second term is 0 at radius 30 and reaches kEdge at radius 50, where the sheet's sides
    // are. As the larger term wins, it fades the inside of the rays outwards.
    return std::max(toEdge, (radius - 30) * kEdge / 20);
  };
  return Painter(kSheet, 8).Glow({distance, {Vec2(0), kSheet}}, kWhite, kEdge).Picture();
}

Bitmap PaintAd() {
  const Shape film = RoundedBox({7, 18}, {93, 82}, 16);
  // The backing joins the film with a copy 4 lower, so it shows 5 above the film and 9 below it,
  // like a raised button's edge.
  return Painter(kSheet, 1.5f)
      .Fill((film | film.Moved({0, 4})).Grown(5), EdgeOf(kOrange))
      .Fill(film, kWhite)
      .Fill(Polygon({{41, 36}, {65, 50}, {41, 64}}).Grown(4), kOrange.Darker(0.08f))
      .Picture();
}

}  // namespace

void RegisterPanelPictures() {
  const auto registerFaces = [](const std::vector<Sprite>& names,
                                const std::vector<void (*)(Painter&)>& features) {
    // Names and functions are paired by position, so both lists need the same order. A name
    // without a function makes at() throw.
    for (size_t i = 0; i < names.size(); ++i) {
      // The lambda holds a copy of the function pointer, so it still works after `features` is
      // gone.
      RegisterPicture(names[i].name, [paint = features.at(i)] { return PaintFace(paint); });
    }
  };
  registerFaces(kHappyFaces, {PaintGrinning, PaintStarry, PaintCool, PaintWinking});
  registerFaces(kSadFaces, {PaintCrying, PaintDizzy, PaintWorried});
  RegisterPicture("hand", PaintHand);
  RegisterPicture("gold star", PaintStar);
  RegisterPicture("rays", PaintRays);
  RegisterPicture("ad", PaintAd);
}

}  // namespace kesto::tow
