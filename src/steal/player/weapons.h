#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/tween.h"
#include "engine/scene/node.h"

namespace blorvik {

/// The weapons that the player owns, and the one in hand. They differ only in their looks.
class PlayerBagInventory : public Component {
public:
    static constexpr std::string_view KEY_DEFAULT_INDEX = "DefaultWeaponIndex";
    static constexpr std::string_view KEY_OWNED_PREFIX = "WeaponOwned_";

    struct bagItemsHolder {
        enum class ItemType { Bat, Axe, Spear, Katana, Hammer, FoldingChair, Chainsaw };
    };

    /// By weapon, at least one. A button shows while its weapon is owned, and its name is part of the stored key.
    std::vector<Ref<Node>> WeaponButtons;
    int defaulWeaponIndex = 0;  ///< The one in hand.

    /// Puts a weapon into the player's hand, and so makes it owned.
    void ActiveItem(int num);
    void LoadBag();
    void SaveBag() const;
    void ClearBag() const;

private:
    void onEnable() override;
    void onStart() override;

    bool firstinte = false;  ///< The first weapon has been equipped, which makes no sound.
};

/// A weapon that floats in the world until the player wins it with an ad. Its node holds the trigger.
class PickupWeapon : public Component {
public:
    int index = 0;     ///< In the bag.
    Ref<Node> target;  ///< The weapon's model. Its name is part of the stored key.
    float floatHeight = 0.25F;
    float floatTime = 1.2F;  ///< Seconds, each way.
    float spinTime = 2;
    Ease floatEase = Ease::InOutSine;
    float pickupTime = 0.35F;
    bool scaleOutOnPickup = true;

    /// Bobs and spins, or hides for good if it has been taken.
    void StartIdle();
    void PlayPickup();
    void KillAll() const;
    void ResetToDefault() const;

private:
    void onCreate() override;
    void onEnable() override { StartIdle(); }
    void onDisable() override { KillAll(); }
    void onTriggerEnter(Collider& other) override;
    void onTriggerExit(Collider& other) override;

    std::string takenKey() const { return "ENVWeapon_" + target->name(); }
    void askForAd();

    Vec3 startLocalPos{0};
    Quat startLocalRot = kNoRotation;
    Vec3 startLocalScale{1};
    Tween bobTween, spinTween, scaleTween, moveTween;
};

}  // namespace blorvik
