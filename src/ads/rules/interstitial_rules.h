#pragma once

#include <optional>
#include <span>
#include <string>

#include "core/modules/ad_module.h"

namespace kesto {

class TrackingData;

// Why an interstitial is not shown: at length for the log, and briefly for the Rejected listeners.
struct InterstitialRefusal {
  std::string rejectReasonDebug, rejectReason;
};

// Empty when the interstitial may be shown.
using InterstitialVerdict = std::optional<InterstitialRefusal>;

// Compares one quantity of the player's recent play with its remote threshold. Rules keep no state.
struct InterstitialAdRule {
  struct Inputs {
    const IAdManager& ads;
    const TrackingData& tracking;
    const AdRuleConfiguration& limits;
  };

  InterstitialVerdict (*CheckRule)(const Inputs& inputs);
};

// In the order they are checked. A context without a list of its own has the default one.
std::span<const InterstitialAdRule> InterstitialRulesFor(InterstitialAdContext context);

}  // namespace kesto
