/*
 * Pairs the fields of each stored record with their names in its JSON; a changed name would no
 * longer match the records already stored.
 */
#include "platform/records/platform_records.h"

#include "engine/storage/json.h"

namespace kesto {

void UserConsentData::Describe(Fields& fields) {
  fields("_adConsent", AdConsent);
  fields("_analyticsConsent", AnalyticsConsent);
  fields("_consentApplicabilityCollected", ConsentApplicabilityCollected);
  fields("_consentApplicabilityResponseReceived", ConsentApplicabilityResponseReceived);
  fields("_ATTPermittedForKesto", ATTPermittedForKesto);
  fields("_ATTPermittedForIOS", ATTPermittedForIOS);
  fields("_nativeATTPopUpResponded", NativeATTPopUpResponded);
  fields("_ATTStatus", ATTStatus);
}

void UserLoginData::Describe(Fields& fields) {
  fields("_authToken", AuthToken);
  fields("_kestoUserId", KestoUserID);
  fields("_deviceToken", DeviceToken);
}

// Encode in storable_data.cpp also writes this name by hand for long lists, so the two must change
// together.
void KestoEventLookup::Describe(Fields& fields) { fields("_eventLookup", EventLookup); }

}  // namespace kesto
