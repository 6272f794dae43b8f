#pragma once

#include <string>
#include <vector>

#include "engine/audio/sound.h"
#include "engine/scene/node.h"

namespace blorvik {

class Animator;
class BasedHandler;
class Label3D;

/// A collectible creature (or car): stolen or won, carried home, and there earning money until it is sold.
/// Its node's box collider is the trigger that the player walks into.
class BlorvikCharacter : public Component {
public:
    std::string characterName;  ///< Names the kind, in its label and in everything that is stored.
    int buyCost = 0;
    int sellValue = 50;
    float moneyPerSecond = 5;
    float moveSpeed = 7;  ///< m/s, when it walks home by itself.
    Ref<Animator> animator;
    Ref<Label3D> Name;
    Ref<Label3D> Price;
    Ref<Label3D> Moneygeneratepersec;
    Ref<Label3D> Collected;
    Ref<Node> partical;  ///< Marks it as on offer.
    Sound NameSound;

    bool isOwned = false;
    bool isAtPlayerBase = false;
    bool IsStealAble = true;
    bool GetViaRewarded = false;  ///< Won with an ad.
    bool GetViaGrant = false;     ///< Handed out by a grant.
    float totalCollected = 0;     ///< Earned, and not collected yet; what it shows.

    /// Puts it into the first free usable slot of the player's base; without one it stays where it is.
    void SetToEmptySloat();
    /// Sends it back to its default place, as when its carrier is hit.
    void RestToDefault();
    void UpdateDefaultParent(Node& newParent);
    bool belongsTo(const Node& place) const { return defaultParent == &place; }
    /// Lets it walk to the player's base, if that has room.
    void AcquireViaGrant();
    /// Takes a prize off its stand and into the player's base. Without a free slot it waits there to be carried in.
    void awardToPlayer();
    void Sell();
    void CollectMoney();
    float GetTotalCollected() const { return totalCollected; }
    void SetTotalCollected(float value);

    /// Stops its walking motion.
    void standStill() const;
    /// Switches its trigger, which is off while it is carried or walks home.
    void setTouchable(bool touchable) const;

private:
    void onEnable() override;
    void onStart() override;
    void onUpdate() override;
    void onTriggerEnter(Collider& other) override;
    void onTriggerStay(Collider& other) override;
    void onTriggerExit(Collider& other) override;

    bool isOrdinary() const { return !GetViaRewarded && !GetViaGrant; }
    /// By the player, who must have empty hands.
    bool canBeStolen() const;
    void earn();
    /// The kind's uncollected money: all of the kind add to it, and a collection at any of them pays it.
    float storedAmount() const;
    void ExecuteSteal();
    void settleIn(Node& slot);
    void moveToDefaultPlace(BasedHandler* base);
    void showPrice() const;
    void showCollected(float amount) const;

    // Won creatures: creature_offer.cpp.
    void offerForAd(BasedHandler* base);
    void beginWalkHome(std::vector<Ref<Node>> slots, Node* basePos);
    void MoveToWaypoint();
    void Buy(const std::vector<Ref<Node>>& slots);
    void endWalkHome();
    void leaveLoose();

    Ref<Node> defaultParent;
    Vec3 defaultPosition{0};
    Quat defaultRotation = kNoRotation;
    float moneyTimer = 0;
    bool offersSale_ = false;  ///< In this visit of the player, during which a rival may take it.
    bool pendingBuy = false;
    std::vector<Ref<Node>> cachedPlayerSlots;
    Ref<Node> cachedBasePos;
    std::string storedAmountKey_;  ///< Shared by every creature of the kind.
};

/// Marks the place in a player model where a carried creature hangs.
class BLORVIKCHARPOSRef : public Component {};

/// Whether `base` can take one more won creature. If not, the HUD offers the upper storey or asks for a sale.
[[nodiscard]] bool requireRoomIn(const BasedHandler* base);

}  // namespace blorvik
