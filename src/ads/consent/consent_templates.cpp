/*
 * Builds the first-run consent popup and the consent management popup in code, and registers both
 * builders as scene templates. A builder adds the popup's component to the root, creates the
 * controls, stores the ones the component needs in its fields and connects the buttons to its
 * methods. The management popup has six pages, all created hidden; ConsentManagementUI shows one
 * at a time. Its Details and Settings pages share one note of where the Reconsider page's "Back"
 * leads.
 */
#include "ads/consent/consent_templates.h"

#include <memory>

#include "ads/consent/consent_management_ui.h"
#include "ads/consent/consent_widgets.h"
#include "ads/consent/new_consent_popup.h"
#include "engine/scene/scene_graph.h"
#include "engine/ui/builders.h"

namespace kesto {
namespace {

using namespace ui;
using Popup = ConsentManagementUI;

constexpr float kButtonHeight = 160;
constexpr TextStyle kNoteText = kCaptionText.Aligned(kMiddleLeft);
constexpr TextStyle kItemText = kHeadingText.WithSize(54).Aligned(kMiddleLeft);

// One thing that the player's data is used for.
struct Purpose {
  // The name is both the switch's text and the start of node names, such as "AnalyticsPartners",
  // so rewording it renames those nodes too.
  const char *name, *icon;
  Color color;
  const char *summary, *partners;
};

// The partners are plain text shown to the player. Nothing derives them from the ad settings, so a
// change of services has to be made here as well.
constexpr Purpose kAnalytics{"Analytics", "chart-bar", kBlue,
                             "Shows us how the game is played, so we can improve it.",
                             "Kesto, Firebase, GameAnalytics, Facebook, Adjust"};
constexpr Purpose kAdvertising{"Advertising", "bullhorn", kOrange,
                               "Picks ads that suit you. Ads keep the game free.",
                               "MoPub, Vungle, IronSource, Chartboost, Facebook, Fyber, InMobi, Mintegral"};

Image& AddBadge(Parent parent, const char* icon, Color color, float size) {
  // The icon takes 58% of the disc: a badge of 120 gets an icon of 69.6. The disc is returned so
  // that the caller can place it.
  Image& disc =
      AddPanel(parent, color, kRound).Sized(Vec2(size)).Shaded(color.Lighter(0.25f), color).Decorative();
  AddIcon(disc, icon, size * 0.58f, kWhite).At(kCenter);
  return disc;
}

void AddEmblem(Parent page, const char* icon, Color color) {
  // The badge of 226 leaves a pale ring of 32 on each side of the 290 halo.
  Image& halo = AddPanel(page, color.Lighter(0.85f), kRound).Sized({290, 290});
  AddBadge(halo, icon, color, 226).At(kCenter);
}

// A tinted group on a card.
LayoutGroup& AddWell(Parent parent) {
  LayoutGroup& column = AddColumn(parent, 16).Padded(32);
  // The background sits on the column's own object. As a child it would be laid out as one more
  // item of the column.
  column.Object().Add<Image>().Tinted(kMist.Lighter(0.35f)).Rounded(kControlRadius);
  return column;
}

// The page whose choices the reconsider page asks about, and to which its "Back" returns.
using ConfirmedPage = std::shared_ptr<void (Popup::*)()>;

// Notes the page, then asks for confirmation unless every consent is on.
Button& ConfirmsChoicesOf(Button& button, Popup& popup, const ConfirmedPage& confirmed,
                          void (Popup::*page)()) {
  // The pointer is shared, so this write reaches the "Back" listener built elsewhere. If "Save" on
  // the Settings page is clicked with ads off, "Back" leads to Settings rather than Details.
  return button.OnClicked({&popup, [confirmed, page] { *confirmed = page; }})
      .OnClicked({&popup, &Popup::OnDetailsPageAcceptButtonClicked});
}

void AddPurposeSummary(Parent parent, const Purpose& purpose) {
  LayoutGroup& row = AddRow(parent, 28);
  AddBadge(row, purpose.icon, purpose.color, 120);
  AddLabel(row, purpose.summary, kNoteText.WithSize(44)).Flex();
}

void BuildFirstRunPopup(SceneObject& root) {
  RectOf(root);
  auto& popup = root.Add<NewConsentPopUp>();
  LayoutGroup& card = AddDialog(root, "Welcome!");
  AddEmblem(card, "security", kBlue);
  popup.description =
      AddLabel(card, "May we and our partners use your device's advertising ID and gameplay data?");
  LayoutGroup& purposes = AddWell(card).Spaced(28);
  AddPurposeSummary(purposes, kAnalytics);
  AddPurposeSummary(purposes, kAdvertising);
  AddLabel(card, "You can play either way, and change your mind at any time in the privacy settings.",
           kCaptionText);

  // Both buttons get this besides their own handler, so either answer closes the popup. The root
  // is only deactivated, not destroyed.
  const Listener<> hide(&root, [&root] { root.SetActive(false); });
  LayoutGroup& answers = AddRow(card);
  Button& no = AddButton(answers, "Decline", kSlate).Height(kButtonHeight).FillWidth();
  Button& yes = AddButton(answers, "Accept", kGreen).Height(kButtonHeight).FillWidth();
  popup.noButtonText = no.OnClicked({&popup, &NewConsentPopUp::OnNoButtonClick}).OnClicked(hide).label;
  popup.yesButtonText = yes.OnClicked({&popup, &NewConsentPopUp::OnYesButtonClick}).OnClicked(hide).label;
}

// Fills in the popup's reference to the page as well as building its card.
// ConsentManagementUI::Open uses all six references whichever page it shows, so each page has to
// be built. The close button leaves without applying any edits.
LayoutGroup& AddPage(Popup& popup, Ref<SceneObject>& page, const char* name, const char* title, Color color) {
  page = AddNode(popup, name).Hidden().Object();
  LayoutGroup& card = AddDialog(*page, title, color);
  AddCloseButton(card).OnClicked({&popup, &Popup::CloseConsentPopup});
  return card;
}

Button& AddWideButton(Parent card, const char* text, Color color, const char* icon) {
  return AddButton(card, text, color, icon).Height(kButtonHeight).FillWidth();
}

// "Back" beside the page's own action, which it answers.
Button& AddFooter(Parent card, const Listener<>& back, const char* action, Color color) {
  // "Back" has a fixed width of 300 and the action fills the rest of the row. Only "Back" is
  // connected here; the returned action button does nothing until the caller gives it a listener.
  LayoutGroup& row = AddRow(card);
  AddButton(row, "Back", kSlate).Sized({300, kButtonHeight}).OnClicked(back);
  return AddButton(row, action, color).Height(kButtonHeight).FillWidth();
}

void AddPartnerList(Parent parent, const Purpose& purpose) {
  Image& panel = AddPanel(parent, kPaper, 24).Named(std::string(purpose.name) + "PartnerPanel");
  // Cuts off what reaches past the panel's edge, which hides the partner text while the panel is
  // folded.
  panel.Object().Add<Clip>();
  auto& fold = panel.Object().Add<PartnerToggle>();
  fold.partnerPanel = panel.Object();
  // The folded height comes from PartnerToggle, and both the header's height and the start of the
  // text below it follow from it. A change of sizeOff thus moves all three together.
  const auto closedHeight = static_cast<float>(fold.sizeOff);
  panel.Height(closedHeight);

  Rect& header = AddNode(panel, std::string(purpose.name) + "Partners").DockTop(closedHeight, 0, 28);
  auto& toggle = header.Object().Add<Toggle>().OnChanged({&fold, &PartnerToggle::OnPanelToggled});
  toggle.pressedScale = 1;
  AddLabel(header, "Our partners", kNoteText.WithSize(44).WithColor(kBlue)).Fill();
  // Both icons lie on the same spot, one for each state of the toggle. C++ does not fix which
  // AddIcon call runs first, so do not rely on their order among the header's children.
  toggle.SetLooks(&AddIcon(header, "chevron-up", 72, kBlue).At(kMiddleRight).Object(),
                  &AddIcon(header, "chevron-down", 72, kBlue).At(kMiddleRight).Object());
  AddLabel(panel, purpose.partners, kNoteText.WithSize(36).Aligned(kTopLeft)).DockTop(100, closedHeight, 28);
}

void AddAnalyticsSwitch(Parent parent, Popup& popup) {
  // Called for the Details page and again for Settings, so the list ends up with two switches for
  // one choice. ShowChoice walks the list to keep them alike; a switch left out of it would show
  // an outdated value. The initial "off" is replaced when the stored consent is loaded.
  popup.analyticsToggles.push_back(
      AddSwitch(parent, kAnalytics.name, false, kItemText).OnChanged({&popup, &Popup::SetAnalyticsConsent}));
}

void AddAdvertisingSwitch(Parent parent, Popup& popup) {
  popup.advertisementToggles.push_back(AddSwitch(parent, kAdvertising.name, false, kItemText)
                                           .OnChanged({&popup, &Popup::SetAdvertisementConsent}));
}

void BuildWelcomePage(Popup& popup) {
  LayoutGroup& card = AddPage(popup, popup.welcomePage, "WelcomePage", "Your Privacy", kBlue);
  AddEmblem(card, "security", kBlue);
  AddLabel(card,
           "With your consent, we and our partners use your data "
           "to improve the game and to show ads that suit you.");
  // Turns both consents on and confirms them in one click, so the Reconsider page does not come
  // up.
  AddWideButton(card, "Allow All", kGreen, "check").OnClicked({&popup, &Popup::AutoGiveAllConsent});
  AddWideButton(card, "Manage Choices", kBlue, "tune").OnClicked({&popup, &Popup::OpenDetailsPage});
  AddWideButton(card, "My Data", kPurple, "account").OnClicked({&popup, &Popup::OpenSettingsPage});
}

void BuildDetailsPage(Popup& popup, const ConfirmedPage& confirmed) {
  LayoutGroup& card = AddPage(popup, popup.welcomeDetailsPage, "DetailsPage", "Your Choices", kBlue);
  // Pairs each purpose with the function that adds its switch. Both functions need the same
  // signature for the pairs to have one type.
  for (const auto& [purpose, addSwitch] :
       {std::pair(kAnalytics, &AddAnalyticsSwitch), std::pair(kAdvertising, &AddAdvertisingSwitch)}) {
    LayoutGroup& well = AddWell(card);
    addSwitch(well, popup);
    AddPurposeSummary(well, purpose);
    AddPartnerList(well, purpose);
  }
  Button& accept = AddFooter(card, {&popup, &Popup::OpenWelcomePage}, "Continue", kGreen);
  // ShowChoice rewrites this label as the switches change: "Start Playing" with both on, otherwise
  // "Continue". The "Save" button on the Settings page is not handed over and keeps its text.
  popup.acceptButtonText =
      ConfirmsChoicesOf(accept.Named("ConfirmChoices"), popup, confirmed, &Popup::OpenDetailsPage).label;
}

void BuildReconsiderPage(Popup& popup, const ConfirmedPage& confirmed) {
  LayoutGroup& card = AddPage(popup, popup.reconsiderPage, "ReconsiderPage", "Are You Sure?", kOrange);
  AddEmblem(card, "help", kOrange);
  AddLabel(card,
           "Without your consent you will still see ads, but they may suit you less, "
           "and we learn less about what to improve.");
  AddLabel(card, "You can change this at any time.", kCaptionText);
  // Reads as popup.*(*confirmed): the shared pointer yields a pointer to a method, which is then
  // called on the popup. It is looked up at the click, so it gives the page noted last, not the
  // one set when the popup was built.
  AddFooter(card, {&popup, [&popup, confirmed] { (popup.**confirmed)(); }}, "I'm Sure", kOrange)
      .OnClicked({&popup, &Popup::OnIamSureButtonClicked});
}

void BuildSettingsPage(Popup& popup, const ConfirmedPage& confirmed) {
  LayoutGroup& card = AddPage(popup, popup.settingsPage, "SettingsPage", "Data Settings", kPurple);
  LayoutGroup& consents = AddWell(card);
  AddAnalyticsSwitch(consents, popup);
  AddAdvertisingSwitch(consents, popup);

  LayoutGroup& collection = AddWell(card);
  // This switch has its own component and acts on each change, without "Save" or the Reconsider
  // page. It is not among the toggles that ShowChoice updates.
  auto& binding = collection.Object().Add<GDPRPopupUI>();
  binding.dataCollectionToggle = AddSwitch(collection, "Data Collection", false, kItemText)
                                     .OnChanged({&binding, &GDPRPopupUI::OnToggle});
  AddLabel(collection, "Saved with your account at once.", kNoteText);

  AddWideButton(card, "Request My Data", kBlue, "download").OnClicked({&popup, &Popup::OpenRequestDataPage});
  AddWideButton(card, "Delete My Data", kRed, "delete").OnClicked({&popup, &Popup::OpenDeleteDataPage});
  // "Back" does not undo edits: the switches keep them while the popup stays open, and a
  // confirmation on the Details page would apply them too.
  ConfirmsChoicesOf(AddFooter(card, {&popup, &Popup::OpenWelcomePage}, "Save", kGreen), popup, confirmed,
                    &Popup::OpenSettingsPage);
}

// Asks only for an "@" with something on both sides: "a@b" passes, while "@b", "a@" and an empty
// text fail. The npos test has to come first, as npos + 1 wraps round to 0 and would pass the last
// comparison.
bool LooksLikeEmail(const std::string& text) {
  const size_t at = text.find('@');
  return at != std::string::npos && at > 0 && at + 1 < text.size();
}

// A request without an address could never be answered, and the popup closes as if it had been made.
void RequireEmail(TextField& email, Label& hint, Button& send) {
  // One listener sets both the button and the hint, so the two cannot disagree. It holds them by
  // reference, and both must exist for as long as it can be called.
  const Listener<const std::string&> check(&send, [&hint, &send](const std::string& text) {
    send.interactable = LooksLikeEmail(text);
    hint.SetText(send.interactable ? "We will answer to this address."
                                   : "Enter your e-mail address to go on.");
  });
  email.ValueChanged.Add(check);
  // Run once by hand, because no change has been reported yet: an empty field thus starts with the
  // button off and the hint asking for an address.
  check(email.Text());
}

void BuildRequestPage(Popup& popup) {
  LayoutGroup& card = AddPage(popup, popup.requestDataPage, "RequestDataPage", "Request Data", kBlue);
  AddEmblem(card, "download", kBlue);
  AddLabel(card, "We will send you a copy of the data that we hold about you.");
  popup.requestDataEmail = AddTextField(card, "E-mail").Named("RequestDataEmail");
  popup.requestDataPhoneNumber =
      AddTextField(card, "Phone number (optional)").Named("RequestDataPhoneNumber");
  popup.requestDataIdentifier = AddTextField(card, "Player ID (optional)").Named("RequestDataIdentifier");
  Label& hint = AddLabel(card, "", kCaptionText);
  Button& send = AddFooter(card, {&popup, &Popup::OpenSettingsPage}, "Send", kGreen);
  // Phone number and player ID take no part in the check and are sent as typed, even when empty.
  RequireEmail(*popup.requestDataEmail, hint, send.OnClicked({&popup, &Popup::RequestModifyData}));
}

void BuildDeletePage(Popup& popup) {
  LayoutGroup& card = AddPage(popup, popup.deleteDataPage, "DeleteDataPage", "Delete Data", kRed);
  AddEmblem(card, "delete", kRed);
  AddLabel(card, "We will remove your data from our servers. This cannot be undone.");
  popup.deleteDataEmail = AddTextField(card, "E-mail").Named("DeleteDataEmail");
  popup.deleteDataIdentifier = AddTextField(card, "Player ID (optional)").Named("DeleteDataIdentifier");
  Label& hint = AddLabel(card, "", kCaptionText);
  Button& send = AddFooter(card, {&popup, &Popup::OpenSettingsPage}, "Delete", kRed);
  // No further question follows: once the address passes the check, a click calls DeleteData and
  // closes the popup.
  RequireEmail(*popup.deleteDataEmail, hint, send.OnClicked({&popup, &Popup::DeleteData}));
}

void BuildManagementPopup(SceneObject& root) {
  RectOf(root);
  auto& popup = root.Add<Popup>();
  // Shared ownership, because the listeners that use it outlive this function. It starts at the
  // Details page so that "Back" has a target even if the Reconsider page is opened before any
  // choice was submitted.
  const auto confirmed = std::make_shared<void (Popup::*)()>(&Popup::OpenDetailsPage);
  BuildWelcomePage(popup);
  BuildDetailsPage(popup, confirmed);
  BuildReconsiderPage(popup, confirmed);
  BuildSettingsPage(popup, confirmed);
  BuildRequestPage(popup);
  BuildDeletePage(popup);
}

}  // namespace

// Has to run before either popup is created from its template. The builders run per popup, so each
// one created gets its own controls and its own note of the confirmed page.
void RegisterConsentTemplates() {
  Scene().RegisterTemplate(NewConsentPopUp::kTemplateName, BuildFirstRunPopup);
  Scene().RegisterTemplate(Popup::kTemplateName, BuildManagementPopup);
}

}  // namespace kesto
