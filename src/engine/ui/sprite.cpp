/*
 * Keeps pictures by name in a map that belongs to the run, each as a paint function or a ready
 * texture. FindPicture turns a function into a texture on the first request and returns that same
 * texture from then on.
 */
#include "engine/ui/sprite.h"

#include <map>

#include "engine/runtime/container.h"
#include "engine/ui/painter.h"

namespace kesto::ui {
namespace {

Bitmap PaintCoin() {
  // Above the middle, to leave room for the rim, which is the face moved down by 6: it ends at 47
  // + 45 + 6 = 98 of 100 units.
  const Vec2 center(50, 47);
  const Shape face = Circle(center, 45), star = Star(center + Vec2(0, 1), 21, 10.5f).Grown(3);
  return Painter({100, 100}, 2)
      .Fill(face | face.Moved({0, 6}), Color::Hex(0xD07A08))
      .Fill(face, Color::Hex(0xFFE561), Color::Hex(0xFFBC1F))
      .Fill(Circle(center, 34), Color::Hex(0xE8930C))
      .Fill(Circle(center, 34) & Circle(center + Vec2(0, 3), 34), Color::Hex(0xFBAE17))
      .Fill(star.Moved({0, 3}), Color::Hex(0xDE860A))
      .Fill(star, Color::Hex(0xFFF4A8), Color::Hex(0xFFDC4D))
      .Fill(Arc(center, 39.5f, 295, 335, 4), kWhite.WithAlpha(0.85f))
      .Picture();
}

struct Pictures {
  struct Entry {
    std::function<Bitmap()> paint;
    TexturePtr texture;
  };
  std::map<std::string, Entry> byName{{"coin", {PaintCoin}}};
};

}  // namespace

void RegisterPicture(const std::string& name, std::function<Bitmap()> paint) {
  // Replaces an entry of the same name, its painted texture included, so the next lookup paints
  // anew.
  SystemOfRun<Pictures>().byName[name] = {std::move(paint), nullptr};
}

void RegisterPicture(const std::string& name, TexturePtr texture) {
  SystemOfRun<Pictures>().byName[name] = {nullptr, std::move(texture)};
}

TexturePtr FindPicture(const std::string& name) {
  auto& pictures = SystemOfRun<Pictures>().byName;
  const auto found = pictures.find(name);
  if (found == pictures.end()) return nullptr;
  auto& [paint, texture] = found->second;
  if (!texture && paint) texture = std::make_shared<Texture>(paint());
  return texture;
}

}  // namespace kesto::ui
