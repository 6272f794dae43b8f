#pragma once

#include "engine/audio/sound.h"
#include "engine/scene/node.h"

// The trigger volumes of the steal world that offer the player something.
namespace blorvik {

class Animator;
enum class GrantKind;

/// A trigger volume that hears only the player.
class Pad : public Component {
public:
    Ref<Node> fanfare;  ///< Shown when the pad's ad has paid.

protected:
    /// Ends the visit of a player who stands on it, and hears of no more.
    void retire();

private:
    virtual void onPlayerEnter(Collider& player) = 0;
    virtual void onPlayerExit() {}

    void onTriggerEnter(Collider& other) final;
    void onTriggerExit(Collider& other) final;
    void endVisit();

    bool visited_ = false;
};

/// A pad that gives something for an ad, through the HUD's rewarded button.
class RewardedPad : public Pad {
protected:
    void onPlayerEnter(Collider& player) override;

private:
    /// Asked before the ad. A pad that refuses tells the player why.
    virtual bool canGive() const { return true; }
    virtual void give() = 0;

    void onPlayerExit() override;
    void request();
    void reward();
};

/// Opens the spin wheel while the player stands on it.
class ActiveSpinner : public Pad {
private:
    void onPlayerEnter(Collider& player) override;
    void onPlayerExit() override;

    bool once = false;
};

/// Shows the displays that suit the mode: cars or creatures.
class ENVRewardedStuff : public Component {
public:
    Ref<Node> RewardedBlorvikCharacters;
    Ref<Node> RewardedBlorvikCar;

private:
    void onEnable() override;
};

/// Sits on a creature that can be won once for good. The creature's parent is its display, whose name is stored.
class CheckIsBoughtViaRewarded : public RewardedPad {
public:
    Sound audio;

private:
    void onEnable() override;
    void onPlayerEnter(Collider& player) override;
    bool canGive() const override;
    void give() override;
    std::string wonKey() const;
};

/// Turns the world into the galaxy for an ad.
class GalaxyModeONReward : public Pad {
private:
    void onStart() override;
    void onPlayerEnter(Collider& player) override;
    void onPlayerExit() override;
    void request();
    void reward();

    bool once = false;
};

/// A ride that bobs and turns until the player wins it, and then carries the player to the end of the scene.
class HoveringItem : public RewardedPad {
public:
    Ref<Node> target;  ///< The ride itself; this node if there is none.
    bool isriding = false;
    Vec3 pos{0};  ///< On the player's model, like `rotation`.
    Vec3 rotation{0};
    float hoverAmplitude = 0.25F;
    float hoverFrequency = 1.5F;  ///< Radians a second.
    float rotationSpeed = 30;
    float playerypos = 0;  ///< The height of the rider's capsule's centre: the lower, the higher it floats.
    Ref<Animator> anim;
    Ref<Node> particals;  ///< Marks it as on offer.

private:
    void onStart() override;
    void onUpdate() override;
    void give() override;
    Node& ride() const { return target ? *target : node(); }

    float restHeight_ = 0;
};

/// A gate that asks for an ad when the player has waited in front of it, and is gone once that has paid.
class VIPSafSafeArea : public Pad {
private:
    void onPlayerEnter(Collider& player) override;
    void onPlayerExit() override;
    void open();
};

/// Gives a grant for an ad, once in a scene. A lucky box or a creature to be granted is on the pad's own node.
class GrantPad : public RewardedPad {
public:
    GrantKind kind{};
    Ref<Node> stand;  ///< Shows what is on offer, and goes when that is taken.

    /// Takes the offer away for the rest of the scene.
    void close();

private:
    void onUpdate() override;
    bool canGive() const override;
    void give() override;
};

}  // namespace blorvik
