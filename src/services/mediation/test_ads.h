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
// a rewarded ad at any time.
class FullScreenTestAd final : public Behaviour {
 public:
  static constexpr char kCloseButtonName[] = "TestAdClose";

  FullScreenTestAd(bool rewarded, int seconds) : _rewarded(rewarded), _seconds(static_cast<float>(seconds)) {}

  ListenerList<> Clicked;
  // With whether the countdown had run out.
  ListenerList<bool> Closed;

  Ref<ui::Label> countdown;
  Ref<ui::Image> progress;
  Ref<SceneObject> closeButton;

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
