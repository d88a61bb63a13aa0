#pragma once

#include "services/haptics/haptics.h"
#include "services/journal.h"

namespace kesto {

// Journals to "haptics"; a haptic under the name of its type.
class HapticsStandIn : public IHaptics {
 public:
  // When off, it is a device that can only vibrate.
  bool hasHaptics = true;

  void Prepare() override { _journal.Record("Prepare"); }
  void Release() override { _journal.Record("Release"); }
  void DefaultVibration() override { _journal.Record("DefaultVibration"); }
  void Vibrate() override { _journal.Record("Vibrate"); }
  void Haptic(HapticType type, bool fallBackToVibration) override {
    if (hasHaptics) {
      _journal.Record(std::string(EnumName(type)));
    } else if (fallBackToVibration) {
      Vibrate();
    }
  }

  void FlushJournal() { _journal.Flush(); }

 private:
  Journal _journal{"haptics"};
};

}  // namespace kesto
