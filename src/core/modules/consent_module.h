#pragma once

#include <string>

#include "core/modules/module.h"
#include "engine/base/run_local.h"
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
  static constexpr std::string_view ModuleKey = KeyOf(ModuleKind::Consent);

  ListenerList<ConsentChangeReason, ConsentApplicability, bool, bool> ConsentApplied;

  // Without `forceApplyAd`, the ad service is told only when it waits for an answer or holds the opposite.
  virtual void ApplyConsent(ConsentChangeReason reason, bool isAnalyticsConsentOn,
                            bool isAdvertisementConsentOn, bool forceApplyAd) = 0;
  // Applies an earlier run's answer, or asks. The caller runs it on the host.
  virtual Routine RequestConsent() = 0;
};

// What the UI module needs of the two consent popups that it opens.
class INewConsentPopUp {
 public:
  static constexpr char kTemplateName[] = "NewConsentPopUp";

  virtual ~INewConsentPopUp() = default;
  virtual void SetButtonTexts(const std::string& yesButtonText, const std::string& noButtonText,
                              const std::string& description) = 0;
};

struct ConsentManagementPopup {
  static constexpr char kTemplateName[] = "ConsentManagementPopup";

  // Passed on with the player's answer.
  static inline RunLocal<ConsentChangeReason> PopupOpenReason;
};

}  // namespace kesto
