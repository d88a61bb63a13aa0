// The panel's own look: dark and dense, so that coloured text stands out and nobody takes it for the game.
#pragma once

#include <string>

#include "engine/ui/builders.h"

namespace kesto::debugpanel {

inline constexpr Color kGround = Color::Hex(0x0B0B0C), kSurface = Color::Hex(0x1C1C1F),
                       kRaised = Color::Hex(0x303036);
inline constexpr Color kBright = Color::Hex(0xECEEF3), kMuted = Color::Hex(0x9398A5),
                       kAccent = Color::Hex(0x52B1FF);

inline constexpr ui::TextStyle kRowText{.size = 40, .color = kBright, .alignment = ui::kMiddleLeft};
inline constexpr ui::TextStyle kNoteText = kRowText.WithSize(36).WithColor(kMuted);
inline constexpr ui::TextStyle kControlText = kRowText.Aligned(ui::kCenter).OneLine();
inline constexpr ui::TextStyle kStrongText = kRowText.WithSize(44).With(&ui::TextStyle::heavy, true);

inline constexpr float kInset = 28, kSpacing = 16, kRadius = 22, kBarHeight = 104;
// A list reaches this far into the page's right margin, and pads its rows back, to make a lane for its thumb.
inline constexpr float kThumbLane = 19;
inline constexpr ui::Padding kListPadding{0, kThumbLane, 0, kInset};
inline constexpr float kRowGap = 12;

// Makes the object a column of bars and lists, of which the lists share the height that is left.
ui::LayoutGroup& MakePage(SceneObject& object);
// A rounded column, as high as its content.
ui::LayoutGroup& AddBox(ui::Parent parent);
// A scrolling column, with an icon and a hint in its place while it shows no row.
ui::ScrollView& AddList(ui::Parent parent, ui::Sprite emptyIcon, std::string emptyHint);
// An icon and a title in the accent colour.
ui::LayoutGroup& AddHeading(ui::Parent parent, ui::Sprite icon, std::string title);
// A toggle that shares a row with others. Its own image is its face, and a line marks it while it is on.
ui::Toggle& AddChip(ui::Parent row, std::string text, Color mark = kAccent);

}  // namespace kesto::debugpanel
