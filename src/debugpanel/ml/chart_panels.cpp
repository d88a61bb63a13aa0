/*
 * Draws a model's result when its toggle goes on, and removes the wedges when the toggle changes
 * again. The subclasses supply the value and title, and the base class does the rest.
 */
#include "debugpanel/ml/chart_panels.h"

#include "core/host/sdk.h"
#include "core/modules/machine_learning_module.h"
#include "core/util/kesto_extensions.h"
#include "debugpanel/ml/ml_tabs.h"
#include "platform/console.h"

namespace kesto::debugpanel {

void ChartPanel::OnWake() {
  _toggle = Object().Get<ui::Toggle>();
  _toggle->ValueChanged.Add(this, &ChartPanel::OnToggleChanged);
}

void ChartPanel::OnToggleChanged(bool on) {
  // A second click cannot switch off the chart that is showing.
  _toggle->interactable = !on;
  // Runs for both states, and empties the list before destroying, so no old wedge is left in it
  // when drawing starts.
  for (const auto& wedge : std::exchange(_wedges, {})) wedge->Destroy();
  if (!on) return;
  try {
    DrawChart();
  } catch (const std::exception& failure) {
    Console::WriteLine("{}", FailureLine(failure));
    // The failure is only logged here and still reaches the caller.
    throw;
  }
}

void ChartPanel::DrawChart() {
  // Read first, so a model that throws does so before any wedge is made.
  const float value = Value();
  MLModel::CreatePieChard(_wedgeValues, value, wedgeTemplate, *wedgeArea, wedgeColors, _wedges);
  valueText->SetText(KestoExtensions::ToInvariantFixedPointString(value));
  titleText->SetText(Title());
}

float APHardcoreModel::Value() const { return Sdk().MLManager().HardcoreUserModel().Probability(); }

std::string APHardcoreModel::FailureLine(const std::exception& failure) const {
  return fmt::format("[Admin Panel] Error trying to get probability for Hardcore Model: {}", failure.what());
}

float APHighValueModel::Value() const { return Sdk().MLManager().HighValueUserModel().Probability(); }

float APAdToleratorModel::Value() const {
  // A yes or no answer becomes a whole pie or an empty one.
  return Sdk().MLManager().AdToleratorModel().IsAdTolerator() ? 1 : 0;
}

float APSerialChurnerModel::Value() const {
  return Sdk().MLManager().SerialChurnerModel().IsSerialChurner() ? 1 : 0;
}

}  // namespace kesto::debugpanel
