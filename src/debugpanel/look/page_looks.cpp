/*
 * Lays out five pages of the panel and connects them to their components. Each builder makes the
 * root a column, adds the page's component, and gives it the labels, lists and row templates that
 * it fills at run time. The row functions are handed over as templates, so no row exists when a
 * page is built. Clicks that only change the look, such as unfolding an event or marking a log
 * row, are handled here.
 */
#include "debugpanel/look/page_looks.h"

#include "debugpanel/look/style.h"
#include "debugpanel/ml/ml_widgets.h"
#include "debugpanel/pages/ad_networks_page.h"
#include "debugpanel/pages/event_page.h"
#include "debugpanel/pages/expandable_ui.h"
#include "debugpanel/pages/log_page.h"
#include "debugpanel/pages/profile_page.h"
#include "debugpanel/pages/remote_page.h"
#include "engine/ui/draw/text_layout.h"

namespace kesto::debugpanel {
namespace {

using namespace ui;

// Returns the empty label under the heading, for the page to write into.
Label& AddReadout(Parent page, Sprite icon, std::string title) {
  LayoutGroup& box = AddBox(page).Spaced(kSpacing).Padded(kInset);
  AddHeading(box, std::move(icon), std::move(title));
  return AddLabel(box, "", kRowText.WithSize(48).Verbatim());
}

AdNetworkEntryElement& AddNetworkRow(SceneObject& list) {
  LayoutGroup& row = AddRow(AddBox(list), 0).Height(84);
  AddIcon(row, "access-point", 56, kAccent);
  // The entry goes on the box, the parent of this inner row, so that its object is the whole row
  // of the list.
  auto& entry = row.Object().Parent()->Add<AdNetworkEntryElement>();
  entry.text = AddLabel(row, "", kRowText.WithSize(46).OneLine().Verbatim());
  return entry;
}

// Expects the box to have an Image on its own object, as those from AddBox do.
Button& MakeClickable(LayoutGroup& box) {
  auto& button = box.Object().Add<Button>();
  button.face = box.Object().Get<Image>();
  button.pressedScale = 0.99f;
  return button;
}

EventEntryElement& AddEventRow(SceneObject& list) {
  // Its size of 36 sets the spacing below: the empty first line is 36 * kLineHeight high, and 8
  // minus that height leaves a gap of 8 between the title and the first visible line.
  constexpr TextStyle kDataText = kNoteText.Verbatim();
  // The data begins with a line break, which is pulled up behind the title.
  LayoutGroup& box = AddBox(list).Padded({kInset, 84, 24, 24}).Spaced(8 - kDataText.size * kLineHeight);
  auto& row = box.Object().Add<EventEntryElement>();
  row.titleText = AddLabel(box, "", kRowText.WithSize(38));
  row.contentText = AddLabel(box, "", kDataText).Hidden();
  // Kept out of the column, in the right padding of 84: the icon's 56 and its margin of 16 take 72
  // of it.
  Image& chevron = AddIcon(box, "chevron-down", 56, kMuted).IgnoreLayout().At(kTopRight, {-kSpacing, -20});

  auto& fold = box.Object().Add<ExpandableUI>();
  fold.content = row.contentText->Object();
  // The chevron is chosen after the toggling, so it shows the new state. The captured references
  // are to scene objects, not to locals of this function.
  MakeClickable(box).Clicked.Add(&fold, [&fold, &chevron] {
    fold.ToggleExpand();
    chevron.sprite = fold.IsOpen() ? "chevron-up" : "chevron-down";
  });
  return row;
}

Label& AddEventCounter(Parent row) {
  return AddLabel(AddPanel(row, kSurface, kRadius).Height(kBarHeight), "", kControlText).Fill({kSpacing, 0});
}

// Comes without a position, which the caller sets.
Button& AddDismissButton(Parent parent, std::string name) {
  auto& button = AddNode(parent, std::move(name)).Sized(Vec2(kBarHeight)).Object().Add<Button>();
  AddIcon(button, "close", 56, kMuted).At(kCenter);
  return button;
}

void AddSearchField(Parent parent, LogPageElement& page) {
  TextField& field = AddTextField(parent, "Search, then press Return").Height(kBarHeight).Named("Log Search");
  field.Object().Get<Image>()->color = kRaised;
  field.label->SetStyle(kRowText.OneLine().Verbatim());
  field.placeholder->SetStyle(kRowText.WithColor(kMuted));
  // Keeps 104 free on both sides of the text: the magnifier ends at 28 + 56 = 84 on the left, and
  // the clear button is 104 wide on the right.
  RectOf(*field.label->Object().Parent()).Fill({kBarHeight, 0});
  AddIcon(field, "magnify", 56, kMuted).At(kMiddleLeft, {kInset, 0});
  field.EditEnded.Add(&page, &LogPageElement::OnSearchFilterEditEnd);

  // Hidden at first, as the field starts empty; the listener below shows it while there is text.
  Button& clear = AddDismissButton(field, "Clear Search").At(kMiddleRight).Hidden();
  field.ValueChanged.Add(&clear,
                         [&clear](const std::string& text) { clear.Object().SetActive(!text.empty()); });
  // Tells the page directly, so the filter is lifted at once and not at the end of some later
  // edit.
  clear.Clicked.Add(&page, [&page, &field] {
    field.SetText("");
    page.OnSearchFilterEditEnd("");
  });
}

// Opens under the log when a row is clicked, and marks that row.
class StackTracePane : public Behaviour {
 public:
  Ref<ScrollView> view;

