/*
 * Finds a shortest way to win a level by searching its positions breadth first, and writes it out
 * as a script of taps. Expand derives the positions one move away: the next car arriving, a parked
 * car moving, or a turn. Drive judges full loads along the way, and Visit queues positions not
 * seen before. The nodes serve as both queue and tree: each keeps its parent's index, from which
 * Run reads the moves back.
 */
#include "support/level_solver.h"

#include <algorithm>
#include <array>
#include <map>
#include <unordered_set>

#include "game/level/track.h"

namespace kesto::test {
namespace {

using tow::SlotData;
using tow::Track;

constexpr int kMaxSlots = 9;
constexpr int kBridge = 0;
// Both are negative, so `car >= 0` means a real car. Visit relies on kWreck being the lowest.
constexpr int8_t kEmpty = -1, kWreck = -2;

// `turned` has one bit per slot, and `arrived` is also the number of the next car to come.
struct Position {
  // In each slot, the car's place in the order of arrival.
  std::array<int8_t, kMaxSlots> cars;
  unsigned turned = 0;
  int arrived = 0;
};

struct Node {
  Position position;
  // How it was reached. No car for a turn.
  int parent = -1, car = kEmpty, slot = 0;
};

// Breadth first, over positions that differ in more than the swap of two cars of one colour.
class Search {
 public:
  Search(const tow::LevelData& level, SolverRules rules)
      : _level(level),
        _rules(rules),
        _slots(level.Slots()),
        _carCount(level.CarCount()),
        _goal(level.Goal()),
        _firstCounted(level.FirstCountedColumn()) {
    for (const std::string& color : level.bag) _colors.push_back(tow::ColorIndexOf(color));
  }

  std::optional<Solution> Run() {
    Position start;
    start.cars.fill(kEmpty);
    for (size_t i = 0; i < _slots.size(); ++i) start.cars[i] = _slots[i].wreck ? kWreck : kEmpty;
    Visit({start});
    // Expand appends to the list being walked. The search ends with the first win, or when no new
    // position turns up.
    for (int at = 0; at < std::ssize(_nodes) && !_win; ++at) Expand(at);
    if (!_win) return std::nullopt;

    Solution moves;
    // The start has no parent and adds no move. The winning node is followed first, though it was
    // never put in the list.
    for (Node node = *_win; node.parent >= 0; node = _nodes[node.parent]) {
      moves.push_back(node.car == kEmpty ? Move() : Move{tow::CarName(node.car), _slots[node.slot].Name()});
    }
    std::ranges::reverse(moves);
    return moves;
  }

 private:
  void Expand(int at) {
    // A copy, because Visit may reallocate the nodes while this one is being expanded.
    const Position position = _nodes[at].position;
    const Track& track = _tracks.try_emplace(position.turned, _slots, position.turned).first->second;
    if (position.arrived < _carCount) {
      Position rest = position;
      const int car = rest.arrived++;
      Drive({rest, at, car, kBridge}, track, &Track::Ahead);
    }
    for (int slot = 0; slot < std::ssize(_slots) && _rules.moveParkedCars; ++slot) {
      if (position.cars[slot] < 0) continue;
      Position rest = position;
      // The car leaves its slot before it drives, and sets out from the neighbouring slot in
      // either direction.
      rest.cars[slot] = kEmpty;
      Drive({rest, at, position.cars[slot], track.Ahead(slot)}, track, &Track::Ahead);
      Drive({rest, at, position.cars[slot], track.Behind(slot)}, track, &Track::Behind);
    }
    Visit({Turned(position), at});
  }

