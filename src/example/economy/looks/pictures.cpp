/*
 * Draws the add-on's pictures in code and registers the painting functions under the names the
 * looks use. The halos are computed pixel by pixel; the rest are shapes filled one over another by
 * a Painter, so the order of the fills decides what covers what. Coordinates are canvas units with
 * y growing downward.
 */
#include "example/economy/looks/pictures.h"

#include "engine/ui/painter.h"
#include "engine/ui/theme.h"

namespace kesto::example {
namespace {

using namespace ui;

constexpr Vec2 kEmblemSize{200, 130};
constexpr float kDetail = 3;
constexpr Color kGold = Color::Hex(0xF0D086), kOldGold = Color::Hex(0x9A7031), kIron = Color::Hex(0x14161B);

// White, fading from the middle to nothing at the rim.
Bitmap PaintHalo(int rays) {
  constexpr int kSize = 384;
  Bitmap bitmap(kSize, kSize, kTransparent);
  for (int y = 0; y < kSize; ++y) {
    for (int x = 0; x < kSize; ++x) {
      // Maps pixel centres to -1..1: x = 0 gives 0.5 / 192 - 1 = -0.997. The corners lie further
      // than 1 from the middle, where smoothstep is already 1 and the alpha therefore 0.
      const Vec2 at = (Vec2(x, y) + 0.5f) / (kSize / 2.f) - 1.f;
      // The cosine peaks `rays` times per turn. The factor 4 and the clamp turn it into wedges
      // with narrow soft edges: above 0.125 it is full, below -0.125 nothing. With 0 rays the
      // cosine is 1 everywhere, which leaves a plain round glow.
      const float ray = Clamp01(0.5f + 4 * std::cos(rays * std::atan2(at.y, at.x)));
      bitmap.Set(x, y, kWhite.WithAlpha(ray * (1 - glm::smoothstep(0.f, 1.f, glm::length(at)))));
    }
  }
  return bitmap;
}

void PaintStar(Painter& painter, Vec2 center, float radius, float tilt, Color top, Color bottom) {
  const Shape star = Star(center, radius * 0.82f, radius * 0.43f).Grown(radius * 0.12f).Turned(tilt, center);
  // Both backing shapes are 3 larger than the star; the darker one also sits 3 lower and shows
  // beneath it as a thick edge.
  painter.Fill(star.Grown(3).Moved({0, 3}), EdgeOf(bottom)).Fill(star.Grown(3), bottom.Darker(0.2f));
  // Subtracting the star moved down by 8 from a slightly smaller one leaves slivers along its
  // upper edges, which become the highlight.
  painter.Fill(star, top, bottom).Fill(star.Grown(-4) - star.Moved({2, 8}), kWhite.WithAlpha(0.55f));
}

Bitmap PaintStars() {
  Painter painter(kEmblemSize, kDetail);
  PaintStar(painter, {38, 84}, 35, -18, kYellow.Lighter(0.3f), kOrange);
  PaintStar(painter, {162, 84}, 35, 18, kYellow.Lighter(0.3f), kOrange);
  // Painted last so that the large star overlaps the two beside it.
  PaintStar(painter, {100, 60}, 52, 0, kYellow.Lighter(0.3f), kOrange);
  return painter.Picture();
}

Bitmap PaintSadStar() {
  Painter painter(kEmblemSize, kDetail);
  PaintStar(painter, {100, 68}, 64, 0, kMist, kSlate);
  painter.Fill(Ellipse({88, 64}, {4, 6}) | Ellipse({112, 64}, {4, 6}) | Arc({100, 92}, 13, -50, 50, 4), kInk);
  // A tear: the triangle's base, 3.5 to each side and 2 above the circle's centre, nearly meets
  // the rim there (sqrt(16 - 4) = 3.46), so the outline has no visible step.
  painter.Fill(Circle({119, 79}, 4) | Polygon({{115.5f, 77}, {119, 70}, {122.5f, 77}}), kSky);
  return painter.Picture();
}

void PaintSword(Painter& painter, float tilt) {
  // The sword is laid out upright around x = 100. Turning every part about the same point keeps
  // them together, and makes the crest's two swords cross there.
  const auto turned = [&](const Shape& shape) { return shape.Turned(tilt, {100, 64}); };
  const Shape blade = Polygon({{100, -22}, {106, -10}, {106, 118}, {94, 118}, {94, -10}});
  painter.Fill(turned(blade), Color::Hex(0xF2F5F9), Color::Hex(0x8A94A3));
  // Shades the half of the blade right of its centre line, which gives it a ridge.
  painter.Fill(turned(blade & RoundedBox({100, -30}, {110, 120})), kIron.WithAlpha(0.22f));
  painter.Fill(turned(Line({100, 120}, {100, 140}, 7)), Color::Hex(0x6A4328));
  painter.Fill(turned(Line({86, 119}, {114, 119}, 6) | Circle({100, 143}, 5.5f)), kGold, kOldGold);
}

Bitmap PaintCrest(bool broken) {
  Painter painter(kEmblemSize, kDetail);
  PaintSword(painter, -52);
  PaintSword(painter, 52);
  // The two circles cut the straight-sided plate to a point. On the centre line they end at 48 +
  // sqrt(88² - 48²) = 121.8, so the polygon's bottom edge at 130 never shows.
  Shape shield = Polygon({{62, 22}, {100, 8}, {138, 22}, {138, 130}, {62, 130}}) & Circle({52, 48}, 88) &
                 Circle({148, 48}, 88);
  const Shape crack =
      Polygon({{104, 0}, {92, 40}, {106, 62}, {93, 90}, {101, 130}, {99, 90}, {113, 61}, {99, 39}, {112, 0}});
  const Color field = Color::Hex(broken ? 0x565C68 : 0xA32C2C);
  painter.Glow(shield.Moved({0, 2}), kBlack.WithAlpha(0.6f), 6).Fill(shield, kGold, kOldGold);
  painter.Fill(shield.Grown(-5), field, field.Darker(0.5f));
  painter.Fill(shield.Grown(-5) & RoundedBox({0, 0}, {100, 130}), kWhite.WithAlpha(0.08f));
  // The crack's polygon runs past the shield at both ends; intersecting it with the shield trims
  // it to run from edge to edge.
  if (broken) return painter.Fill(crack & shield, kIron).Picture();
  return painter.Fill(Star({100, 60}, 23, 9.5f), kGold.Lighter(0.3f), kOldGold).Picture();
}

Bitmap PaintChest() {
  Painter painter({130, 130}, kDetail);
  const Shape chest = RoundedBox({20, 30}, {110, 90}, 24) | RoundedBox({20, 60}, {110, 104}, 6);
  const Color edge = Color::Hex(0x4A2A16);
  painter.Glow(Ellipse({65, 107}, {48, 6}), kBlack.WithAlpha(0.35f), 8).Fill(chest.Grown(3), edge);
  painter.Fill(chest, Color::Hex(0xD08A4A), Color::Hex(0x8A5028));
  for (const float y : {46.f, 84.f}) painter.Fill(Line({0, y}, {130, y}, 1.5f) & chest, edge.WithAlpha(0.4f));
  // The bands span the whole canvas and are cut by the chest's shape, so their ends follow its
  // rounded lid.
  const Shape bands =
      (Line({38, 0}, {38, 130}, 9) | Line({92, 0}, {92, 130}, 9) | Line({0, 64}, {130, 64}, 8)) & chest;
  painter.Fill(bands, kYellow.Lighter(0.3f), kOrange).Fill(Line({19, 64}, {111, 64}, 1.5f), edge);
  const Shape lock = RoundedBox({54, 54}, {76, 80}, 6);
  painter.Fill(lock.Grown(2), edge).Fill(lock, kYellow.Lighter(0.4f), kOrange);
  return painter.Fill(Circle({65, 64}, 4) | Line({65, 64}, {65, 73}, 3.5f), edge).Picture();
}

}  // namespace

void RegisterEconomicsPictures() {
  RegisterPicture(kRaysPicture, [] { return PaintHalo(12); });
  RegisterPicture(kGlowPicture, [] { return PaintHalo(0); });
  RegisterPicture(kStarsPicture, PaintStars);
  RegisterPicture(kSadStarPicture, PaintSadStar);
  RegisterPicture(kCrestPicture, [] { return PaintCrest(false); });
  RegisterPicture(kBrokenCrestPicture, [] { return PaintCrest(true); });
  RegisterPicture(kChestPicture, PaintChest);
}

}  // namespace kesto::example
