#pragma once

#include "engine/animation/animator.h"
#include "engine/ui/controls/button.h"

namespace kesto::example {

// Opens the add-on's shop, and plays a badge while the coins pay for an unlock.
class KestoShopButton final : public Behaviour {
 public:
  static constexpr char kBadgeParameter[] = "PlayBadgeAnimation";

  Ref<Animator> badgeAnimator;
  Ref<ui::Button> shopButton;

 private:
  void OnEnable() override;
  void OnStart() override;
  void UpdateBadge();
};

}  // namespace kesto::example
