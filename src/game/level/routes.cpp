/*
 * Finds the runs by trying every combination of turned ramps and elevators, following a Track
 * through each, and merging equal runs in a set.
 */
#include "game/level/routes.h"

#include <algorithm>
#include <set>

#include "game/level/track.h"
#include "game/puzzle/tow_container.h"

namespace kesto::tow {
namespace {

// Slots by their index, and whether those of them that move are turned.
using Run = std::pair<std::vector<int>, bool>;

// Records every prefix from every start: slots 0, 1, 2 in a row give 0, 0-1, 0-1-2, 1, 1-2 and 2.
void CollectRuns(const std::vector<SlotData>& slots, unsigned turned, std::set<Run>& runs) {
  const Track track(slots, turned);
  for (int first = 0; first < std::ssize(slots); ++first) {
    std::vector<int> run;
    std::set<bool> positions;
    for (int slot = first; slot != Track::kNowhere; slot = track.Ahead(slot)) {
      if (slots[slot].Moves()) positions.insert(turned >> slot & 1);
      // Anything longer would mix turned and unturned slots as well, so the walk ends here.
      if (positions.size() > 1) break;
      run.push_back(slot);
      runs.emplace(run, positions.contains(true));
    }
  }
}

}  // namespace

std::vector<Paths> Routes(const std::vector<SlotData>& slots,
                          const std::vector<Ref<TowContainer>>& containers) {
  unsigned movable = 0;
  for (size_t i = 0; i < slots.size(); ++i) movable |= slots[i].Moves() << i;
  std::set<Run> runs;
  for (unsigned turned = 0; turned <= movable; ++turned) {
    // Skips masks with a bit for a slot that cannot move: if slots 1 and 3 move, only 0, 2, 8 and
    // 10 pass.
    if ((turned & ~movable) == 0) CollectRuns(slots, turned, runs);
  }

  std::vector<Paths> routes;
  for (const auto& [run, open] : runs) {
    Paths& route = routes.emplace_back(Paths{.open = open});
    for (const int slot : run) {
      route._towContainers.push_back(containers[slot]);
      const int across = SlotAcross(slots, slot);
      // Only the upper deck has ramps, so this is a ramp over the slot.
      if (across != Track::kNowhere && slots[across].kind == SlotKind::Ramp) {
        route.rampsAbove.push_back(containers[across]);
      }
    }
  }
  // Stable, so runs of equal length keep the set's order.
  std::ranges::stable_sort(routes, std::greater(),
                           [](const Paths& route) { return route._towContainers.size(); });
  return routes;
}

}  // namespace kesto::tow
