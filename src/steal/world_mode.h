#pragma once

#include "engine/storage/settings.h"

namespace blorvik {

/// The variants of the steal world.
enum class WorldMode { Day, Night, Cars, Galaxy, GalaxyMultiStorey, YinYang, Halloween };

inline const Setting<int> kSelectedMode{"SelectedMode", 0};

/// A stored value that is no mode reads as Day.
inline WorldMode selectedMode() {
    const auto mode = static_cast<WorldMode>(kSelectedMode.get());
    return mode >= WorldMode::Day && mode <= WorldMode::Halloween ? mode : WorldMode::Day;
}

}  // namespace blorvik
