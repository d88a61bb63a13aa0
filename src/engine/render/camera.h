#pragma once

#include "engine/render/texture.h"
#include "engine/scene/scene_object.h"

namespace kesto {

struct View;

// Looks along its object's forward axis. Only drawing needs a GL context.
class Camera : public Behaviour {
 public:
  // The first live camera that has no target texture, or null. It is the one the screen shows.
  static Camera* Main();

  bool orthographic = false;
  float orthographicSize = 5;  // Half the height of the view, in world units.
  float fieldOfView = 60;      // Vertical.
  // A screen narrower than this width over height shows more above and below, not less at the sides.
  float narrowestAspect = 0;
  float nearClip = 0.3f, farClip = 1000;
  Color background = Color::Hex(0xBFE3F5);
  LayerMask layers = kAllLayers;

  // In pixels from the top left of the screen, or of the target texture.
  Vec2 WorldToScreen(Vec3 point) const;
  // Begins on the near plane.
  Ray ScreenToRay(Vec2 pixel) const;
  Mat4 ViewProjection() const;
  // What it sees now.
  View Look() const;

  // From now on the camera draws into the texture it returns, in the frames in which that is shown, and
  // the background is transparent until set otherwise. Keep its subject from the main camera by a layer
  // or by distance. The texture is no larger than the screen.
  TexturePtr RenderToTexture(int width, int height);

 private:
  void OnEnable() override;
  void OnDisable() override;
  Vec2 PixelSize() const;

  TexturePtr _target;
  // Of the last look, so that the next one gathers its items without growing the list as it goes.
  mutable size_t _itemsSeen = 0;
};

}  // namespace kesto
