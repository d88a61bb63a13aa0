// The one palette, type scale and set of sizes, in canvas units. A canvas is 1242 by 2208 on a 9:16 screen
// and about 1125 by 2440 on the tallest, so keep fixed widths within kContentWidth.
#pragma once

#include "engine/ui/label.h"

namespace kesto::ui {

inline constexpr Color kGreen = Color::Hex(0x4CC93F);   // Go on, accept, buy.
inline constexpr Color kBlue = Color::Hex(0x2F9BF4);    // Everything ordinary.
inline constexpr Color kOrange = Color::Hex(0xFF9A1F);  // Rewards for an ad.
inline constexpr Color kRed = Color::Hex(0xF4524D);     // Failure, closing, deleting.
inline constexpr Color kPurple = Color::Hex(0x9562F0);  // Special things.
inline constexpr Color kYellow = Color::Hex(0xFFCF33);  // Coins, stars, highlights.
inline constexpr Color kSlate = Color::Hex(0x8C9BB8);   // The lesser choice.
inline constexpr Color kInk = Color::Hex(0x25335A);     // Text and outlines.
inline constexpr Color kMutedInk = Color::Hex(0x66749A);
inline constexpr Color kPaper = Color::Hex(0xFBFCFF);  // Cards.
inline constexpr Color kMist = Color::Hex(0xE1E9F7);   // Wells and tracks on a card.
inline constexpr Color kSky = Color::Hex(0x6CC6FF);    // With kBlue, the ground of a full screen.
inline constexpr Color kDim = Color::Hex(0x111A38, 0.68f);

// How much lighter a raised face is at its top.
inline constexpr float kGloss = 0.24f;
// The outline of white text on a face of that colour.
constexpr Color EdgeOf(Color face) { return face.Darker(0.42f); }

// White with an outline: these read on any ground, the 3D picture included.
inline constexpr TextStyle kHeroText{
    .size = 150, .color = kWhite, .heavy = true, .outline = 0.075f, .shadow = 0.07f, .edgeColor = kInk};
inline constexpr TextStyle kTitleText = kHeroText.WithSize(96);
inline constexpr TextStyle kHudText = kHeroText.WithSize(64);
// Dark, for cards.
inline constexpr TextStyle kHeadingText{.size = 68, .color = kInk, .heavy = true};
inline constexpr TextStyle kBodyText{.size = 50, .color = kInk};
inline constexpr TextStyle kCaptionText{.size = 40, .color = kMutedInk};

inline constexpr float kMargin = 48;  // From the edge of the screen or of a card.
inline constexpr float kGap = 36;     // Between neighbours.
inline constexpr float kContentWidth = 1020;
inline constexpr float kCardRadius = 64, kControlRadius = 32;
inline constexpr float kControlHeight = 124;  // Of fields, tabs and drop-downs.
inline constexpr Vec2 kButtonSize{640, 180}, kSmallButtonSize{400, 136}, kIconButtonSize{156, 156};
// The strip along the bottom that belongs to the banner ad.
inline constexpr float kBannerHeight = 190;

inline constexpr Shadow kSoftShadow{Color::Hex(0x111A38, 0.25f), 10, 20};
inline constexpr Shadow kCardShadow{Color::Hex(0x111A38, 0.3f), 22, 48};

}  // namespace kesto::ui
