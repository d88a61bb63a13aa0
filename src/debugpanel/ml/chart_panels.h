#pragma once

#include <array>
#include <exception>
#include <string>
#include <vector>

#include "debugpanel/frame/tab_page.h"
#include "engine/ui/controls/toggle.h"

namespace kesto::debugpanel {

// Sits on a toggle, and draws one model's result as a pie for as long as that is on.
class ChartPanel : public Behaviour {
 public:
  // Of the value and of the rest.
  std::array<Color, 2> wedgeColors;
  // A radially filled image.
  ElementTemplate<ui::Image> wedgeTemplate;
  Ref<SceneObject> wedgeArea;
  Ref<ui::Label> valueText, titleText;

 protected:
  virtual std::string Title() const = 0;
  // From 0 to 1.
  virtual float Value() const = 0;
  virtual std::string FailureLine(const std::exception& failure) const { return failure.what(); }

 private:
  void OnWake() override;
  void OnToggleChanged(bool on);
  void DrawChart();

  Ref<ui::Toggle> _toggle;
  std::array<float, 2> _wedgeValues{};
  std::vector<Ref<SceneObject>> _wedges;
};

class APHardcoreModel final : public ChartPanel {
  std::string Title() const override { return "Hardcore Probability"; }
  float Value() const override;
  std::string FailureLine(const std::exception& failure) const override;
};

class APHighValueModel final : public ChartPanel {
  std::string Title() const override { return "High Value Probability"; }
  float Value() const override;
};

class APAdToleratorModel final : public ChartPanel {
  std::string Title() const override { return "Is Ad Tolerator ?"; }
  float Value() const override;
};

class APSerialChurnerModel final : public ChartPanel {
  std::string Title() const override { return "Is Serial Churner ?"; }
  float Value() const override;
};

}  // namespace kesto::debugpanel
