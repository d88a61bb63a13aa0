// List helpers. Those that draw belong to the main thread.
#pragma once

#include <algorithm>
#include <type_traits>
#include <vector>

#include "engine/base/random.h"

namespace kesto {
namespace KestoExtensions {

// Draws from the run's generator. Throws std::out_of_range for an empty list.
template <class T>
const T& GetRandom(const std::vector<T>& list) {
  return list.at(Rng().Range(0, static_cast<int>(list.size())));
}

}  // namespace KestoExtensions

namespace KestoCollectionExtensions {

// The shuffles' own generator, made at the first shuffle of a run: seeded from the run's seed when one was
// given, so that the run repeats, and from the clock otherwise. A shuffle therefore never shifts a draw of
// the game's.
Random& ShuffleRandom();

template <class T>
void Shuffle(std::vector<T>& list) {
  for (int k = static_cast<int>(list.size()); k > 1; --k) {
    std::swap(list[ShuffleRandom().Range(0, k)], list[k - 1]);
  }
}

// -1 when the item is absent.
template <class T>
int IndexOf(const std::vector<T>& list, const std::type_identity_t<T>& item) {
  const auto found = std::ranges::find(list, item);
  return found == list.end() ? -1 : static_cast<int>(found - list.begin());
}

template <class T>
bool Contains(const std::vector<T>& list, const std::type_identity_t<T>& item) {
  return IndexOf(list, item) >= 0;
}

// Whether the list holds every one of the items.
template <class T>
bool Contains(const std::vector<T>& list, const std::vector<T>& items) {
  return std::ranges::all_of(items, [&](const T& item) { return Contains(list, item); });
}

template <class T>
std::vector<T> Clone(const std::vector<T>& list) {
  return list;
}

}  // namespace KestoCollectionExtensions
}  // namespace kesto
