#include <fmt/format.h>

#include "engine/runtime/clock.h"
#include "engine/ui/label.h"
#include "services/mediation/test_ads.h"

namespace kesto {

void FullScreenTestAd::OnUpdate() {
  _elapsed += Time().UnscaledDelta();
  ShowState();
}

void FullScreenTestAd::ShowState() {
  const int secondsLeft = static_cast<int>(std::ceil(_seconds - _elapsed));
  if (IsCompleted()) {
    countdown->SetText(_rewarded ? "Reward earned!" : "Thanks for watching!");
  } else {
    countdown->SetText(fmt::format("{} in {}", _rewarded ? "Reward" : "Ad ends", secondsLeft));
  }
  progress->fillAmount = IsCompleted() ? 1 : _elapsed / _seconds;
  const bool takesTaps = _elapsed >= kSecondsBeforeTaps;
  cover->SetActive(!takesTaps);
  closeButton->SetActive(IsCompleted() || (_rewarded && takesTaps));
}

void FullScreenTestAd::Close() {
  if (Object().IsDoomed()) return;
  Object().Destroy();
  Closed.Raise(IsCompleted());
}

}  // namespace kesto
