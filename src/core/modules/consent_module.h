#pragma once

#include "core/modules/module.h"
#include "engine/scene/routine.h"

namespace kesto {

enum class ConsentChangeReason { Forced, Auto, UserInitiated, Skip };
// Whether the GDPR applies to the player.
enum class ConsentApplicability { True, False, Unknown };

// The reason, the applicability, the analytics consent and the ad consent.
using OnKestoConsentAppliedDelegate = Listener<ConsentChangeReason, ConsentApplicability, bool, bool>;

class IConsentSettings : public ModuleSettings {};

// Asks for the player's consent, stores it and hands it to the services. Main thread only.
class IConsentManager : public IModule, public IConfigurable<IConsentSettings> {
 public:
  ListenerList<ConsentChangeReason, ConsentApplicability, bool, bool> ConsentApplied;

  virtual void ApplyConsent(ConsentChangeReason reason, bool isAnalyticsConsentOn,
                            bool isAdvertisementConsentOn, bool forceApplyAd) = 0;
  virtual Routine RequestConsent() = 0;
};

}  // namespace kesto
