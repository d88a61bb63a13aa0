/*
 * Links each slot to the one a car can reach from it, given which slots are turned. Bit i of
 * `turned` stands for slots[i] and may be set only for a slot that moves.
 */
#include "game/level/track.h"

#include <optional>

namespace kesto::tow {
namespace {

// The decks that a slot's two ends are level with.
struct Ends {
  // They differ only for a lowered ramp, which rises from the lower deck to the upper.
  Deck rear, front;
};

// None for a slot that a lowered ramp covers.
std::optional<Ends> EndsOf(const std::vector<SlotData>& slots, int index, unsigned turned) {
  const SlotData& slot = slots[index];
  const int across = SlotAcross(slots, index);
  // The test for kNowhere comes first, as it is no shift count.
  if (across != Track::kNowhere && turned >> across & 1) return std::nullopt;
  if (!(turned >> index & 1)) return Ends{slot.deck, slot.deck};
  if (slot.kind == SlotKind::Ramp) return Ends{Deck::Lower, Deck::Upper};
  const Deck other = slot.deck == Deck::Upper ? Deck::Lower : Deck::Upper;
  return Ends{other, other};
}

}  // namespace

// With a ramp lowered at "Upper 2", "Lower 1" leads to it and it leads to "Upper 3".
Track::Track(const std::vector<SlotData>& slots, unsigned turned)
    : _ahead(slots.size(), kNowhere), _behind(slots.size(), kNowhere) {
  for (int from = 0; from < std::ssize(slots); ++from) {
    for (int to = 0; to < std::ssize(slots); ++to) {
      if (slots[to].column != slots[from].column + 1) continue;
      const auto leaving = EndsOf(slots, from, turned), entering = EndsOf(slots, to, turned);
      if (!leaving || !entering || leaving->front != entering->rear) continue;
      _ahead[from] = to;
      _behind[to] = from;
    }
  }
}

// A column has at most two slots, so the first other one found is the only one.
int SlotAcross(const std::vector<SlotData>& slots, int slot) {
  for (int other = 0; other < std::ssize(slots); ++other) {
    if (other != slot && slots[other].column == slots[slot].column) return other;
  }
  return Track::kNowhere;
}

}  // namespace kesto::tow
