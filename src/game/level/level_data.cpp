/*
 * Reads a level's fields, checks them against each other and derives what the builders ask of a
 * level. Describe() reads first and checks afterwards, since most rules compare several fields.
 * The checks and the derived values share Slots(), which merges the decks, targets and wrecks into
 * one list that is built anew at each call. That list needs target arrays as long as their decks,
 * so the checks go from decks to targets and only then to what is counted from slots.
 */
#include "game/level/level_data.h"

#include <algorithm>
#include <span>

#include "engine/storage/assets.h"

namespace kesto::tow {
namespace {

constexpr int kMinColumns = 2, kMaxColumns = 4;
// As many as there is room for beside the longest truck.
constexpr int kMaxCars = 8;

// Gives -1 for an unknown name, which IsCarName() and ColorIndexOf() rely on.
int IndexIn(std::span<const std::string_view> names, std::string_view name) {
  const auto found = std::ranges::find(names, name);
  return found == names.end() ? -1 : static_cast<int>(found - names.begin());
}

// A special level knows only the special names and any other level only the colours, so "Green" is
// unknown in a special level.
bool IsCarName(const LevelData& level, std::string_view name) {
  return (level.special ? IndexIn(kSpecialNames, name) : IndexIn(kColorNames, name)) >= 0;
}

// An empty lower deck fails the first check, because KindAt() gives None there, and Columns() is
// then -1, so the loop does not run.
void CheckDecks(const LevelData& level, Fields& fields) {
  using enum SlotKind;
  fields.Check(level.KindAt(Deck::Lower, 0) == Bridge, "lower", "must begin with the back bridge");
  fields.Check(level.Columns() >= kMinColumns && level.Columns() <= kMaxColumns, "lower",
               "must have two to four slots after the bridge");
  fields.Check(level.upper.empty() || level.upper.size() == level.lower.size(), "upper",
               "must be as long as the lower deck, or left out");
  fields.Check(level.KindAt(Deck::Upper, 0) == None, "upper", "must have None above the bridge");
  for (int column = 1; column <= level.Columns(); ++column) {
    const SlotKind lower = level.KindAt(Deck::Lower, column), upper = level.KindAt(Deck::Upper, column);
    // An elevator uses both decks of its column, so the slot across from it must be None. The
    // field named is the deck across from the elevator. The column then skips the rules below,
    // which would reject a None on the lower deck.
    if (lower == Elevator || upper == Elevator) {
      fields.Check(lower == None || upper == None, lower == Elevator ? "upper" : "lower",
                   "must have None where an elevator goes");
      continue;
    }
    fields.Check(lower == Fixed, "lower", "may hold only Fixed slots and elevators after the bridge");
    fields.Check(upper == None || upper == Fixed || upper == Ramp, "upper",
                 "has a slot that cannot be there");
    // A lowered ramp is about 10.7 long against a slot pitch of 9.3, so it reaches some 1.4 into
    // the column behind. For column 1 this looks at column 0, which is None above the bridge.
    fields.Check(upper != Ramp || level.KindAt(Deck::Upper, column - 1) != Ramp, "upper",
                 "must not have one ramp right behind another");
  }
}

void CheckTargets(const LevelData& level, Deck deck, Fields& fields) {
  const bool isUpper = deck == Deck::Upper;
  const std::vector<std::string>& targets = isUpper ? level.upperTargets : level.lowerTargets;
  const std::string_view field = isUpper ? "upperTargets" : "lowerTargets";
  fields.Check(targets.size() == (isUpper ? level.upper : level.lower).size(), field,
               "must have one entry for each of the deck's");
  for (int column = 0; column < std::ssize(targets); ++column) {
    const std::string& target = targets[column];
    if (target.empty()) continue;
    // Column 0 is the bridge, which cars only pass over, so it can never be judged.
    fields.Check(column > 0 && level.KindAt(deck, column) != SlotKind::None, field,
                 "has a target where no car can stay");
    fields.Check(IsCarName(level, target) || (target == kAnyColor && !level.special), field,
                 "has the unknown colour \"" + target + "\"");
  }
}

void CheckJudgedSlots(const LevelData& level, Fields& fields) {
  const std::vector<SlotData> slots = level.Slots();
  const auto judged = std::ranges::count_if(slots, &SlotData::HasTarget);
  const auto anyColor = std::ranges::count(slots, kAnyColor, &SlotData::target);
  fields.Check(judged > 0, "lowerTargets", "or upperTargets must name a target");
  // AddRules() lists a colour for each judged slot except those that take any. With one Any among
  // three targets it would list three containers and two colours, which no longer pair up by
  // index.
  fields.Check(anyColor == 0 || anyColor == judged, "lowerTargets",
               "and upperTargets must not mix Any with colours");
  const auto movesAndIsJudged = [](const SlotData& slot) { return slot.Moves() && slot.HasTarget(); };
  // In a level that is not special, AddRules() lists only slots with a target, so a ramp or
  // elevator without one is missing from the puzzle's containers unless another is judged.
  fields.Check(level.special || std::ranges::none_of(slots, &SlotData::Moves) ||
                   std::ranges::any_of(slots, movesAndIsJudged),
               "upperTargets",
               "or lowerTargets must judge a ramp or an elevator, or there is no rotate button");
}

void CheckCars(const LevelData& level, Fields& fields) {
  // In a special level CarCount() is the size of the bag itself, so there only the test for an
  // empty bag can fail.
  fields.Check(!level.bag.empty() && std::ssize(level.bag) >= level.CarCount(), "bag",
               "must hold a car for every target");
  fields.Check(level.CarCount() <= kMaxCars, "bag", "must not bring more than eight cars");
  for (const std::string& color : level.bag) {
    fields.Check(IsCarName(level, color), "bag", "has the unknown colour \"" + color + "\"");
  }
  fields.Check(!level.special || !level.random, "random", "is not for special levels");
  fields.Check(!level.special || level.wrecks.empty(), "wrecks", "is not for special levels");

  // Counts slots, not names, so a misspelt name, a repeated one, or one with a target leaves the
  // count short: "Lower 2" written twice marks one slot against two entries. The column test also
  // rules out the bridge, and it keeps each wreck among the cars that Goal() expects the truck to
  // count.
  const auto placed = std::ranges::count_if(level.Slots(), [&](const SlotData& slot) {
    return slot.wreck && !slot.HasTarget() && slot.column >= level.FirstCountedColumn();
  });
  fields.Check(placed == std::ssize(level.wrecks), "wrecks",
               "must name slots without a target, none behind the rearmost target");
}

}  // namespace

// No name is in both tables, so at most one search succeeds and the larger result is the answer.
// Both "Green" and "Escort" give 1; the caller must know from the level which table is meant.
int ColorIndexOf(std::string_view name) {
  return std::max(IndexIn(kColorNames, name), IndexIn(kSpecialNames, name));
}

std::string SlotData::Name() const {
  if (kind == SlotKind::Bridge) return "Bridge";
  return (deck == Deck::Upper ? "Upper " : "Lower ") + std::to_string(column);
}

// Any column outside the deck is None, so callers may look one column past either end, or at an
// upper deck that was left out.
SlotKind LevelData::KindAt(Deck deck, int column) const {
  const std::vector<SlotKind>& kinds = deck == Deck::Upper ? upper : lower;
  return column >= 0 && column < std::ssize(kinds) ? kinds[column] : SlotKind::None;
}

// The position in this list identifies a slot elsewhere: it is the index into the containers in
// AddRules() and the bit number in the masks of Routes() and Track. Changing the order or the
// skipping of None changes all of these together.
std::vector<SlotData> LevelData::Slots() const {
  std::vector<SlotData> slots;
  for (const Deck deck : {Deck::Lower, Deck::Upper}) {
    const std::vector<std::string>& targets = deck == Deck::Upper ? upperTargets : lowerTargets;
    for (int column = 0; column <= Columns(); ++column) {
      SlotData slot{KindAt(deck, column), deck, column};
      if (slot.kind == SlotKind::None) continue;
      // Throws if the target list is shorter than the column needs. None slots are skipped before
      // this, so a missing upper deck may have no targets.
      slot.target = targets.at(column);
      slot.wreck = std::ranges::count(wrecks, slot.Name()) > 0;
      slots.push_back(std::move(slot));
    }
  }
  return slots;
}

// Outside special levels the targets decide, not the bag: five colours in the bag and three
// targets make three cars.
int LevelData::CarCount() const {
  return static_cast<int>(special ? std::ssize(bag) : std::ranges::count_if(Slots(), &SlotData::HasTarget));
}

// Targets at "Lower 2" and "Upper 3" give 2. Without any target the result is the last column,
// except in a special level, which counts from column 1.
int LevelData::FirstCountedColumn() const {
  int first = Columns();
  for (const SlotData& slot : Slots()) {
    if (slot.HasTarget()) first = std::min(first, slot.column);
  }
  return special ? 1 : first;
}

int LevelData::Goal() const { return CarCount() + static_cast<int>(wrecks.size()); }

void LevelData::Describe(Fields& fields) {
  fields("idea", idea);
  fields("special", special);
  fields("upper", upper);
  fields.Required("lower", lower);
  fields("upperTargets", upperTargets);
  fields.Required("lowerTargets", lowerTargets);
  fields.Required("bag", bag);
  fields("random", random);
  fields("wrecks", wrecks);
  CheckDecks(*this, fields);
  CheckTargets(*this, Deck::Upper, fields);
  CheckTargets(*this, Deck::Lower, fields);
  CheckJudgedSlots(*this, fields);
  CheckCars(*this, fields);
}

std::vector<std::string> CampaignLevels() { return ListAssets("levels"); }
std::vector<std::string> SpecialLevels() { return ListAssets("levels/special"); }

std::string CarName(int arrivalIndex) { return "Car " + std::to_string(arrivalIndex + 1); }

}  // namespace kesto::tow
