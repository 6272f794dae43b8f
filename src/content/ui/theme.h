#pragma once

#include "engine/ui/image.h"
#include "engine/ui/lettering.h"

/// The colours, measures and styles that every screen shares. The art in assets/art uses the same colours.
namespace blorvik::theme {

inline constexpr Color kInk = rgb(0x2b1f4e);  ///< Every outline, and text on paper.
inline constexpr Color kWhite = rgb(0xffffff);
inline constexpr Color kPaper = rgb(0xfff6e0);
inline constexpr Color kSand = rgb(0xf3ddb4);

inline constexpr Color kGreen = rgb(0x55d040);   ///< Go on, buy, yes.
inline constexpr Color kBlue = rgb(0x35aaff);    ///< Neutral.
inline constexpr Color kRed = rgb(0xff4d5e);     ///< Close, leave, danger.
inline constexpr Color kPurple = rgb(0xa266ff);  ///< Shows an ad.
inline constexpr Color kYellow = rgb(0xffd23f);  ///< Chosen, or precious.
inline constexpr Color kOrange = rgb(0xff9430);
inline constexpr Color kPink = rgb(0xff6fbd);
inline constexpr Color kTeal = rgb(0x22cdb8);
inline constexpr Color kGrey = rgb(0x9aa2c8);  ///< Switched off.

inline constexpr float kMargin = 20;     ///< From the edges of the screen.
inline constexpr float kTouchSize = 76;  ///< The side of a small button.
inline constexpr float kRound = 1000;    ///< A radius that makes a pill or a disc.

/// What to leave free for the banner, at the top centre, and for the medium rectangle, at the bottom left.
inline constexpr Vec2 kBannerRoom{420, 64};
inline constexpr Vec2 kRectangleRoom{320, 270};

/// Raised letters with an ink outline, which read on anything.
TextStyle outlinedText(float size, Color color = kWhite);
/// Wrapping ink letters, for paper.
TextStyle bodyText(float size);

/// The face of a button or a card: outlined, lit from above, with a lip.
BoxStyle raisedBox(Color color, float radius = 22);
/// A hollow in paper that groups what lies on it.
BoxStyle wellBox(float radius = 20);
/// Dark glass, to put light text over the 3D world.
BoxStyle glassBox(float radius = kRound);
BoxStyle flatBox(Color color, float radius = 0);

}  // namespace blorvik::theme
