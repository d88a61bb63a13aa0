#pragma once

#include <functional>
#include <string>

#include "engine/render/texture.h"
#include "engine/scene/scene_object.h"

namespace kesto {

struct StillOptions {
  // As large as it is shown, in UI units; a small screen gets fewer pixels.
  int width = 256, height = 256;
  // The orthographic camera's rotation; by default it sees the front, the right side and the top.
  Vec3 viewEuler{24, 222, 0};
  // Half the height of the view around `focus`. With 0 the whole model is fitted into the picture.
  float viewSize = 0;
  Vec3 focus{0};
  Color background = kTransparent;
};

// A picture of a model, for shop tiles and the like. `build` fills in an object that is gone again when
// the call returns. The picture is drawn when it is first shown, no larger than the screen. While it is
// held, a request for the same name and size shares it.
TexturePtr StillPicture(const std::string& name, const std::function<void(SceneObject&)>& build,
                        const StillOptions& options = {});
// The same of a registered template.
TexturePtr StillPicture(const std::string& templateName, const StillOptions& options = {});

}  // namespace kesto
