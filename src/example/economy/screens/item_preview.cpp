/*
 * Switches the showcase between a flat picture and an instantiated object. Both ways of showing
 * remove the previous object first, so that at most one exists at a time.
 */
#include "example/economy/screens/item_preview.h"

#include "engine/render/camera.h"
#include "engine/render/drawable.h"
#include "engine/scene/scene_graph.h"
#include "example/economy/game_economics_controller.h"

namespace kesto::example {

void ItemPreview::Show(const EconomicsItemData& item) {
  if (!item.Enable3DPreview) return ShowFlat(item.ItemSprite);
  itemPreviewImage->Object().SetActive(false);
  itemPreview3DRawImage->Object().SetActive(true);
  Remove3DObject();
  _3dPreviewObject = Scene().Instantiate(item.PreviewTemplate, &Economics().GameEconomicsCamera().Object());
  _3dPreviewObject->SetLocalPosition({0, 0, 50});
  for (Drawable* part : _3dPreviewObject->GetAllInChildren<Drawable>()) part->Object().layer = kLayer;
}

void ItemPreview::ShowFlat(ui::Sprite sprite) {
  Remove3DObject();
  itemPreview3DRawImage->Object().SetActive(false);
  itemPreviewImage->Object().SetActive(true);
  itemPreviewImage->sprite = std::move(sprite);
}

void ItemPreview::Remove3DObject() {
  // The member is emptied before the object is destroyed, so a second call finds null and does
  // nothing.
  if (const auto object = std::exchange(_3dPreviewObject, nullptr)) object->Destroy();
}

}  // namespace kesto::example
