#pragma once

#include <string>

namespace kesto::tow {

// The preference keys of one kind of shop item.
struct ItemKeys {
  // Followed by an item's id; 1 once that item is owned.
  const char* unlockPrefix;
  // The id that the shop marks as in use.
  const char* current;
  // The id that the game scene builds.
  const char* inUse;

  std::string Unlock(int id) const { return unlockPrefix + std::to_string(id); }
};

inline constexpr ItemKeys kCarKeys{"UnlockCar", "CurrentIDCar", "CarID"};
inline constexpr ItemKeys kEnvironmentKeys{"UnlockEnv", "CurrentIDEnv", "EnvID"};

}  // namespace kesto::tow
