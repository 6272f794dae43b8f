#pragma once

#include <vector>

#include "engine/scene/node.h"
#include "engine/storage/settings.h"

namespace blorvik {

class BasedHandler;
class BlorvikCharacter;
class LuckyBox;
class NavmeshPathDraw;
class PlayerBagInventory;

/// The chosen character: an index into the carousel's entries and the player's models alike.
inline const Setting<int> kCurrentCharacterIndex{"CurrentCharacterIndex", 0};

/// The steal player's hub: shows the chosen model, carries creatures, and leads to all else that the player has.
class MainPlayerRef : public Component {
public:
    static inline Ref<MainPlayerRef> Instance;

    std::vector<Ref<Node>> PlayerModel;  ///< Each holds a BLORVIKCHARPOSRef.
    Ref<blorvik::PlayerBagInventory> PlayerBagInventory;
    Ref<Node> MainPlayercamea;       ///< The camera's rig; the view stands still while it is off.
    Ref<Node> BlorvikCharpickedpos;  ///< The carry anchor, found at start.
    Ref<BasedHandler> PlayerBasedHandler;
    Ref<BlorvikCharacter> OnhandBlorvikchar;  ///< The last one picked up, whether or not it is still carried.
    Ref<NavmeshPathDraw> DirectionArrow;
    Ref<Node> coinseffect;
    std::vector<Ref<LuckyBox>> LuckyBoxes;
    int SelectedLuckyBoxIndex = -1;

    Node& GetcurrentPlayerModel() const;
    void PickedBlorvikCharacter(Node& creature);
    bool HaveBlorvikChar() const { return BlorvikCharpickedpos && BlorvikCharpickedpos->childCount() > 0; }
    bool isCarrying(const BlorvikCharacter& creature) const {
        return HaveBlorvikChar() && OnhandBlorvikchar == &creature;
    }
    /// Raises or lowers the arms, by whether they hold anything.
    void refreshCarryingPose() const;
    void showCoinEffect();
    /// Moves the capsule's centre to the height `ypos` and takes the riding pose, for good.
    void switchFlying(float ypos) const;
    void ResetPlayerPosition();
    /// The same, for an ad.
    void BacktomyHouse();

private:
    void onCreate() override { claimInstance(Instance); }
    void onEnable() override;
    void onStart() override;
    Routine checkBuyAble();

    Vec3 _initialPosition{0};
    Quat _initialRotation = kNoRotation;
};

/// The player's base, or null in a scene without one.
BasedHandler* playerBase();
/// Whether a collider that set off a trigger is the player's.
bool isPlayer(const Collider& collider);

}  // namespace blorvik
