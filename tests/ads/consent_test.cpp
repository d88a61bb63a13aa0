/*
 * Plays the consent popup as a player would and follows each answer to where it must arrive: the
 * ConsentApplied event, the platform's consent data, the ad service and the stored records. The
 * fixture keeps one world and one event log; a restart starts the SDK anew over the same stored
 * data, which is how the tests see what is remembered. Reading the log empties it, so each
 * expectation covers just the lines since the previous read, and tests discard the lines of the
 * start-up before they act.
 */
#include "ads/ad_world.h"
#include "ads/consent/consent_widgets.h"
#include "core/data/player_records.h"
#include "core/modules/game_event_module.h"
#include "core/modules/ui_module.h"
#include "engine/storage/files.h"
#include "engine/storage/stored_record.h"
#include "engine/ui/controls/toggle.h"
#include "engine/ui/hit_test.h"
#include "engine/ui/rect.h"
#include "platform/kesto_platform.h"

namespace kesto::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The log is declared after the world and therefore destroyed before it. Both exist by the time
// the constructor's body subscribes, which it needs, since the subscription names the log as its
// owner and writes into it.
class Consent : public testing::Test {
 protected:
  Consent() { Listen(); }

  // Turns each applied consent into one line: the reason, whether the privacy rules apply, then
  // analytics and advertising. A first acceptance reads "Applied Forced True true true".
  void Listen() {
    Sdk().ConsentManager().ConsentApplied.Add(
        &log, [note = log.Note("Applied")](auto reason, auto applies, bool analytics, bool ads) {
          note(EnumName(reason), EnumName(applies), analytics, ads);
        });
  }
  // The subscription was made on the consent manager from before the restart, so it is made again
  // for the new run before any frame of it is played.
  void Restart() {
    world.Restart();
    Listen();
  }
  void PlayFile(const std::string& name) {
    world.Play(ReadFile(TestData("scripts/" + name + ".script")).value());
  }
  // Accepts the first popup, drops the line this logs, and opens the popup a second time as if the
  // player had asked for it.
  void AcceptAndOpenPopup() {
    world.RunUntilStarted();
    log.Take();
    OpenPopup();
  }
  static void OpenPopup() {
    Sdk().UIManager().OpenConsentManagementPopup(ConsentChangeReason::UserInitiated);
  }
  // Runs the world until the call shows up in the backend's journal. If it never does, the
  // expectation fails and at(0) then throws, which ends the test instead of handing back an empty
  // value.
  Json FirstBackendCall(std::string_view call) {
    EXPECT_TRUE(world.RunUntil([&] { return !ReadJournal(world.DataDir(), "backend", call).empty(); }));
    return ReadJournal(world.DataDir(), "backend", call).at(0);
  }

  AdWorld world;
  EventLog log;
};

TEST_F(Consent, AcceptedOnceItIsAppliedAtEveryStartWithoutAsking) {
  world.Step();
  EventData result;
  Sdk().GameEventManager().SubscribeGameEvent(GameEventType::OnKestoConsentPopupResult,
                                              {&log, [&](const EventData& data) { result = data; }});
  PlayFile("consent_accept");
  EXPECT_THAT(log.Take(), ElementsAre("Applied Forced True true true"));
  EXPECT_THAT(result, ElementsAre("True"));
  EXPECT_THAT(ui::VisibleTexts(), IsEmpty());

  // The second start applies the stored answer with the reason Skip. The search includes inactive
  // objects, so it also rules out a popup that was created but left hidden.
  Restart();
  world.Play("wait-log \"[Mopub] Ad Consent Granted\"");
  EXPECT_THAT(log.Take(), ElementsAre("Applied Skip True true true"));
  EXPECT_FALSE(Scene().FindByName("NewConsentPopUp", Search::IncludeInactive));
  EXPECT_THAT(world.Errors(), IsEmpty());
}

TEST_F(Consent, DeclinedItIsAskedForAgainAtTheNextStart) {
  PlayFile("consent_decline");
  EXPECT_THAT(log.Take(), ElementsAre("Applied Forced True false false"));
  EXPECT_THAT(ui::VisibleTexts(), IsEmpty());
  EXPECT_THAT(world.Calls("GrantConsent"), IsEmpty());

  Restart();
  // Five seconds with the popup open show that the start-up really waits for an answer: a refusal
  // is not reused at the next start, and initialization stays incomplete until the script accepts.
  world.Play("wait-text \"Decline\"\nwait 5");
  EXPECT_FALSE(Sdk().ConsentManager().IsInitCompleted());
  PlayFile("consent_accept");
}

