// What a head-up display shows of the player.
#pragma once

#include <string>

#include "core/modules/module.h"
#include "engine/ui/label.h"

namespace kesto {

class CurrencyData;
class PlayerData;

// One currency's icon, and how much of it the player has.
class UICurrencyEntry final : public Behaviour {
 public:
  int currencyID = 0;
  Ref<ui::Label> currencyAmount;
  Ref<ui::Image> currencyIcon;

  void OnDataLoaded(CurrencyData& currencies);

 private:
  void OnStart() override;
};

// The player's level and the next, and between them the progress that the game reports.
class UILevelProgress final : public Behaviour {
 public:
  Ref<ui::Image> levelProgressFG;
  Ref<ui::Label> currentLevelText, nextLevelText;

  void OnPlayerDataLoaded(PlayerData& player);
  void OnLevelProgress(const EventData& data);

 private:
  void OnStart() override;
};

// A bar in segments that the game fills itself: in front those that are done, behind them those under way.
class UILevelProgressSegmented final : public Behaviour {
 public:
  std::string separatorTemplate;
  Ref<ui::Rect> seperatorContainer;
  Ref<ui::Image> nextProgressImage, progressImage;
  // The share of the images, at each end, that lies outside the segments.
  float padding = 0.166f;

  void Setup(int segmentCount);
  void SetProgressBG(int segment);
  void SetProgressFG(int segment);
  void IncrementSegmentBG() { SetProgressBG(_currentBGSegment + 1); }
  void IncrementSegmentFG() { SetProgressFG(_currentFGSegment + 1); }
  void FillAllSegments();

 private:
  float FillOf(int segments) const;

  int _totalSegments = 1, _currentFGSegment = 0, _currentBGSegment = 0;
};

}  // namespace kesto
