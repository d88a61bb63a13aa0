#include "platform/records/storable_data.h"

#include "engine/storage/preferences.h"
#include "services/secrets/protected_store.h"
#include "support/log_guard.h"
#include "support/platform_world.h"

namespace kesto {
namespace {

TEST(ConsentRecord, KeepsItsStoredFormatAndLoadingDropsUnsavedChanges) {
  test::PlatformWorld world;
  KestoPlatform::UserConsentData().ATTPermittedForIOS = true;
  KestoPlatform::UpdateUserConsent(true, false);
  EXPECT_EQ(Prefs().GetString("kesto_platform_UserConsentData"),
            R"({"_adConsent":true,"_analyticsConsent":false,"_consentApplicabilityCollected":false,)"
            R"("_consentApplicabilityResponseReceived":false,"_ATTPermittedForKesto":false,)"
            R"("_ATTPermittedForIOS":true,"_nativeATTPopUpResponded":false,"_ATTStatus":-1})");

  world.Restart();
  KestoPlatform::UserConsentData().AnalyticsConsent = true;
  KestoPlatform::LoadConsent();
  EXPECT_TRUE(KestoPlatform::UserConsentData().AdConsent);
  EXPECT_FALSE(KestoPlatform::UserConsentData().AnalyticsConsent);
}

TEST(StorableData, LoadsNothingFromBadTextAndSetsAllButTheEmptyOneAside) {
  test::AllowErrors("Json Data is corrupted or invalid");
  const std::pair<const char*, int> cases[] = {{"", 0}, {"{", 1}, {"[]", 1}, {R"({"_adConsent":"yes"})", 1}};
  test::PlatformWorld world;
  for (const auto& [text, errors] : cases) {
    world.ClearLog();
    StorableData<UserConsentData> record{UserConsentData{.AdConsent = true}};
    Prefs().SetString(record.StorageKey(), text);
    record.Load();
    EXPECT_FALSE(record.Data) << text;
    EXPECT_EQ(world.LogCount("Json Data is corrupted or invalid", LogType::Error), errors) << text;
    EXPECT_EQ(Prefs().GetString(record.StorageKey() + ".corrupt"), text);
  }
}

TEST(StorableData, SetsDamagedCredentialsAsideEncrypted) {
  test::AllowErrors("Json Data is corrupted or invalid");
  constexpr char kCutShort[] = R"({"_authToken":"secret","_kes)";
  test::PlatformWorld world;
  StorableData<UserLoginData> record;
  Prefs().SetString(record.StorageKey(), kCutShort);
  record.Load();

  EXPECT_FALSE(Prefs().Has(record.StorageKey()));
  EXPECT_EQ(Service<IProtectedStore>().Unprotect(Prefs().GetString(record.StorageKey() + ".corrupt")),
            kCutShort);
}

}  // namespace
}  // namespace kesto
