/*
 * Casts a ray from its node every frame and offers whatever tagged node it hits. The aim sets the
 * pointer colour, the buttons and ItemPiked_Video; a press of "Interact" then goes to use(), which
 * picks the action from the component on the node. Toys that cost an ad take another path, from
 * ItemPiked_Video through Pick_Video_Objects to the same pickUp().
 */
#include "escape/items/interact.h"

#include <algorithm>

#include "engine/audio/audio_source.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/physics/queries.h"
#include "engine/ui/image.h"
#include "escape/doors/door.h"
#include "escape/items/inventory.h"
#include "escape/items/scene_events.h"
#include "escape/level/escape_hub.h"
#include "escape/player/player_controller.h"
#include "escape/quests/quest_manager.h"
#include "escape/toys/locked_toys.h"
#include "escape/toys/mouse_machine.h"
#include "escape/toys/pickables.h"
#include "services/ads/placements.h"

namespace blorvik {
namespace {

// The colour to fade to, and how long the fade takes.
struct PointerLook {
    Color color;
    float seconds;
};

constexpr PointerLook kIdlePointer{{1, 1, 1, 1}, 0.5F};
constexpr PointerLook kTargetPointer{{0, 1, 0, 1}, 1.5F};

}  // namespace

void Interact::onCreate() {
    // The first instance created stays the shared one; later ones leave it alone.
    if (!instance) instance = this;
    player = inventory->node().require<PlayerController>();
}

void Interact::onStart() {
    gamemanger = GameManger::instance;
}

// The tag is tested on the node that was hit, so an untagged wall yields null and hides a tagged
// thing behind it.
Node* Interact::RayCastCheck() const {
    const auto hit = raycast(node().position(), node().forward(), rayDistance, interactLayers);
    return hit && hit->collider->node().hasTag(interactTag) ? &hit->collider->node() : nullptr;
}

void Interact::onUpdate() {
    Node* target = RayCastCheck();
    if (!target) {
        aimAtNothing();
        return;
    }
    aimAt(*target);
    // The press is handled even when aimAt returned early because of a held toy. Doors and locks
    // therefore still work with full hands, and pickUp refuses a second toy by itself.
    if (input().pressed("Interact")) use(*target);
}

void Interact::aimAtNothing() {
    colorPointer(false);
    interactButton->setActive(false);
    // Forgetting the toy here means that pickvideoobject finds nothing to pick up once the player
    // has looked away.
    ItemPiked_Video = nullptr;
    Item_Pickables_Video::Get_Button_OFF();
}

void Interact::aimAt(Node& target) {
    if (ItemPiked) {
        showInfo("Throw the object you're holding to grab another.");
        return;
    }
    colorPointer(true);
    const bool costsAnAd = target.get<Item_Pickables_Video>() != nullptr;
    ItemPiked_Video = costsAnAd ? &target : nullptr;
    interactButton->setActive(!costsAnAd);
    if (costsAnAd) {
        Item_Pickables_Video::Get_Button_ON();
    } else {
        Item_Pickables_Video::Get_Button_OFF();
    }
}

void Interact::colorPointer(bool onTarget) {
    // onTarget_ starts empty, which equals neither true nor false, so the first call always sets a
    // colour. After that, unchanged aim returns here; without this test the fade would restart
    // every frame.
    if (onTarget_ == onTarget) return;
    onTarget_ = onTarget;
    const PointerLook& look = onTarget ? kTargetPointer : kIdlePointer;
    // The old fade is stopped so that two never write the same colour. The new one starts from the
    // current colour, so a glance away halfway through the 1.5 s fade to green turns back to white
    // without a jump.
    pointerTween_.kill();
    pointerTween_ = tweenField(*pointerImage, pointerImage->color, look.color, look.seconds);
}

// The first matching component wins, so the order matters: a node with an InteractCallEvent and an
// Item runs the event and is not collected.
void Interact::use(Node& target) {
    if (auto* event = target.get<InteractCallEvent>()) {
        event->InteractCall();
    } else if (auto* item = target.get<Item>()) {
        audio().playAt(item->pickupSound, node().position());
        inventory->AddItem(item->itemID, target);
    } else if (auto* lock = target.get<Lock>()) {
        tryLock(*lock);
    } else if (auto* side = target.get<DoorSiders>()) {
        tryDoor(*side);
    } else if (auto* sound = target.get<Sounds_Gameplay_Objects>()) {
        sound->PlayAudioClip();
    } else if (auto* toy = target.get<Item_Pickable>()) {
        pickUp(*toy);
    } else if (auto* laser = target.get<Laser_Pickable>()) {
        pickUp(*laser);
    } else if (auto* cleaner = target.get<RobotCleaner>()) {
        cleaner->StartMovingObject();
    } else if (auto* bag = target.get<MousePunchingBag>()) {
        bag->StartPunchingBag();
    } else if (auto* machine = target.get<MouseMachine>()) {
        machine->PlayGame();
    }
}

void Interact::tryLock(Lock& lock) {
    // Unlike a door key, the item for a lock must be the current one; having it among the
    // collected items is not enough.
    if (lock.isOpen || inventory->CurrentItemID != lock.needItem) return;
    // The item is used up only once the lock is open, so that a step that goes wrong never costs the player it.
    const Ref<Node> item = inventory->CurrentItem;
    if (lock.playItemAnim) player->inventory->PlayItemAnim(lock.itemAnimation);
    lock.UnlockLock();
    // If unlocking changed the current item, RemoveItem would destroy the wrong one, hence the
    // comparison with the item remembered above.
    if (lock.removeAfterOpen && inventory->CurrentItem == item) inventory->RemoveItem();
}

void Interact::tryDoor(DoorSiders& side) {
    Door& door = *side.genDoor;
    // The key is null both for an unlocked door and for a locked one whose key is missing; either
    // way the door itself answers the push.
    Node* key = door.locked ? inventory->find(door.keyID) : nullptr;
    if (!key) {
        side.InteractWithDoor("Player");
        return;
    }
    // RemoveItem destroys the current item, so the key has to become current first. The key
    // pointer must not be used after that.
    inventory->UseItem(*key);
    inventory->RemoveItem();
    if (gamemanger) gamemanger->UnlockDoorImage();
    door.UnlockDoor();
}

void Interact::pickUp(Pickable& toy) {
    // Only the latest toy could be thrown: an earlier one would stay in front of the camera for good.
    if (handsAreFull()) return;
    // An empty list means silence, and the test also keeps randomElement from being asked to
    // choose among nothing.
    if (!pickSounds.empty()) playHandlingSound(randomElement(pickSounds));
    // The index comes from the toy, and at() throws if it has no matching holding position.
    toy.PikBox(*holdingPositions.at(toy.holdingIndex));
}

bool Interact::handsAreFull() const {
    return std::ranges::any_of(holdingPositions, [](const Node* point) { return point->childCount() > 0; });
}

void Interact::playHandlingSound(Sound sound) {
    if (!au->clip) au->playOnce(sound);
}

// Without a network there is neither an ad nor a toy.
void Interact::Pick_Video_Objects() {
    if (!requireNetwork()) return;
    showInterstitial();
    pickvideoobject();
}

void Interact::pickvideoobject() {
    // The aim may have moved off the toy by now, so null is an ordinary case; the button goes off
    // either way.
    if (ItemPiked_Video) pickUp(ItemPiked_Video->require<Item_Pickables_Video>());
    Item_Pickables_Video::Get_Button_OFF();
}

void Interact::Throw_Objects() {
    if (ItemPiked) {
        ItemPiked->require<Pickable>().ThrowBox();
    } else {
        logInfo("Picked Item Is null");
    }
    ThrowButton->setActive(false);
}

void Interact::DoorBellPlay(Node& bell) {
    bell.require<AudioSource>().play();
}

}  // namespace blorvik
