/*
 * Fills two debug labels. The first gets the advertising identity and the Adjust tokens when the
 * SDK reports that it has started; the second gets the smoothed frame time and the memory figures
 * on each update. The second text comes from a static function that depends only on its arguments,
 * so it can be built without a page.
 */
#include "debugpanel/pages/profile_page.h"

#include <fmt/format.h>

#include "core/host/sdk.h"
#include "core/modules/ad_module.h"
#include "engine/base/text.h"
#include "platform/kesto_platform.h"

namespace kesto::debugpanel {
namespace {

// Rounds before it drops a zero decimal, so 16.68 gives "16.7", while 59.96 becomes "60.0" and
// shows as "60".
std::string AtMostOneDecimal(float number) {
  std::string text = fmt::format("{:.1f}", number);
  if (text.ends_with(".0")) text.resize(text.size() - 2);
  return text;
}

// Rounds down to whole units of 1,048,576 bytes: 1,572,864 bytes show as 1.
int64_t Megabytes(int64_t bytes) { return bytes / (1 << 20); }

}  // namespace

void ProfilePageElement::OnStart() {
  Sdk().SubscribeToKestoSDKStartedEvent({this, &ProfilePageElement::OnKestoSDKStarted});
}

void ProfilePageElement::OnKestoSDKStarted() {
  const AdvertisingInfo& identity = KestoPlatform::AdvertisingInfo().value();
  const IAdSettings& ads = Sdk().AdManager().GetSettings();
  deviceInfoText->SetText(
      fmt::format("IDFA:{}\nIsLimitAdTrackingEnabled:{}\nAdjust IAP Token:{}\nAdjust Subscription Token:{}",
                  identity.IDFA, BoolText(identity.IsLimitAdTrackingEnabled), ads.GetAdjustIAPToken(),
                  ads.GetAdjustSubscriptionToken()));
}

void ProfilePageElement::OnUpdate() {
  // The frame is added first, so that the text below already includes it.
  _frameTime.AddThisFrame();
  memoryText->SetText(FiguresText(_frameTime, MemoryFigures::Now()));
}

std::string ProfilePageElement::FiguresText(const SmoothedFrameTime& frameTime, const MemoryFigures& memory) {
  return fmt::format(
      "Time:{}ms, fps:{}\nGPU memory:{}, System Memory:{}\n"
      "TotalAllocatedMemory : {}mb\nTotalReservedMemory : {}mb\nTotalUnusedReservedMemory : {}mb",
      AtMostOneDecimal(frameTime.Milliseconds()), AtMostOneDecimal(frameTime.FramesPerSecond()),
      Megabytes(memory.graphics), Megabytes(memory.system), Megabytes(memory.allocated),
      Megabytes(memory.reserved), Megabytes(memory.unusedReserved));
}

}  // namespace kesto::debugpanel
