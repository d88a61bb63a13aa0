#pragma once

#include <string>
#include <vector>

#include "engine/scene/behaviour.h"

namespace kesto::tow {

class LevelFlow;
class TowContainer;

// A level's colour rule: it deals the cars their colours and compares the load with the targets.
class PuzzleManager : public Behaviour {
 public:
  // The target of each of `containers`. With none, any arrangement wins a normal level.
  std::vector<std::string> levelColor;
  // The bag: the colours still to be dealt.
  std::vector<int> colorIndex;
  std::vector<Ref<TowContainer>> containers;
  // Deals from anywhere in the bag, not from its front.
  bool random = false;

  // Takes a colour out of the bag; 0 when that is empty.
  int GetRandomColorIndex();
  int GetColorIndexListCount() const { return static_cast<int>(colorIndex.size()); }
  int MaterialIndex(int i) const { return colorIndex.at(i); }

  // Whether every slot holds its target. A mismatch is also reported as the level's failure.
  bool CheckPuzzle1();
  // The same test, without the report.
  bool LoadMatches() const;
  // Whether any slot holds its target.
  bool CheckSpecialPuzzle() const;

 private:
  void OnStart() override;

  Ref<LevelFlow> _gameManager;
};

}  // namespace kesto::tow
