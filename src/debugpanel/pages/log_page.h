#pragma once

#include <deque>
#include <string>

#include "debugpanel/frame/tab_page.h"
#include "debugpanel/process/call_stack.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/scroll_view.h"

namespace kesto::debugpanel {

class LogPageEntryElement;

// The main thread's log messages, with a search and the stack trace of the row that was clicked.
// A message can be written in the middle of anything, so it gets its row only in the page's own update.
class LogPageElement : public TabPage {
 public:
  struct KestoLog {
    std::string Condition;
    CallStack StackTrace;
    kesto::LogType LogType = LogType::Log;
  };

  ElementTemplate<LogPageEntryElement> rowTemplate;
  // It neither lays out nor draws the rows that are scrolled out of view.
  Ref<ui::ScrollView> list;
  Ref<ui::Label> stackTraceText;

  void Init() override;
  void OnLogMessageReceived(std::string condition, CallStack stackTrace, LogType type);
  void OnLogSelected(const LogPageEntryElement& row);
  // Shows only the rows that match, and holds new ones back. An empty filter ends the search.
  void OnSearchFilterEditEnd(const std::string& filter);

 private:
  void OnUpdate() override;
  void AddRow(KestoLog log);

  std::deque<KestoLog> _withoutRow;  // The newest kMaxRows.
  bool _searching = false;
};

class LogPageEntryElement : public Behaviour {
 public:
  Ref<ui::Label> Text;
  Ref<ui::Button> button;
  LogPageElement::KestoLog log;

  void AddListener(const Listener<>& clicked) { button->Clicked.Add(clicked); }
  void SetContent(std::string content) { Text->SetText(std::move(content)); }
};

}  // namespace kesto::debugpanel
