#pragma once

#include <string>

#include "core/content/content_item.h"
#include "engine/ui/label.h"

namespace kesto {

struct PayoutResult;

// A prize that is either hidden or shown with its picture and amount.
class UIDailySpinPrizeEntry final : public Behaviour {
 public:
  Ref<ui::Image> prizeIcon;
  Ref<ui::Label> prizeAmount;
  Ref<SceneObject> hiddenIcon;

  // Hides the prize.
  void Setup() { SetRevealed(false); }
  void Reveal(const PayoutResult& result);

 private:
  void SetRevealed(bool revealed);
};

// One slice of the wheel, centred on its object's up direction.
class UIDailySpinPiePart final : public Behaviour {
 public:
  Ref<ui::Image> pieBackground;  // With a radial fill.
  Ref<UIDailySpinPrizeEntry> drawResultPrizeEntry;

  // Shows the most that the payout can give.
  void Setup(float degrees, const PayoutContentItem& payout, Color color);
  const std::string& PayoutName() const { return _payoutContentItem.ItemName; }

 private:
  PayoutContentItem _payoutContentItem;
};

}  // namespace kesto
