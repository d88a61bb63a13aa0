#pragma once

#include "engine/ui/label.h"

namespace kesto::example {

// Keeps a label showing the add-on's balance, from the moment that there is a controller.
class KestoCurrencyUI final : public Behaviour {
 public:
  Ref<ui::Label> CoinAmountText;

 private:
  void OnStart() override { StartRoutine(FollowBalance()); }
  Routine FollowBalance();
};

}  // namespace kesto::example
