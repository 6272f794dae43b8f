#pragma once

#include "engine/scene/component.h"
#include "engine/storage/settings.h"

namespace blorvik {

class BlorvikCharacter;

/// The box that a LuckyBox grant opens when the player's hub names none.
inline const Setting<int> kSelectedLuckyBoxIndex{"SelectedLuckyBoxIndex", -1};

enum class GrantKind {
    RemoveAds,
    UnlockAllWeapons,
    UnlockModes,
    UnlockCharacters,
    UnlockEverything,
    tenKconins,
    Firftykcoins,
    Hundradkkoins,
    GoldenBase,
    LuckyBox,
    RoyalPass,
    UnlockAllStuff,
    MultiBase,
    UnlockPendingCharacter,
    PLayerSpeed,
};

/// Hands out entitlements: each grant stores its flags and has its effect on whatever of the scene it finds.
/// Every scene that grants holds one.
class PlayerPrefManager : public Component {
public:
    static inline Ref<PlayerPrefManager> Instance;

    Ref<BlorvikCharacter> PendingCharacter;
    float playerspeedBtnHOlderlValue = 0;  ///< What GrantKind::PLayerSpeed adds, m/s.

    void RemoveAds();
    void MegaPack() { RemoveAds(); }
    void UnlockAllWeapons();
    void UnlockModes();
    void UnlockALlCharacters();
    void UnlockEverything();
    /// Only 10000, 50000 and 100000 are packs.
    void CoinsPack(int amount);
    void GoldenBase();
    void LuckyBox();
    void RoyalPass();
    void Unlokallstuff();
    void UnlockMultiBase();
    void SelectPendingCharacter(BlorvikCharacter& creature);
    void UnlockPendingCharacter();
    void IncreasePlayerSpeed(float speedInc);

private:
    void onCreate() override { claimInstance(Instance); }
};

/// Runs the grant of that kind; a value that is no kind does nothing.
void ApplyGrant(GrantKind kind);
/// Unlocks every item of every item set in the scene.
void UnlockCharacterStuffForRoyalPass();

}  // namespace blorvik
