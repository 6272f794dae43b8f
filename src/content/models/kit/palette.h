/*
 * Names the colours as constants that can be used at compile time. Each is written as hexadecimal
 * red, green and blue, two digits apiece. A `Color` converts to a `Paint` without a cast, so any
 * of these can be handed straight to a shape.
 */
#pragma once

#include "engine/core/math.h"

/// The colours of every model. Darken one with `shaded`, or mix two with `blend`, before adding another.
namespace blorvik::palette {

inline constexpr Color kWhite = rgb(0xffffff);
inline constexpr Color kCream = rgb(0xfff1d0);
inline constexpr Color kSilver = rgb(0xd3dbea);
inline constexpr Color kStone = rgb(0xa5adc4);
inline constexpr Color kSlate = rgb(0x687094);
inline constexpr Color kCharcoal = rgb(0x3b3a55);
inline constexpr Color kInk = rgb(0x231a3d);  ///< In place of black: pupils, mouths, lines.

// Green climbs steadily from 0x1f here to 0xf2 in `kButter`, which takes the row from red through
// orange to yellow.
inline constexpr Color kWine = rgb(0x8c1f45);
inline constexpr Color kRed = rgb(0xf5404c);
inline constexpr Color kCoral = rgb(0xff7a66);
inline constexpr Color kOrange = rgb(0xff9226);
inline constexpr Color kGold = rgb(0xffbe26);
inline constexpr Color kYellow = rgb(0xffe03d);
inline constexpr Color kButter = rgb(0xfff29a);

inline constexpr Color kLime = rgb(0xb4ec45);
inline constexpr Color kGrass = rgb(0x74d048);
inline constexpr Color kGreen = rgb(0x3cbb54);
inline constexpr Color kPine = rgb(0x1d8a5c);
inline constexpr Color kMint = rgb(0x96f2c8);
inline constexpr Color kTeal = rgb(0x1fc7b6);

// From light to dark.
inline constexpr Color kIce = rgb(0xc9f1ff);
inline constexpr Color kSky = rgb(0x5ccbff);
inline constexpr Color kBlue = rgb(0x3388f5);
inline constexpr Color kNavy = rgb(0x2c3a94);

inline constexpr Color kPlum = rgb(0x5f35a8);
inline constexpr Color kPurple = rgb(0x9a5cf5);
inline constexpr Color kLilac = rgb(0xcfb0ff);
inline constexpr Color kMagenta = rgb(0xe845b5);
inline constexpr Color kPink = rgb(0xff80bd);
inline constexpr Color kBlush = rgb(0xffc2d6);

// In each of these red is the strongest part and blue the weakest, which keeps them warm down to
// the darkest.
inline constexpr Color kPeach = rgb(0xffcba0);
inline constexpr Color kSand = rgb(0xf2d596);
inline constexpr Color kWood = rgb(0xd99a55);
inline constexpr Color kBrown = rgb(0x9c6238);
inline constexpr Color kCocoa = rgb(0x623b2b);

}  // namespace blorvik::palette
