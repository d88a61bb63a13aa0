#pragma once

#include "engine/ui/image.h"
#include "example/economy/economics_data.h"

namespace kesto::example {

// The shop's showcase: a flat picture, or an object filmed by the controller's shop camera.
class ItemPreview {
 public:
  // The layer of the filmed object, and the only one that the shop camera needs to see.
  static constexpr int kLayer = 30;

  // Set by the template. `itemPreview3DRawImage` shows the camera's texture.
  Ref<ui::Image> itemPreviewImage, itemPreview3DRawImage;

  void Show(const EconomicsItemData& item);
  void ShowFlat(ui::Sprite sprite);
  void Remove3DObject();

 private:
  Ref<SceneObject> _3dPreviewObject;
};

}  // namespace kesto::example
