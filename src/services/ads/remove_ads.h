#pragma once

#include "engine/storage/settings.h"

namespace blorvik {

/// 1 switches off every kind of ad but the rewarded ones.
inline const Setting<int> kRemoveAds{"RemoveAds", 0};

inline bool adsRemoved() {
    return kRemoveAds.get() == 1;
}

}  // namespace blorvik