  // Closes first, so that the row marked before loses its outline. The view is shared by all rows,
  // so it is also scrolled back from where the last trace left it.
  void Open(Image& row) {
    Close();
    _marked = row.Outlined(kAccent, 4);
    view->ScrollToStart();
    Object().SetActive(true);
  }
  void Close() {
    // Nothing is marked until the first Open.
    if (_marked) _marked->outline = {};
    Object().SetActive(false);
  }

 private:
  Ref<Image> _marked;
};

// The pane only shows and hides the text; the label itself is handed to the page.
StackTracePane& AddStackTracePane(Parent parent, LogPageElement& page) {
  auto& pane = AddNode(parent, "Stack Trace").Height(600).Hidden().Object().Add<StackTracePane>();
  Image& card = AddPanel(pane, kRaised, kRadius).Fill({0, 0, 0, kInset});
  AddHeading(card, "layers", "Stack trace").DockTop(kBarHeight, 0, kInset);
  AddDismissButton(card, "Close Stack Trace").At(kTopRight).Clicked.Add(&pane, &StackTracePane::Close);
  // The pane's 600 less the bottom gap of 28 makes a card of 572. Less 104 for the heading and 16
  // below, the view is 452 high.
  pane.view = AddScrollView(card).Fill({kInset, kSpacing, kBarHeight, kSpacing});
  page.stackTraceText = AddLabel(pane.view->Content(), "", kRowText.WithSize(36).Verbatim());
  return pane;
}

LogPageEntryElement& AddLogRow(SceneObject& list, StackTracePane& pane) {
  LayoutGroup& box = AddBox(list);
  auto& row = box.Object().Add<LogPageEntryElement>();
  row.Text = AddLabel(box, "", kRowText.WithSize(36));
  row.button = MakeClickable(box);
  // Reads the button's face at the click, to outline the row's own panel.
  row.AddListener({&pane, [&pane, &row] { pane.Open(*row.button->face); }});
  return row;
}

RemoteConfigEntryElement& AddRemoteRow(SceneObject& list) {
  LayoutGroup& box = AddBox(list).Padded({kInset, 22});
  auto& row = box.Object().Add<RemoteConfigEntryElement>();
  row.text = AddLabel(box, "", kRowText.WithSize(38));
  return row;
}

// The toggle joins no group, so several of these can be on together. The state is given twice, to
// the toggle and to its colour changer, and the two must agree.
Toggle& AddGroupToggle(Parent row, std::string text, Color mark, bool on) {
  Toggle& toggle = AddChip(row, std::move(text), mark);
  toggle.SetOn(on);
  toggle.Object().Add<ToggleColorChanger>().initiallyOn = on;
  return toggle;
}

}  // namespace

void BuildProfilePage(SceneObject& root) {
  MakePage(root);
  auto& page = root.Add<ProfilePageElement>();
  page.deviceInfoText = AddReadout(root, "cellphone", "Identity");
  page.memoryText = AddReadout(root, "memory", "Frame time and memory");
}

void BuildAdNetworksPage(SceneObject& root) {
  AddLabel(MakePage(root), "Networks that have delivered an ad, each with the type of its first", kNoteText);
  auto& page = root.Add<AdNetworksPageElement>();
  page.content = AddList(root, "access-point", "No ad has been shown yet").Content();
  page.rowTemplate = AddNetworkRow;
}

void BuildEventPage(SceneObject& root) {
  LayoutGroup& counters = AddRow(MakePage(root), kSpacing);
  auto& page = root.Add<EventPageElement>();
  page.requestsText = AddEventCounter(counters);
  page.successfulText = AddEventCounter(counters);
  page.failedText = AddEventCounter(counters);
  // Comes after the three labels are set, as they are created empty.
  page.ShowCounters();
  page.list = AddList(root, "send", "No event has been tracked yet");
  page.rowTemplate = AddEventRow;
}

void BuildLogPage(SceneObject& root) {
  auto& page = root.Add<LogPageElement>();
  AddSearchField(MakePage(root), page);
  page.list = AddList(root, "console", "No messages to show");
  // The capture is evaluated once, when the lambda is made, so all rows share one pane. It is
  // added after the list and so stands below it in the column.
  page.rowTemplate = [&pane = AddStackTracePane(root, page)](SceneObject& list) -> LogPageEntryElement& {
    return AddLogRow(list, pane);
  };
}

void BuildRemotePage(SceneObject& root) {
  LayoutGroup& groups = AddRow(MakePage(root), kSpacing);
  auto& page = root.Add<RemotePageElement>();
  // Only the fetched keys are switched on at first.
  page.fetchedToggle = AddGroupToggle(groups, "Fetched", kGreen, true);
  page.defaultToggle = AddGroupToggle(groups, "Default", kYellow, false);
  page.notExistToggle = AddGroupToggle(groups, "Not exist", kRed, false);
  page.content = AddList(root, "tune", "No keys in the groups that are switched on").Content();
  page.rowTemplate = AddRemoteRow;
}

}  // namespace kesto::debugpanel
