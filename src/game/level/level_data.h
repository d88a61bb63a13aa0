// A level as a designer writes it, in assets/levels/. docs/levels.md explains the format.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/storage/json.h"

namespace kesto::tow {

// The cars' colour names, by colour index.
inline constexpr std::array<std::string_view, 4> kColorNames{"Cyan", "Green", "Orange", "Pink"};
// The vehicles of special levels, by their index among the special skins.
inline constexpr std::array<std::string_view, 2> kSpecialNames{"Special", "Escort"};
// The target of a slot that takes a car of any colour.
inline constexpr std::string_view kAnyColor = "Any";

// The index in kColorNames or kSpecialNames; -1 for any other text.
int ColorIndexOf(std::string_view name);

enum class SlotKind { None, Fixed, Ramp, Elevator, Bridge };
enum class Deck { Lower, Upper };

struct SlotData {
  SlotKind kind = SlotKind::None;
  Deck deck = Deck::Lower;  // Where it is when the level starts.
  int column = 0;
  std::string target;  // Empty when the slot is not judged.
  bool wreck = false;  // A crashed car stands in it.

  bool HasTarget() const { return !target.empty(); }
  // Whether the rotate action moves it.
  bool Moves() const { return kind == SlotKind::Ramp || kind == SlotKind::Elevator; }
  // "Bridge", "Lower 2", "Upper 1": how level files, scripts and the scene call it.
  std::string Name() const;
};

struct LevelData {
  // What the level teaches or asks; for the reader of the file.
  std::string idea;
  bool special = false;
  // By column, rear to front.
  std::vector<SlotKind> upper, lower;
  std::vector<std::string> upperTargets, lowerTargets;
  // The cars' colours in the order they arrive, or to be dealt at random.
  std::vector<std::string> bag;
  bool random = false;
  // The names of the slots that hold a crashed car.
  std::vector<std::string> wrecks;

  // Not counting the bridge's.
  int Columns() const { return static_cast<int>(lower.size()) - 1; }
  SlotKind KindAt(Deck deck, int column) const;
  // The lower deck from the bridge on, then the upper deck.
  std::vector<SlotData> Slots() const;
  int CarCount() const;
  // The truck counts the cars from this column on.
  int FirstCountedColumn() const;
  // How many cars the truck must hold, crashed ones included.
  int Goal() const;

  void Describe(Fields& fields);
};

// The asset names of the levels, in play order.
std::vector<std::string> CampaignLevels();
std::vector<std::string> SpecialLevels();

// "Car 1" is the first to arrive.
std::string CarName(int arrivalIndex);

}  // namespace kesto::tow
