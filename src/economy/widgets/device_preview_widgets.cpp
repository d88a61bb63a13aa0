/*
 * Applies a device's resolution to the edited canvas and hands the same specs on to the scene's
 * frame canvas, so that the two stay at one reference resolution.
 */
#include "economy/widgets/device_preview_widgets.h"

#include "economy/screens/screen_parts.h"
#include "economy/ui/global_ui_configurations.h"
#include "engine/scene/scene_graph.h"
#include "engine/ui/canvas.h"

namespace kesto {

void UIKestoEditableCanvas::ChangeDeviceType(const MobileDeviceSpecs& specs) {
  RequirePart<ui::Canvas>(Object()).referenceResolution = specs.resolution;
  if (auto* frame = Scene().Find<UIMobileDeviceFrameCanvas>()) frame->ChangeDeviceType(specs);
}

void UIMobileDeviceFrameCanvas::ChangeDeviceType(const MobileDeviceSpecs& specs) {
  RequirePart<ui::Canvas>(Object()).referenceResolution = specs.resolution;
  const TexturePtr picture = ui::FindPicture(specs.deviceFrame);
  frameImage->sprite = picture;
  // Without a picture the image shrinks to zero size, so no frame of an earlier device remains.
  frameImage->Sized(picture ? Vec2(picture->Width(), picture->Height()) : Vec2(0));
}

}  // namespace kesto
