// Behaviours that a game adds to its buttons.
#pragma once

#include <string>

#include "core/ad_waits/rewarded_ad_watch.h"
#include "core/modules/game_event_module.h"
#include "core/modules/ui_module.h"
#include "engine/ui/image.h"

namespace kesto {

// Bind a button to DispatchUIEvent to have it announce its clicks on the UI event bus.
class UIEventDispatcher final : public Behaviour {
 public:
  UIEventType eventType = UIEventType::None;
  EventData eventData;

  void DispatchUIEvent();
};

// A badge that events show and hide. It starts hidden.
class UIButtonNotification final : public Behaviour {
 public:
  Ref<SceneObject> notificationIconContainer;
  GameEventType showOnGameEvent = GameEventType::None, hideOnGameEvent = GameEventType::None;
  UIEventType showOnUIEvent = UIEventType::None, hideOnUIEvent = UIEventType::None;

  void ShowNotification(const EventData&) { notificationIconContainer->SetActive(true); }
  void HideNotification(const EventData&) { notificationIconContainer->SetActive(false); }

 private:
  void OnStart() override;
};

// Moves a button's icon while the button is held.
class UIButtonIconPosition final : public ui::Widget {
 public:
  // Set either.
  Ref<ui::Rect> iconTransform;
  Ref<ui::Image> iconImage;
  Vec2 anchoredPositionNormal{0}, anchoredPositionPressed{0};

  bool HandlesPress() const override { return true; }
  void OnPointerDown(const ui::PointerEvent&) override;
  void OnPointerUp(const ui::PointerEvent&) override;

 private:
  void OnStart() override;

  bool _buttonPressed = false;
};

class UIToggleButton final : public Behaviour {
 public:
  bool isOn = false;
  ui::Sprite onSprite, offSprite;
  Ref<ui::Image> icon;

  bool IsOn() const { return isOn; }
  void OnToggle();

 private:
  void OnStart() override { ShowState(); }
  void ShowState() { icon->sprite = isOn ? onSprite : offSprite; }
};

// Plays a rewarded ad during a level. The context "SkipLevel" then wins the level; others grant nothing.
class UIIngameRewardedAdButton final : public Behaviour {
 public:
  std::string rewardedAdContext = "SkipLevel";
  // Grants without an ad.
  bool developmentMode = false;

  void OnRewardedAdButtonClicked();

 private:
  void OnUpdate() override;
  void Grant() const;

  RewardedAdWatch _ad;
};

class URLOpener final : public Behaviour {
 public:
  void OpenURL(const std::string& url);
};

}  // namespace kesto