  // Tries each slot from `move.slot` on. The load is judged wherever a car completes it, even in passing.
  void Drive(Node move, const Track& track, int (Track::*next)(int) const) {
    // Each free slot on the way is a possible stop: with slots 0 and 1 free and the next one
    // taken, a car from 0 yields two positions.
    for (; move.slot != Track::kNowhere && move.position.cars[move.slot] == kEmpty;
         move.slot = (track.*next)(move.slot)) {
      Node parked = move;
      parked.position.cars[move.slot] = static_cast<int8_t>(move.car);
      if (IsFull(parked.position)) {
        if (Wins(parked.position) && !_win) _win = parked;
        // In an ordinary level, a full load that does not win is a dead end, neither queued nor
        // driven past. In a special level the search goes on from it.
        if (_win || !_level.special) return;
      }
      Visit(parked);
    }
  }

  Position Turned(Position position) const {
    for (int slot = 0; slot < std::ssize(_slots); ++slot) {
      // A ramp stays put while the slot across from it holds a car or a wreck.
      const bool blocked =
          _slots[slot].kind == tow::SlotKind::Ramp && position.cars[tow::SlotAcross(_slots, slot)] != kEmpty;
      if (_slots[slot].Moves() && !blocked) position.turned ^= 1u << slot;
    }
    return position;
  }

  bool IsFull(const Position& position) const {
    int count = 0;
    for (size_t i = 0; i < _slots.size(); ++i) {
      // Wrecks count towards the load too; columns before the first counted one do not.
      count += position.cars[i] != kEmpty && _slots[i].column >= _firstCounted;
    }
    return count == _goal;
  }

  bool Wins(const Position& position) const {
    int targets = 0, matches = 0;
    for (size_t i = 0; i < _slots.size(); ++i) {
      const std::string& target = _slots[i].target;
      targets += !target.empty();
      matches +=
          target == tow::kAnyColor || (position.cars[i] >= 0 && _level.bag[position.cars[i]] == target);
    }
    // With the targets red, any colour and none, a red car in the first slot gives 2 matches for 2
    // targets. An any-colour target matches even when its slot is empty. An ordinary level without
    // targets is won by any full load.
    return _level.special ? matches > 0 : matches == targets;
  }

  void Visit(const Node& node) {
    uint64_t key = node.position.turned;
    // Three bits per slot: 0 for a wreck, 1 for empty and colour index plus 2 for a car, which
    // leaves room for indices 0 to 5. Nine slots take 27 bits, with the turns above them.
    // `arrived` needs no place, since cars never leave and their number gives it.
    for (const int car : node.position.cars) key = key << 3 | ((car < 0 ? car : _colors[car]) - kWreck);
    if (_seen.insert(key).second) _nodes.push_back(node);
  }

  // Held by reference, so the level must outlive the search.
  const tow::LevelData& _level;
  const SolverRules _rules;
  const std::vector<SlotData> _slots;
  const int _carCount, _goal, _firstCounted;
  std::vector<int> _colors;
  std::map<unsigned, Track> _tracks;
  std::vector<Node> _nodes;
  std::unordered_set<uint64_t> _seen;
  std::optional<Node> _win;
};

}  // namespace

std::optional<Solution> Solve(const tow::LevelData& level, SolverRules rules) {
  return Search(level, rules).Run();
}

std::vector<tow::LevelData> Deals(const tow::LevelData& level) {
  if (!level.random) return {level};
  std::vector<tow::LevelData> deals;
  tow::LevelData deal = level;
  deal.random = false;
  // `next_permutation` goes only to later orders, so the bag must start sorted to reach them all.
  // Equal colours give no repeats: a, a, b makes 3 deals, not 6.
  std::ranges::sort(deal.bag);
  do {
    deals.push_back(deal);
  } while (std::ranges::next_permutation(deal.bag).found);
  return deals;
}

std::string ScriptOf(const Solution& moves) {
  const auto tap = [](const std::string& name) { return "tap-object \"" + name + "\"\n"; };
  std::string script;
  for (const Move& move : moves) {
    // Waits for stillness before each move, then taps the car and after it the slot; a turn is a
    // single tap on the button.
    script += "wait-still\n" + (move.IsTurn() ? tap("RotateButton") : tap(move.car) + tap(move.slot));
  }
  return script;
}

}  // namespace kesto::test
