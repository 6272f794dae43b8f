#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace blorvik {

class Button;

/// Picks the look of the steal world. Day is always open; one entitlement opens all the others.
class ModeSelection : public Component {
public:
    std::vector<Ref<Button>> modes;  ///< By mode number. The first child of each is its selection mark.
    Ref<Button> Backbtn;
    std::vector<Ref<Node>> lockIcons;  ///< May be shorter than `modes`, and may have gaps.

    void OnModeSelected(int mode);
    static bool AreAllModesUnlocked();
    static bool IsModeUnlocked(int modeIndex);
    void UpdateModeLocks();
    void UnlockAllModes();
    void OnBackClick();

private:
    void onEnable() override;
};

}  // namespace blorvik
