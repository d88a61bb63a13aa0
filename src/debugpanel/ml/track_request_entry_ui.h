#pragma once

#include <string>

#include "debugpanel/frame/tab_page.h"
#include "engine/ui/label.h"

namespace kesto {
class AdvertisementDetail;
class CollectionEntry;
class LevelDetail;
class TimeDetail;
}  // namespace kesto

namespace kesto::debugpanel {

// A card with the details of one session, level attempt or ad, as they stood when it was filled.
class TrackRequestEntryUI : public Behaviour {
 public:
  static constexpr float kLineHeight = 60;

  // The first line of the line area. It stays hidden for an entry that has nothing to name it by.
  Ref<ui::Label> titleText;
  ElementTemplate<ui::Label> lineTemplate;
  Ref<ui::Rect> lineArea;

  // Throws std::out_of_range for a level state that has no name.
  TrackRequestEntryUI& GenerateMLDataEntry(const CollectionEntry& entry);
  ui::Label& AddLineContent(std::string text);
  void SetSize(int lineCount) { lineArea->Height(lineCount * kLineHeight + 10); }

 private:
  void SetTitle(std::string title);
  void AddLines(const LevelDetail& level);
  void AddLines(const TimeDetail& time);
  void AddLines(const AdvertisementDetail& ad);

  int _lineCount = 0;  // With the title.
};

}  // namespace kesto::debugpanel
