#pragma once

#include <functional>
#include <string>

#include "engine/render/texture.h"

namespace kesto::ui {

// What an image shows: a texture, or a name. A name is that of a registered picture or else of a glyph of
// the Material Design Icons font, version 1.6 ("play", "cart", "lock"), and is looked up only for drawing.
// The picture "coin" is always there.
struct Sprite {
  std::string name;
  TexturePtr texture;

  Sprite() = default;
  Sprite(const char* spriteName) : name(spriteName) {}
  Sprite(std::string spriteName) : name(std::move(spriteName)) {}
  Sprite(TexturePtr picture) : texture(std::move(picture)) {}

  explicit operator bool() const { return texture || !name.empty(); }
  bool operator==(const Sprite&) const = default;
};

// Names a picture for the rest of the run. `paint` is called once, when the picture is first drawn.
void RegisterPicture(const std::string& name, std::function<Bitmap()> paint);
void RegisterPicture(const std::string& name, TexturePtr texture);
// Null when no picture has that name.
TexturePtr FindPicture(const std::string& name);

}  // namespace kesto::ui