TEST_F(Consent, AWithdrawalReachesTheAdServiceAndHoldsAcrossARestart) {
  AcceptAndOpenPopup();
  world.Play(R"(tap-text "Manage Choices"
                tap-text "Analytics"
                tap-text "Advertising"
                tap-text "Continue"
                tap-text "I'm Sure"
                wait-log "[Mopub] Ad Consent Revoked")");
  EXPECT_THAT(log.Take(), ElementsAre("Applied UserInitiated True false false"));

  // Unlike a refusal in the first popup, a withdrawal made later is applied at the next start
  // without asking, and the ad service and the platform both still hold it.
  Restart();
  world.RunUntilStarted();
  EXPECT_THAT(log.Take(), ElementsAre("Applied Skip True false false"));
  EXPECT_EQ(Network().CurrentConsentStatus(), MoPubBase::Consent::Status::Denied);
  EXPECT_FALSE(KestoPlatform::UserConsentData().AdConsent);
  EXPECT_FALSE(KestoPlatform::UserConsentData().AnalyticsConsent);
}

TEST_F(Consent, AfterARefusalTheFirstRunPopupAsksAgainAndEachChoiceIsKeptOnItsOwn) {
  // Flips a single choice and confirms it, leaving the other as it was. The result depends on the
  // state before: a tap on Analytics after a refusal turns it on, a tap on Advertising after an
  // acceptance turns it off.
  const auto toggle = [&](const std::string& name) {
    OpenPopup();
    world.Play(fmt::format(R"(tap-text "Manage Choices"
                              tap-text "{}"
                              tap-text "Continue"
                              tap-text "I'm Sure")",
                           name));
  };
  world.RunUntilStarted("Decline");
  log.Take();
  toggle("Analytics");
  EXPECT_THAT(log.Take(), ElementsAre("Applied UserInitiated True true false"));

  // Allowing analytics later does not make up for having refused the first popup, so it appears
  // again and nothing is applied until it is answered.
  Restart();
  world.Play("wait-text \"Decline\"\nwait 5");
  EXPECT_THAT(log.Take(), IsEmpty());
  EXPECT_FALSE(Sdk().ConsentManager().IsInitCompleted());
  PlayFile("consent_accept");
  EXPECT_THAT(log.Take(), ElementsAre("Applied Forced True true true"));

  toggle("Advertising");
  Restart();
  // Drops the line of the toggle made before the restart, so that the next read holds just what
  // the new start applied.
  log.Take();
  world.RunUntilPlayable();
  EXPECT_THAT(log.Take(), ElementsAre("Applied Skip True true false"));
  EXPECT_TRUE(world.Logged("Skipping Kesto consent with false"));
}

TEST_F(Consent, EditsThatWereNotConfirmedAreDropped) {
  AcceptAndOpenPopup();
  world.Play(R"(tap-text "Manage Choices"
                tap-text "Advertising"
                tap-text "Continue"
                wait-text "Are You Sure?"
                tap-object "Close")");
  EXPECT_THAT(ui::VisibleTexts(), IsEmpty());
  EXPECT_THAT(log.Take(), IsEmpty());

  // Leaves by another way in: a button that leads straight to the details page, followed by the
  // ordinary popup. The line applied at the end reads true for advertising although it was tapped
  // off before the popup was closed.
  auto& button = Scene().Create("Privacy").Add<ConsentButton>();
  button.page = ConsentManagementUI::PageType::Details;
  button.OnClick();
  OpenPopup();
  world.Play("tap-text \"Start Playing\"");
  EXPECT_THAT(log.Take(), ElementsAre("Applied UserInitiated True true true"));
}

// A choice has a toggle on more than one page, and what the player confirms must be what each one shows.
TEST_F(Consent, EveryToggleOfAChoiceShowsItAsItChanges) {
  AcceptAndOpenPopup();
  world.Play("tap-text \"Manage Choices\"\ntap-text \"Analytics\"");
  auto* popup = Scene().Find<ConsentManagementUI>();
  ASSERT_NE(popup, nullptr);
  // Collects the state of each toggle in order, so the matcher checks their number as well: two
  // for analytics and two for advertising.
  const auto shown = [](const auto& toggles) {
    std::vector<bool> on;
    for (const auto& toggle : toggles) on.push_back(toggle->IsOn());
    return on;
  };
  EXPECT_THAT(shown(popup->analyticsToggles), ElementsAre(false, false));
  EXPECT_THAT(shown(popup->advertisementToggles), ElementsAre(true, true));
  // Changing the choice from code must move the toggles just as a tap on one of them does.
  popup->SetAdvertisementConsent(false);
  EXPECT_THAT(shown(popup->advertisementToggles), ElementsAre(false, false));
}

