/*
 * Carries toys from where they hang to the player's hand and through a throw to their first
 * contact. PikBox parents the toy to the hold point and tweens it there, reachHand marks it as
 * held, ThrowBox releases it with an impulse, and the first collision afterwards ends the throw
 * through onLanded. The subclasses hook into these steps for darts, the laser and the toys with
 * glitter. The net's sparkle and the switch rocker stand apart from that cycle.
 */
#include "escape/toys/pickables.h"

#include "engine/anim/tween.h"
#include "engine/core/log.h"
#include "engine/physics/queries.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/camera.h"
#include "engine/scene/shown.h"
#include "escape/items/interact.h"
#include "escape/items/inventory.h"
#include "escape/level/escape_hub.h"
#include "escape/quests/quest_manager.h"
#include "escape/toys/locked_toys.h"

namespace blorvik {
namespace {

constexpr float kConfettiSeconds = 2;
constexpr float kStuckSeconds = 5;
constexpr float kGlitterReturnSeconds = 5;
constexpr float kNetSparkleSeconds = 2;
constexpr float kWallClearance = 0.25F;  ///< Metres of room that a toy needs as it leaves the hand.

}  // namespace

void Pickable::onStart() {
    rb = node().require<RigidBody>().setUsesGravity(false);
    // Taken before any parent in the hand can alter it; ThrowBox puts it back once the toy has no
    // parent, where local and world scale agree.
    currentSize = node().worldScale();
    interact = Interact::instance;
}

void Pickable::PikBox(Node& holdPoint) {
    // A toy caught in flight must not count its next contact as a landing.
    attack = false;
    node().setParent(&holdPoint);
    setLayerOfAll(node(), interact->inventory->itemCameraLayerID);
    rb->setUsesGravity(false).setFrozen().setKinematic(false);
    tweenRotation(node(), Vec3{0}, t);
    tweenPosition(node(), Vec3{0}, t).onComplete({this, &Pickable::reachHand});
}

void Pickable::reachHand() {
    ItemPicked = true;
    interact->ItemPiked = node();
    interact->ThrowButton->setActive(true);
    onHeld();
}

void Pickable::ThrowBox() {
    const Node& eye = mainCamera()->node();
    // Close to a wall the hold point lies in it or behind it.
    const Vec3 reach = node().position() - eye.position();
    // The ray reaches past the toy: held 0.6 m away, it needs 0.85 m free. Otherwise the throw
    // starts at the eye, on the player's side of the wall.
    if (raycast(eye.position(), reach, glm::length(reach) + kWallClearance, interact->interactLayers)) {
        node().setPosition(eye.position());
    }

    node().setParent(nullptr);
    node().setLocalScale(currentSize);
    setLayerOfAll(node(), interact->inventory->itemLayerID);
    interact->ItemPiked = nullptr;
    // The freeze from PikBox has to go first, or the impulse would not move the body.
    rb->setFrozen(false).addImpulse(eye.forward() * throwStrength);
    attack = true;
}

void Pickable::onCollisionEnter(const Collision& collision) {
    // Contacts on the way to the hand, in it, or after the landing are ignored.
    if (!ItemPicked || !attack) return;
    interact->playHandlingSound(DropSoundFx);
    ItemPicked = attack = false;
    onLanded(collision.other.node());
}

void Pickable::onLanded(Node& /*hit*/) {
    rb->setUsesGravity(true);
}

void Item_Pickable::onHeld() {
    if (isDart) showInfo("Hit this dart to dart board");
    if (isBall) showInfo("Throw this ball into the net");
}

void Item_Pickable::onLanded(Node& hit) {
    if (isDart && hit.hasTag(kDartBoardTag)) {
        stickIn(hit);
    } else {
        Pickable::onLanded(hit);
    }
}

void Item_Pickable::stickIn(Node& board) {
    rb->setKinematic().setUsesGravity(false);
    // The tag is gone while the dart is stuck, and EnabledGravity restores it.
    node().setTag("Untagged");
    // Kept so that the confetti can be hidden after 2 s, while the dart stays in the board for 5
    // s.
    confitteParticles = board.child(0).setActive(true);
    cancelAllCalls();
    callLater("FallsConfitteParticles", kConfettiSeconds, &Item_Pickable::FallsConfitteParticles);
    callLater("EnabledGravity", kStuckSeconds, &Item_Pickable::EnabledGravity);
}

void Item_Pickable::FallsConfitteParticles() {
    setShown(confitteParticles, false);
    confitteParticles = nullptr;
}

void Item_Pickable::EnabledGravity() {
    rb->setKinematic(false).setUsesGravity(true);
    node().setTag("Interact");
}

void Laser_Pickable::PikBox(Node& holdPoint) {
    if (kLaserUnlocked.get() != 1) {
        // With the flag unset this call opens the offer, and the toy stays put because the base
        // method is not reached.
        LaserLightParticles::instance->StartLaserLight();
        return;
    }
    setShown(laserParticles, false);
    Pickable::PikBox(holdPoint);
}

void Laser_Pickable::onHeld() {
    showInfo("Play with Laser Light");
    LaserLightParticles::instance->StartLaserLight();
}

void Laser_Pickable::ThrowBox() {
    Pickable::ThrowBox();
    logInfo("Laser Throw");
    LaserLightParticles::instance->OffLaserLight();
}

void Item_Pickables_Video::PikBox(Node& holdPoint) {
    // Glitter due from the last throw would otherwise appear on the toy in the hand.
    cancelCalls("showParticles");
    setShown(particles, false);
    Pickable::PikBox(holdPoint);
}

void Item_Pickables_Video::ThrowBox() {
    Pickable::ThrowBox();
    callLater("showParticles", kGlitterReturnSeconds, [this] { setShown(particles, true); });
}

void Item_Pickables_Video::Get_Button_ON() {
    if (GameManger::instance) setShown(GameManger::instance->getbuttonVideo, true);
}

void Item_Pickables_Video::Get_Button_OFF() {
    if (GameManger::instance) setShown(GameManger::instance->getbuttonVideo, false);
}

void ParticlesOnCollision::onTriggerEnter(Collider& other) {
    const auto* toy = other.node().get<Item_Pickable>();
    if (!toy || !toy->isBall) return;
    particles->setActive(true);
    // A second ball within the 2 s starts the time afresh instead of being cut short by the first
    // one's call.
    cancelCalls("hideParticles");
    callLater("hideParticles", kNetSparkleSeconds, [this] { particles->setActive(false); });
}

void SwitchingLights::LightOn() {
    // Only the rocker turns; no light is switched here.
    node().setLocalRotation(euler(0, 0, 180));
}

void SwitchingLights::LightOf() {
    node().setLocalRotation(kNoRotation);
}

}  // namespace blorvik
