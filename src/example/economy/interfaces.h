// What a game sees of the economy add-on's controller and screens. Main thread only.
#pragma once

#include "engine/base/listener_list.h"
#include "engine/scene/behaviour.h"
#include "example/economy/economics_data.h"

namespace kesto::example {

class IGameEconomicsController : public Behaviour {
 public:
  // oldAmount, newAmount
  ListenerList<int, int> TotalCoinsChanged;
  ListenerList<> InitCompleted;

  virtual bool IsInitCompleted() const = 0;
};

class IGameEconomicsScreen : public Behaviour {
 public:
  using ScreenOpened = ListenerList<>;
  using ScreenClosed = ListenerList<>;

  ScreenOpened OnScreenOpened;
  ScreenClosed OnScreenClosed;

  virtual void OnRewardedButtonClicked() = 0;
  virtual void CloseScreen() = 0;
  // Once, while the screen is still hidden.
  virtual void Init() {}
};

class IKestoResultScreen : public IGameEconomicsScreen {
 public:
  // rewardedVideoWatched, finishedLevel, the balance after the payment
  ListenerList<bool, int, int> ResultScreenResulted;

  // `levelNo` decides the reward; `levelID` is what is reported.
  virtual void Setup(bool success, int levelNo, int levelID) = 0;
};

class IKestoRetryScreen : public IGameEconomicsScreen {
 public:
  // rewardedVideoWatched, which is whether the game goes on; what was offered
  ListenerList<bool, RewardType> RetryScreenResulted;

  virtual void Setup(int level, RewardType rewardType) = 0;
};

class IKestoShopScreen : public IGameEconomicsScreen {
 public:
  ListenerList<const EconomicsItemData&> NewItemUnlocked, SelectedItemChanged;

  virtual void Setup() = 0;
};

}  // namespace kesto::example
