/*
 * Lets the truck judge its load, if that is still undecided, before answering whether the attempt
 * is won.
 */
#include "game/puzzle/level_flow.h"

#include "game/puzzle/truck_manager.h"

namespace kesto::tow {

bool LevelFlow::IsWon() const {
  if (!loadAccepted && !levelCompleted && truck) truck->Judge();
  return loadAccepted || levelCompleted;
}

}  // namespace kesto::tow
