/*
 * Collects log messages while the page exists and turns them into rows while it updates. Messages
 * wait in a bounded queue, and OnUpdate makes a limited number of rows from it per frame. Each row
 * keeps its log, from which a click shows the stack trace and a search matches the message.
 */
#include "debugpanel/pages/log_page.h"

#include "debugpanel/pages/row_feed.h"
#include "debugpanel/pages/text_search.h"
#include "engine/base/enum_names.h"
#include "engine/runtime/application.h"

namespace kesto::debugpanel {
namespace {

std::string_view ColorOf(LogType type) {
  switch (type) {
    case LogType::Error:
    case LogType::Exception:
      return "red";
    case LogType::Assert:
      return "cyan";
    case LogType::Warning:
      return "yellow";
    case LogType::Log:
      return "green";
  }
  return "white";
}

}  // namespace

void LogPageElement::Init() {
  Log::MessageReceived().Add(this, [this](const std::string& message, LogType type) {
    // The queue has no lock, so messages from other threads are left out. The stack is captured
    // here, while the code that logged is still on it.
    if (IsMainThread()) OnLogMessageReceived(message, CallStack::Capture(), type);
  });
}

void LogPageElement::OnLogMessageReceived(std::string condition, CallStack stackTrace, LogType type) {
  _withoutRow.push_back({std::move(condition), std::move(stackTrace), type});
  // Drops the oldest message, so a long hidden spell holds at most kMaxRows.
  if (_withoutRow.size() > kMaxRows) _withoutRow.pop_front();
}

void LogPageElement::OnUpdate() {
  if (_withoutRow.empty()) return;
  // A page opened after a long hidden spell has a whole list waiting.
  FeedRows(*list, [this] {
    // What is left over stays queued for the next update, in order.
    for (size_t made = 0; made < kRowsPerFrame && !_withoutRow.empty(); ++made) {
      AddRow(std::move(_withoutRow.front()));
      _withoutRow.pop_front();
    }
  });
}

void LogPageElement::AddRow(KestoLog log) {
  LogPageEntryElement& row = rowTemplate(list->Content());
  row.AddListener({this, [this, &row] { OnLogSelected(row); }});
  row.SetContent(fmt::format("<color={}>{}: </color>\n{}\n", ColorOf(log.LogType), EnumName(log.LogType),
                             log.Condition));
  // Moved only now, because the text above still reads from the log.
  row.log = std::move(log);
  // During a search a new row starts hidden without being matched; the next filter edit decides
  // whether it shows.
  row.Object().SetActive(!_searching);
}

void LogPageElement::OnLogSelected(const LogPageEntryElement& row) {
  stackTraceText->SetText(row.log.StackTrace.ToString());
}

void LogPageElement::OnSearchFilterEditEnd(const std::string& filter) {
  _searching = !filter.empty();
  // Hidden rows have to be included, or those filtered out by one search could never come back in
  // the next.
  for (auto* row : list->Content().GetAllInChildren<LogPageEntryElement>(Search::IncludeInactive)) {
    row->Object().SetActive(Extensions::CaseInsensitiveContains(row->log.Condition, filter));
  }
  list->ScrollToEnd();
}

}  // namespace kesto::debugpanel
