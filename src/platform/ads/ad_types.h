#pragma once

namespace blorvik {

enum class AdNetwork { Max, Admob };
enum class AdFormat { Banner, MediumRectangle, Interstitial, Rewarded, AppOpen };

/// Where on the screen a banner or a medium rectangle sits: row by row, from the top left.
enum class AdPosition {
    TopLeft,
    TopCenter,
    TopRight,
    CenterLeft,
    Center,
    CenterRight,
    BottomLeft,
    BottomCenter,
    BottomRight,
};

/// The Admob client's own position codes and size names.
enum class AdmobPosition { Top = 0, Bottom = 1, TopLeft = 2, TopRight = 3, BottomLeft = 4, BottomRight = 5 };
enum class AdmobSize { Standard, Smart, Leaderboard, FullWidthAdaptive, MediumRectangle };

/// What can happen to an ad. A full-screen ad that is watched goes Opened, Impression, Paid, Rewarded, Closed.
enum class AdEventKind { Loaded, LoadFailed, Opened, ShowFailed, Impression, Paid, Clicked, Rewarded, Closed };

}  // namespace blorvik
