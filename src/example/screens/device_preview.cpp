/*
 * Builds a page whose canvas takes on one device's resolution after another, with a second canvas
 * for the frame above it. A component on the page holds the display and the caption; it shows the
 * first device when it starts and the next on a click.
 */
#include "example/screens/device_preview.h"

#include <fmt/format.h>

#include "core/host/sdk.h"
#include "economy/ui/global_ui_configurations.h"
#include "economy/widgets/device_preview_widgets.h"
#include "engine/scene/scene_graph.h"
#include "engine/ui/builders.h"

namespace kesto::example {
namespace {

using namespace ui;

class DevicePreview final : public Behaviour {
 public:
  Ref<Image> display;
  Ref<Label> caption;

  void ShowNextDevice() {
    const std::vector<MobileDeviceType> devices = EnumValues<MobileDeviceType>();
    // The count goes up before the specs are looked up, so a device without them is passed over by
    // the next click. With three devices the fourth call is back at the first.
    const MobileDeviceType device = devices[_shownCount++ % devices.size()];
    const MobileDeviceSpecs* specs =
        Sdk().UIManager().GetSettings().GetGlobalConfig().GetSpecForDevice(device);
    if (!specs) return;
    Object().Get<UIKestoEditableCanvas>()->ChangeDeviceType(*specs);
    // The display's corners stay under the frame.
    display->Sized(Vec2(specs->resolution) - specs->resolution.x / 24.f).Rounded(specs->resolution.x / 15.f);
    caption->SetText(fmt::format("{}\n{} x {}", EnumName(device), specs->resolution.x, specs->resolution.y));
  }

 private:
  void OnStart() override { ShowNextDevice(); }

  size_t _shownCount = 0;
};

// The whole height of the device is on screen.
SceneObject& CreateDeviceCanvas(std::string name, int sortingOrder) {
  SceneObject& canvas = CreateCanvas(std::move(name), sortingOrder);
  canvas.Get<Canvas>()->matchWidthOrHeight = 1;
  return canvas;
}

}  // namespace

void OpenDevicePreview() {
  SceneObject& page = CreateDeviceCanvas("Device Preview", 10);
  page.Add<UIKestoEditableCanvas>();
  // The component uses display and caption in OnStart, so both have to be set before it starts.
  auto& preview = page.Add<DevicePreview>();
  AddBackground(page, kMist, kSlate);
  preview.display = AddBackground(page);

  LayoutGroup& column = AddColumn(*preview.display);
  AddImage(column, "goods/crown", Vec2(320));
  preview.caption = AddLabel(column, "", kHudText);
  AddButton(column, "Next device", kGreen)
      .Sized({520, 136})
      .OnClicked({&preview, &DevicePreview::ShowNextDevice});
  AddButton(column, "Close", kSlate).Sized({520, 136}).OnClicked([&page] { page.Destroy(); });

  SceneObject& frame = CreateDeviceCanvas("Device Frame", 11);
  // As a child of the page, the frame goes with it when Close destroys the page.
  frame.SetParent(&page);
  frame.Add<UIMobileDeviceFrameCanvas>().frameImage = AddImage(frame, {}, Vec2(0));
}

}  // namespace kesto::example
