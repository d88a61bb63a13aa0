#pragma once

#include <vector>

#include "game/level/level_data.h"
#include "game/puzzle/path_drawer.h"

namespace kesto::tow {

// Every run of slots that a car can drive along with its ramps and elevators all turned or all not, the
// longest first. `containers` are the slots' behaviours, in the same order.
std::vector<Paths> Routes(const std::vector<SlotData>& slots,
                          const std::vector<Ref<TowContainer>>& containers);

}  // namespace kesto::tow
