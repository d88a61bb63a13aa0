// The falling zones. A zone's shape hangs from its position and is twice its vertical scale high, so that
// each new one, placed that much above the last, rests on it.
#pragma once

#include "engine/scene/behaviour.h"

namespace kesto::example {

class CutZone final : public Behaviour {
 public:
  enum class ZoneType { WHITE, COLOR };

  explicit CutZone(ZoneType type) : zoneType(type) {}

  ZoneType zoneType;
};

// Falls in every game state, and faster while it has a gap to close.
class ZoneMovement final : public Behaviour {
 public:
  // The distance still to catch up.
  float GetOffset() const { return _offset; }
  void AddOffset(float distance) { _offset += distance; }

  float Height() const;

 private:
  void OnUpdate() override;

  float _offset = 0;
};

}  // namespace kesto::example
