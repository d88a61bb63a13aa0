#pragma once

#include <vector>

#include "game/level/level_data.h"

namespace kesto::tow {

// Which slot leads to which, for one position of a truck's ramps and elevators.
class Track {
 public:
  static constexpr int kNowhere = -1;

  // Bit n of `turned` is set when slot n is a lowered ramp, or an elevator away from where it started.
  Track(const std::vector<SlotData>& slots, unsigned turned);

  // Slots by their index. kNowhere at an edge.
  int Ahead(int slot) const { return _ahead[slot]; }
  int Behind(int slot) const { return _behind[slot]; }

 private:
  std::vector<int> _ahead, _behind;
};

// The index of the slot in the same column on the other deck, or Track::kNowhere.
int SlotAcross(const std::vector<SlotData>& slots, int slot);

}  // namespace kesto::tow
