#pragma once

#include <algorithm>

#include "engine/storage/settings.h"

// What the player has earned for good. Each flag is 1 once granted; the one that removes ads lives with the ads.
namespace blorvik {

inline const Setting<int> kUnlockAllModes{"UnlockAllModes", 0};
inline const Setting<int> kBuyAllCharacter{"buy_all_character", 0};
inline const Setting<int> kInAppCharacters{"InApp_Characters", 0};
inline const Setting<int> kInAppWeapons{"InApp_Weapons", 0};
inline const Setting<int> kUnlockEverything{"unlockeverything", 0};
inline const Setting<int> kGoldenBased{"GoldenBased", 0};
inline const Setting<int> kMultiBaseUnlocked{"MultiBaseUnlocked", 0};
inline const Setting<int> kRoyalPass{"RoyalPass", 0};
inline const Setting<int> kUnlockCharacterStuff{"UnlockCharacterStuff", 0};

/// The steal player's walking speed, m/s.
inline const Setting<float> kPlayerSpeed{"PlayerSpeed", 0};
inline constexpr float kMaxPlayerSpeed = 20;

inline float storedPlayerSpeed() {
    return std::clamp(kPlayerSpeed.get(), 0.0F, kMaxPlayerSpeed);
}

}  // namespace blorvik
