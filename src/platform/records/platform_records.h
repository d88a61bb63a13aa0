// What the platform bridge keeps in the preferences.
#pragma once

#include <string>
#include <string_view>

namespace kesto {

class Fields;

// The bridge sends the two consents with every login. The other fields are the consent module's.
struct UserConsentData {
  static constexpr std::string_view kTypeName = "UserConsentData";

  bool AdConsent = false;
  bool AnalyticsConsent = false;
  bool ConsentApplicabilityCollected = false;
  bool ConsentApplicabilityResponseReceived = false;
  bool ATTPermittedForKesto = false;
  bool ATTPermittedForIOS = false;
  bool NativeATTPopUpResponded = false;
  int ATTStatus = -1;

  void Describe(Fields& fields);
};

// The backend's credentials for this player. Stored encrypted; never log them.
struct UserLoginData {
  static constexpr std::string_view kTypeName = "UserLoginData";

  std::string AuthToken;
  std::string KestoUserID;
  std::string DeviceToken;

  void Describe(Fields& fields);
};

struct KestoEventLookup {
  static constexpr std::string_view kTypeName = "KestoEventLookup";

  // The replay id of every cached analytics event, each followed by a comma.
  std::string EventLookup;

  void Describe(Fields& fields);
};

}  // namespace kesto
