// The ads that the mediation stand-in draws. `number` picks one of a few made-up products. Each ad is a
// canvas of its own that outlives scene loads; destroy it to take the ad away.
#pragma once

#include "engine/base/listener_list.h"
#include "engine/base/math.h"
#include "engine/scene/behaviour.h"
#include "services/mediation/banner_format.h"

namespace kesto {

namespace ui {
class Image;
class Label;
}  // namespace ui

// Covers the screen and takes every press. An interstitial can be closed once its countdown has run out,
// a rewarded ad at any time. Its buttons lie where the buttons that open ads often are, and the second of
// two quick taps on one of them must neither close the ad that the first one opened nor count as a click
// on it; so for its first moment the ad takes presses and does nothing with them.
class FullScreenTestAd final : public Behaviour {
 public:
  static constexpr char kCloseButtonName[] = "TestAdClose";
  // Real seconds, longer than a player's quick second tap.
  static constexpr float kSecondsBeforeTaps = 1;

  FullScreenTestAd(bool rewarded, int seconds) : _rewarded(rewarded), _seconds(static_cast<float>(seconds)) {}

  ListenerList<> Clicked;
  // With whether the countdown had run out.
  ListenerList<bool> Closed;

  Ref<ui::Label> countdown;
  Ref<ui::Image> progress;
  Ref<SceneObject> closeButton;
  // Over the ad's buttons while it takes no tap.
  Ref<SceneObject> cover;

  bool IsCompleted() const { return _elapsed >= _seconds; }
  void Close();

 private:
  void OnWake() override { ShowState(); }
  void OnUpdate() override;
  void ShowState();

  const bool _rewarded;
  const float _seconds;
  float _elapsed = 0;
};

FullScreenTestAd& ShowFullScreenTestAd(int number, bool rewarded, int seconds);

inline constexpr char kTestBannerName[] = "TestBanner";
// In density-independent pixels, and no wider than the screen.
Vec2 BannerSizeOf(MoPubBase::MaxAdSize size);
SceneObject& ShowTestBanner(int number, MoPubBase::AdPosition position, MoPubBase::MaxAdSize size,
                            const Listener<>& onClicked);

}  // namespace kesto
