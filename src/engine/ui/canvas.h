#pragma once

#include "engine/ui/widget.h"

namespace kesto::ui {

inline constexpr Vec2 kReferenceResolution{1242, 2208};

// The root of a tree of UI objects, covering the screen over the 3D picture. A canvas under another is a
// root of its own. The higher sorting order lies on top; of equal ones, the one enabled later.
class Canvas final : public Behaviour {
 public:
  explicit Canvas(int order = 0) : sortingOrder(order) {}

  int sortingOrder;
  Vec2 referenceResolution = kReferenceResolution;
  // 0 keeps the reference width on every screen, 1 the reference height.
  float matchWidthOrHeight = 0.5f;

  // Screen pixels to a unit.
  float ScaleFactor() const;

 private:
  void OnEnable() override;
  void OnDisable() override;
};

// Settings for an object and everything under it.
class CanvasGroup final : public Widget {
 public:
  float alpha = 1;
  bool interactable = true;
  // When off, presses pass through.
  bool blocksInput = true;

  // Sets all three.
  void SetShown(bool shown);
  void OnLayout(Placement& placement) override;
};

// Cuts off, for drawing and for presses, whatever lies outside the object's rectangle.
class Clip final : public Widget {
 public:
  void OnLayout(Placement& placement) override { placement.ClipToBox(); }
};

// Makes the object appear with a flourish each time it is enabled. It can be pressed from the start.
class Entrance final : public Widget {
 public:
  enum class Kind { Pop, Fade };
  // Real seconds from the end of the delay until the object stands as laid out.
  static constexpr float kSeconds = 0.28f;

  explicit Entrance(Kind kind = Kind::Pop, float delaySeconds = 0) : _kind(kind), _delay(delaySeconds) {}

  void Restyle(Placement& placement) override;

 private:
  void OnEnable() override;

  Kind _kind;
  float _delay;
  double _enabledAt = 0;
};

// Makes the object swell and shrink gently, to draw the eye.
class Pulse final : public Widget {
 public:
  explicit Pulse(float growth = 0.05f) : _growth(growth) {}

  void Restyle(Placement& placement) override;

 private:
  float _growth;
};

}  // namespace kesto::ui