TEST_F(Consent, AnUnchangedAnswerDoesNotLogInAgain) {
  world.RunUntilStarted();
  int logins = 0;
  KestoPlatform::KestoPlatformInitialized->Add(&log, [&] { ++logins; });
  // Repeats the answer already given at the start, so no login may follow within two seconds. The
  // second call changes one value and must lead to exactly one.
  Sdk().ConsentManager().ApplyConsent(ConsentChangeReason::Auto, true, true, false);
  world.Run(2);
  EXPECT_EQ(logins, 0);
  Sdk().ConsentManager().ApplyConsent(ConsentChangeReason::Auto, false, true, false);
  EXPECT_TRUE(world.RunUntil([&] { return logins == 1; }));
}

TEST_F(Consent, ARefusalIsKeptFromAnAdServiceThatDoesNotAsk) {
  // With no statement from the ad service on whether the privacy rules apply, the event reports
  // Unknown. The refusal is still applied on the SDK's side, but no revocation is sent.
  Network().settings.gdprApplies.reset();
  world.RunUntilStarted("Decline");
  EXPECT_THAT(log.Take(), ElementsAre("Applied Forced Unknown false false"));
  EXPECT_THAT(world.Calls("RevokeConsent"), IsEmpty());
}

TEST_F(Consent, WithAdvertisingOffTheStartUpFinishesAndTheAdServiceIsNotTold) {
  // Must be set before the first frame runs. The consent still reaches the platform's data, and
  // the start-up does not hang waiting for an ad service that is switched off.
  Sdk().KestoGlobalConfig().advertisementEnabled = false;
  world.RunUntilStarted();
  world.Run(1);
  EXPECT_TRUE(KestoPlatform::UserConsentData().AdConsent);
  EXPECT_THAT(world.Calls("GrantConsent"), IsEmpty());
  EXPECT_THAT(world.Errors(), IsEmpty());
}

TEST_F(Consent, TheDataFormsReachTheBackendOnceTheyHaveAnAddress) {
  AcceptAndOpenPopup();
  // The first "Send" is tapped with empty fields and must send nothing and leave the form open, or
  // the fields could not be filled afterwards. The journal confirms it, since its first download
  // request already carries the typed address.
  world.Play(R"(tap-text "My Data"
                tap-text "Request My Data"
                tap-text "Send"
                tap-object "RequestDataEmail"
                type "ada@example.com"
                tap-object "RequestDataPhoneNumber"
                type "555 0100"
                tap-text "Send")");
  EXPECT_THAT(ui::VisibleTexts(), IsEmpty());
  const Json download = FirstBackendCall("dataDownloadRequest");
  EXPECT_EQ(download["email"], "ada@example.com");
  EXPECT_EQ(download["phone"], "555 0100");

  OpenPopup();
  world.Play(R"(tap-text "My Data"
                tap-text "Delete My Data"
                tap-object "DeleteDataEmail"
                type "bob@example.com"
                tap-text "Delete")");
  EXPECT_EQ(FirstBackendCall("dataRemovalRequest")["email"], "bob@example.com");
}

TEST_F(Consent, TheDataCollectionSwitchIsStoredAtOnce) {
  AcceptAndOpenPopup();
  // Reads the record from storage each time and not the copy in memory, so the check shows that
  // the switch is saved without a confirming button.
  const auto stored = [] {
    return LoadRecord<PublicAccountData>(PublicAccountData::storageKey)->collectData;
  };
  const bool before = stored();
  world.Play("tap-text \"My Data\"\ntap-text \"Data Collection\"");
  EXPECT_EQ(stored(), !before);
}

TEST_F(Consent, APartnerListUnfolds) {
  AcceptAndOpenPopup();
  world.Play("tap-text \"Manage Choices\"");
  EXPECT_FALSE(ui::IsTextVisible("Chartboost"));
  world.Play("tap-object \"AdvertisingPartners\"\nwait-text \"Chartboost\"");
  EXPECT_EQ(ui::RectOf(*Scene().FindByName("AdvertisingPartnerPanel")).Size().y, 220);
}

}  // namespace
}  // namespace kesto::test
