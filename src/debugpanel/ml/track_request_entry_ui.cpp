/*
 * Fills a card with text lines from whichever details a collection entry carries. Each kind of
 * detail has its own AddLines, which formats the fields and passes them to AddLineContent, while
 * names and IDs go to the title through SetTitle. Both add to a shared line count, from which the
 * height of the line area is set once everything is in. That count is never reset, so a card is
 * meant to be filled once.
 */
#include "debugpanel/ml/track_request_entry_ui.h"

#include "debugpanel/ml/local_date_time.h"
#include "engine/base/enum_names.h"
#include "engine/base/text.h"
#include "history/collection_entry.h"
#include "playermodel/features/local_number.h"

namespace kesto::debugpanel {
namespace {

// A time that has not happened yet is a sentinel, not a real date, and shows as "---".
std::string TimeText(int64_t unixMs) {
  return unixMs == kTimeNotSet ? "---" : ToLocalDateTime(KestoExtensions::ToDateTime(unixMs));
}

}  // namespace

TrackRequestEntryUI& TrackRequestEntryUI::GenerateMLDataEntry(const CollectionEntry& entry) {
  if (const auto* identifier = entry.GetDetail<IdentifierDetail>()) {
    SetTitle(fmt::format("ID: {}", identifier->EntryID));
  }
  // The order of these calls is the order of the lines on the card, and a detail that the entry
  // lacks adds none.
  if (const auto* level = entry.GetDetail<LevelDetail>()) AddLines(*level);
  if (const auto* time = entry.GetDetail<TimeDetail>()) AddLines(*time);
  if (const auto* ad = entry.GetDetail<AdvertisementDetail>()) AddLines(*ad);
  // Comes last because the count grows with each line. An identifier, a level and a time give 1 +
  // 3 + 7 = 11 lines, so the height is 11 * 60 + 10 = 670.
  SetSize(_lineCount);
  return *this;
}

// Returns the new label so that the caller can style it further, as the level state does.
ui::Label& TrackRequestEntryUI::AddLineContent(std::string text) {
  ui::Label& line = lineTemplate(lineArea->Object());
  line.SetText(std::move(text));
  ++_lineCount;
  return line;
}

void TrackRequestEntryUI::SetTitle(std::string title) {
  titleText->SetText(std::move(title));
  titleText->Object().SetActive(true);
  ++_lineCount;
}

void TrackRequestEntryUI::AddLines(const LevelDetail& level) {
  // In the order of LevelState.
  static constexpr std::array kStateColors{"#ffff00ff", "#0000ffff", "#008000ff",
                                           "#ff0000ff", "#808000ff", "#c0c0c0ff"};
  // The state's number is the index of its colour, so a new LevelState needs an entry at the same
  // position. For a number outside the array at() throws before this line is added.
  ui::Label& state = AddLineContent(fmt::format("LevelState: <color={}>{}</color>",
                                                kStateColors.at(static_cast<size_t>(level.LevelState)),
                                                EnumName(level.LevelState)));
  // Pure blue cannot be read on a dark card without a light edge.
  if (level.LevelState == LevelState::Running) {
    state.SetStyle(state.Style().With(&ui::TextStyle::outline, 0.12f).WithEdge(kWhite).WithColor(kBlack));
  }
  AddLineContent("Retried: " + BoolText(level.Retried));
  AddLineContent("Skipped: " + BoolText(level.Skipped));
}

void TrackRequestEntryUI::AddLines(const TimeDetail& time) {
  AddLineContent("Started At: " + TimeText(time.StartedAt()));
  AddLineContent("Finished At: " + TimeText(time.FinishedAt()));
  AddLineContent("Running: " + BoolText(time.IsRunning()));
  const std::pair<const char*, int64_t> durations[] = {{"Total", time.GetTotalDuration()},
                                                       {"Inactive", time.GetInactiveDuration()},
                                                       {"Online", time.GetOnlineDuration()},
                                                       {"Offline", time.GetOfflineDuration()}};
  // Durations are in milliseconds, and the integer division drops the remainder: 1999 shows as 1
  // sec and 999 as 0 sec.
  for (const auto& [name, milliseconds] : durations) {
    AddLineContent(fmt::format("{} Duration: {} sec", name, milliseconds / 1000));
  }
}

void TrackRequestEntryUI::AddLines(const AdvertisementDetail& ad) {
  AddLineContent(fmt::format("Ad Type: {}", EnumName(ad.AdType)));
  AddLineContent(fmt::format("Ad State: {}", EnumName(ad.AdState)));
  // Goes into the title label, so the unit ID stands at the top of the card although two lines are
  // added before it. It replaces a title set from an identifier.
  SetTitle("Ad Unit ID: " + ad.AdUnitID);
  AddLineContent("Churned: " + BoolText(ad.Churned));
  AddLineContent("Clicked: " + BoolText(ad.Clicked));
  AddLineContent("Context: " + ad.Context);
  AddLineContent("Rewarded: " + BoolText(ad.Rewarded));
  AddLineContent("NetworkName: " + ad.NetworkName);
  AddLineContent("PlacementID: " + ad.PlacementID);
  AddLineContent("Price: " + ToLocalNumber(ad.Price));
  AddLineContent(fmt::format("Priority: {}", ad.Priority));
  // Each prefix ends with an open colour tag that the loop below closes, so only the time is
  // coloured, not its caption. A new row has to end the same way.
  const std::pair<const char*, int64_t> times[] = {{"Requested At: <color=#ffff00ff>", ad.RequestedAt},
                                                   {"Load Success At: <color=#008000ff>", ad.LoadSuccessAt},
                                                   {"Load Fail At: <color=#ff0000ff>", ad.LoadFailAt},
                                                   {"Trigger At At: <color=#00ffffff>", ad.TriggeredAt},
                                                   {"Impression At: <color=#00ff00ff>", ad.ImpressionAt},
                                                   {"Expired At: <color=#808080ff>", ad.ExpiredAt},
                                                   {"Dismissed At: <color=#808000ff>", ad.DismissedAt}};
  for (const auto& [prefix, time] : times) AddLineContent(prefix + TimeText(time) + "</color>");
}

}  // namespace kesto::debugpanel
