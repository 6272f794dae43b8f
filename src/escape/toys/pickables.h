#pragma once

#include "engine/audio/sound.h"
#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace blorvik {

class Interact;
class RigidBody;

/// Darts stick in a collider with this tag. The first child of its node is the confetti.
inline constexpr const char* kDartBoardTag = "DartBoard";

/// A toy that hangs where it was placed until the player picks it up. Thrown, it flies straight until it touches
/// something, and then falls.
class Pickable : public Component {
public:
    float t = 0.25F;           ///< Seconds that it takes to reach the hand.
    float throwStrength = 50;  ///< N·s
    int holdingIndex = 0;      ///< Into `Interact::holdingPositions`.
    Sound DropSoundFx;
    bool ItemPicked = false;  ///< From reaching the hand until its throw lands.
    bool attack = false;      ///< Thrown, and not yet landed.

    virtual void PikBox(Node& holdPoint);
    virtual void ThrowBox();

protected:
    void onStart() override;
    /// It has reached the hand.
    virtual void onHeld() {}
    /// The first contact after a throw.
    virtual void onLanded(Node& hit);

    Ref<Interact> interact;
    Ref<RigidBody> rb;

private:
    void onCollisionEnter(const Collision& collision) override;
    void reachHand();

    Vec3 currentSize{1};
};

/// A ball, a dart, or anything else that is free to throw.
class Item_Pickable : public Pickable {
public:
    bool isDart = false;
    bool isBall = false;

private:
    void onHeld() override;
    void onLanded(Node& hit) override;
    void stickIn(Node& board);
    void FallsConfitteParticles();
    void EnabledGravity();

    Ref<Node> confitteParticles;
};

/// The laser pointer, which shines while it is held. It stays where it is until it has been unlocked.
class Laser_Pickable : public Pickable {
public:
    Ref<Node> laserParticles;  ///< Draws the eye until the first pick.

    void PikBox(Node& holdPoint) override;
    void ThrowBox() override;

private:
    void onHeld() override;
};

/// A toy that is picked up with the video button, for an interstitial each time.
class Item_Pickables_Video : public Pickable {
public:
    Ref<Node> particles;  ///< Draws the eye while it lies about.

    void PikBox(Node& holdPoint) override;
    void ThrowBox() override;
    static void Get_Button_ON();
    static void Get_Button_OFF();
};

/// The net's trigger: sparkles when a ball drops through.
class ParticlesOnCollision : public Component {
public:
    Ref<Node> particles;

private:
    void onTriggerEnter(Collider& other) override;
};

/// The rocker of a light switch.
class SwitchingLights : public Component {
public:
    void LightOn();
    void LightOf();
};

/// Marks the player's right hand.
class RightHand : public Component {};

}  // namespace blorvik
