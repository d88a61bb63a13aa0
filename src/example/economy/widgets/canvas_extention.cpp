/*
 * Fits an image's rectangle to its picture's proportions by changing the size delta, which leaves
 * the anchors alone.
 */
#include "example/economy/widgets/canvas_extention.h"

#include <cmath>

namespace kesto::example::CanvasExtention {

Vec2 SizeToParent(ui::Image& image, float margin) {
  ui::Rect& rect = image.Frame();
  Vec2 size(0);
  if (const TexturePtr texture =
          image.sprite.texture ? image.sprite.texture : ui::FindPicture(image.sprite.name)) {
    Vec2 room = rect.Size() * (1 - margin);
    if (std::lround(image.Object().Euler().z) % 180 == 90) std::swap(room.x, room.y);
    const float aspect = static_cast<float>(texture->Width()) / texture->Height();
    // With room of 200 by 100 and a square picture, 1 * 100 is not above 200, so the height
    // decides: 100 by 100.
    size = aspect * room.y > room.x ? Vec2(room.x, room.x / aspect) : Vec2(aspect * room.y, room.y);
  }
  return rect.SetSizeDelta(rect.SizeDelta() + size - rect.Size()).Size();
}

}  // namespace kesto::example::CanvasExtention
