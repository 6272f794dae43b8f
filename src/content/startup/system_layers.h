#pragma once

/// The sort orders of the canvases that lie over those of the game's scenes.
namespace blorvik::sort_order {

inline constexpr int kAdViews = 1000;
inline constexpr int kStartup = 1005;  ///< No banner is seen before the player has agreed to ads.
inline constexpr int kNoAdNotice = 1010;
inline constexpr int kFullScreenAd = 1020;
inline constexpr int kToast = 1030;
inline constexpr int kFrameRate = 1040;
inline constexpr int kFocusRing = 1050;  ///< Over everything that can be pressed.

}  // namespace blorvik::sort_order
