/*
 * Places the items and locks by which the level is won, and wires each step to the next. The keys
 * and pills are built as inactive candidates, one for every possible spot, and handed to
 * randomizers. The drink and the padlock are both Locks, and their opened events carry the plot:
 * the drink puts the father to sleep and removes the guard before the padlock, and each of them
 * moves the hint onwards. Entering the street zone wins the level. addEscapeRoute builds the locks
 * before the guard, the hints and the guide, which all refer to them.
 */
#include <span>

#include "content/house/quest_display.h"
#include "content/house/thing_kit.h"
#include "content/models/furniture/fittings.h"
#include "engine/anim/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/render/effects.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/target_pointer.h"
#include "escape/doors/door.h"
#include "escape/family/father.h"
#include "escape/family/noises.h"
#include "escape/items/inventory.h"
#include "escape/items/scene_events.h"
#include "escape/level/escape_hub.h"
#include "escape/level/level_controller.h"
#include "escape/quests/guide.h"
#include "escape/quests/hints.h"
#include "escape/quests/quest_manager.h"
#include "escape/save/level_save.h"

// The way to win: the storeroom key, the pills, the main key, the father's drink, the gate.
namespace blorvik::house {
namespace {

using namespace palette;

/// Turns a model upright and round and round, however its item has landed.
class Twirl : public Component {
    // The angle is worked out afresh from the clock, at 70 degrees a second or a turn in about 5.1
    // seconds, so no error builds up. The fmod comes before the cast to float, which would lose
    // precision on a large angle late in a long game.
    void onUpdate() override { node().setRotation(euler(0, static_cast<float>(std::fmod(gameTime() * 70, 360)), 0)); }
};

struct ItemKind {
    const char* nodeName;
    const char* itemName;
    ItemId id;
    ModelFunction model;
    float height;
    const char* sound;
};

constexpr ItemKind kStoreroomKey{"Storeroom key", "key", kStoreroomKeyItem, furniture::storeroomKey, .36, "house/keys"};
constexpr ItemKind kPills{"Pills", "pills", kPillsItem, furniture::pillBottle, .27, "house/pills"};
constexpr ItemKind kMainKey{"Main key", "mainkey", kMainKeyItem, furniture::mainKey, .36, "house/keys"};
constexpr ItemKind kCup{"Cup", "cup", kCupItem, furniture::cup, .18, "house/cup"};

// The node lies at the middle of the item, half its height above the spot, and the model hangs the
// same half below it. For the cup, .18 high, both shifts are .09 and cancel out, so it stands on
// the spot while the collider stays centred on the node. The Turntable between node and model
// gives Twirl something to turn without turning the body.
Node& addItem(Node& parent, const ItemKind& kind, const Place& spot) {
    Node& node = addUsable(parent, kind.nodeName, raised(spot, kind.height / 2));
    addSmallModel(node.addChild("Turntable").addChild("Model", kDown * (kind.height / 2)), kind.model);
    RigidBody& body = addLooseBody(node.add<BoxCollider>(Vec3{.18, kind.height, .18}), .3);
    // It stays where it is dropped, and no foot or door pushes it out of reach.
    node.require<Collider>().meets = layerBit(0);
    body.keepsUpright = true;
    body.bounce = 0;
    // Wider than the body, .42 against .18, and .14 taller, so that a small item is easy to aim
    // at.
    addAimBox(node, {.42, kind.height + .14F, .42});

    auto& item = node.add<Item>();
    item.itemID = kind.id;
    item.itemName = kind.itemName;
    item.pickupSound = Sound{kind.sound};
    // The ID depends on the kind and not on the spot, so all candidates of one kind carry the same
    // one. A new kind needs an ItemId whose sum with kItems is not taken by another saved object.
    node.add<ObjectSaveID>(saveId::kItems + kind.id, ObjectType::item);
    node.require("Turntable").add<Twirl>();
    return node;
}

// Each spot gets a complete item, inactive and with its marker off, so nothing shows or is pointed
// at until other code picks one. The list follows the order of the spots, and is empty if there
// are none.
std::vector<Ref<Node>> addCandidates(Node& parent, const ItemKind& kind, std::span<const Place> spots) {
    std::vector<Ref<Node>> candidates;
    for (const Place& spot : spots) {
        Node& item = addItem(parent, kind, spot).setActive(false);
        addGlitter(item, Vec3{.4});
        item.add<TargetMarker>().setEnabled(false);
        candidates.emplace_back(item);
    }
    return candidates;
}

// The keys and the pills go to their randomizers as lists of candidates. The cup has one fixed
// spot, and is active from the start.
void addItems(const Contents& home) {
    // First in the scene, so that the items are placed before a saved game moves or removes them.
    Node& randomizers = home.level.root.addChild("Randomizers");
    randomizers.setSiblingIndex(0);
    Node& items = home.things.addChild("Items");
    randomizers.add<KeyRandomizer>().keys = addCandidates(items, kStoreroomKey, kStoreroomKeySpots);
    randomizers.add<SleepingPillesRandomizer>().pilles = addCandidates(items, kPills, kPillSpots);
    randomizers.add<MainDoorKeyRandomizer>().keys = addCandidates(items, kMainKey, kMainKeySpots);

    // Of no use but to drop, which draws the mother.
    Node& cup = addItem(items, kCup, kSpareCup);
    cup.add<EnemyCall>();
    cup.add<CollideEvent>().collideSound = Sound{"house/clatter2"};
}

// Holds what the drink and the padlock have in common. The caller adds its own effects by wiring
// more listeners to opened, and has to pass a save ID that no other object uses.
Lock& addLock(Node& node, ItemId item, Sound sound, int saveID) {
    auto& lock = node.add<Lock>();
    lock.needItem = item;
    lock.removeAfterOpen = true;
    lock.playItemAnim = true;
    lock.itemAnimation = "Reach";
    lock.unlockSound = sound;
    node.add<ObjectSaveID>(saveID, ObjectType::locks);
    node.add<TargetMarker>().setEnabled(false);
    // An opened lock gives up its tag and its marker, so that a finished step is no longer singled
    // out.
    lock.opened.wire(node, [&node] {
        node.setTag("Untagged");
        node.require<TargetMarker>().setEnabled(false);
    });
    return lock;
}

/// The zone is wider than the player's reach.
void addPrompt(const Contents& home, Lock& lock, std::string withItem, std::string withoutItem) {
    // The position is read once, here, and the zone is not a child of the lock. The lock has to be
    // in its final place before it gets a prompt.
    const Zone around{lock.node().position(), {5.4, 2, 5.4}};
    auto& prompt = addPlayerZone(home.things, lock.node().name() + " prompt", around).add<LockPrompt>();
    prompt.inventory = home.inventory;
    prompt.lock = lock;
    prompt.withItem = std::move(withItem);
    prompt.withoutItem = std::move(withoutItem);
}

void lemonade(Model& m) {
    // The profile gives radius and height. The drink fills the glass up to .24, and the rim below
    // starts at that same height and radius of .095, so the two surfaces meet without a gap.
    m.lathe({{0, 0}, {.075, 0}, {.095, .24}, {0, .24}}, glowing(glossy(fading(kOrange, kYellow)), .35), {}, 12);
    m.lathe({{.095, .24}, {.099, .29}, {.088, .29}, {.085, .24}}, glossy(kIce, 1), {}, 12);
    m.tube({{0, .2, 0}, {.03, .36, 0}, {.09, .41, 0}}, .012, .012, kRed);
    m.cylinder(.055, .016, kLime, {.at = {-.09, .29, 0}, .turn = furniture::kOutwards});
}

Lock& addDrink(const Contents& home) {
    Node& glass = addUsable(home.things, "Father's drink", kDrink);
    addSmallModel(glass, lemonade);
    addAimBox(glass, {.45, .55, .45}, {0, .25, 0});
    // Inactive until the pills are in, so that an untouched glass gives nothing away.
    Node& fizz = glass.addChild("Fizz", {0, .28, 0}).setActive(false);
    fizz.add<ParticleEmitter>(ParticleStyle{.shape = Shape::Ring,
                                            .colors = {kLilac, kWhite},
                                            .rate = 5,
                                            .burst = 14,
                                            .size = {.04, .08},
                                            .speed = {.2, .45},
                                            .spread = 25});

    Lock& drink = addLock(glass, kPillsItem, Sound{"house/pills_drop"}, saveId::kDrink);
    glass.require<TargetMarker>().height = .45;
    // The father is dereferenced here, so this route needs a level that has one, although
    // addLevelControls can do without.
    drink.opened.wire(*home.level.father, &Father_AI::fallAsleep);
    drink.opened.wire(fizz, [&fizz] { fizz.setActive(true); });
    addPrompt(home, drink, "Stay behind Dad, and tap his drink.", "Stay behind Dad, or he will see you!");
    return drink;
}

Lock& addPadlock(const Contents& home, Door& gate) {
    Node& node = addUsable(home.things, "Padlock", kPadlock);
    addSmallModel(node, furniture::padlock).maxDistance = 20;
    // The offset of .045 is half the depth of .09, which puts the back of the body at the node's
    // own plane and the rest in front of it.
    addLooseBody(node.add<BoxCollider>(Vec3{.22, .3, .09}, Vec3{0, 0, .045}), 1);
    Collider& aim = addAimBox(node, {.8, .9, .2}, {0, 0, .1});
    // The shackle first rises by .05 in .1 seconds, and only then swings by 70 degrees, as it has
    // to clear the body before it can turn. The name must match a node of the padlock model.
    node.add<ClipPlayer>().setClips({Clip("Spring", .3)
                                         .move("Shackle", {{0, Vec3{0}}, {.1, {0, .05, 0}}})
                                         .turn("Shackle", {{.1, Vec3{0}}, {.3, {0, -70, 0}}})});

    Lock& padlock = addLock(node, kMainKeyItem, Sound{"house/padlock"}, saveId::kPadlock);
    padlock.unlockAnim = "Spring";
    padlock.door = gate;
    // The gate keeps a number of locks, and setting the door field alone does not raise it. Any
    // further lock on the gate needs its own increment.
    ++gate.locksCount;
    // Without this, the box would go on catching the player's aim in front of the gate after the
    // padlock is open.
    padlock.opened.wire(aim, [&aim] { aim.setEnabled(false); });
    addPrompt(home, padlock, "Use the main key on the padlock.", "The padlock needs the main key.");
    return padlock;
}

/// Stands before the padlock while the father is awake, so that the pills cannot be left out.
void guardPadlock(const Contents& home, Lock& drink) {
    Node& guard = addUsable(home.things, "Padlock guard", kPadlock);
    // Encloses the padlock's own aim box: .9 by 1 against .8 by .9, and reaching out to .27 where
    // the other ends at .2. Aim from the front therefore meets the guard first, and gets the
    // message instead of the lock.
    addAimBox(guard, {.9, 1, .34}, {0, 0, .1});
    guard.add<InteractCallEvent>().interactEvent.wire(
        [] { showInfo("Dad would hear this. Send him to sleep first!"); });
    drink.opened.wire(guard, [&guard] { guard.setActive(false); });
}

/// The last hint is the drink, then the padlock, then the street.
void chainHints(HintManager& hints, Lock& drink, Lock& padlock, Node& street) {
    street.add<TargetMarker>().setEnabled(false);
    hints.cup_hint = drink.node();
    // Each listener simply overwrites cup_hint, so the last one to run decides. The chain relies
    // on the drink being opened before the padlock, which guardPadlock sees to.
    drink.opened.wire(hints, [&hints, &padlock] { hints.cup_hint = padlock.node(); });
    padlock.opened.wire(hints, [&hints, &street] { hints.cup_hint = street; });
}

/// The boy cheers when he first holds the storeroom key. If he comes to the door without it, he says who has it.
void addKeyRemarks(const Contents& home, Door& storeroom) {
    constexpr std::size_t kFoundKeyLine = 1;
    GameManger& hub = home.level.hub;
    Inventory& inventory = home.inventory;
    inventory.changed.wire(hub, [&hub, &inventory, said = false]() mutable {
        // The exchange is reached only when the storeroom key is in hand, so other items do not
        // use up the remark. Pills first: the first test returns, and said stays false. Then the
        // key: said was false, becomes true, and the line plays. The key once more: said is true,
        // so nothing happens.
        if (inventory.CurrentItemID != kStoreroomKeyItem || std::exchange(said, true)) return;
        hub.au_gamemanager->clip = hub.Audios.at(kFoundKeyLine);
        hub.au_gamemanager->play();
    });

    // Given in the door's own space and turned into a world position once, so the zone suits a
    // door facing any way but does not move with it afterwards.
    const Zone doorstep{storeroom.node().toWorld({.7, 1, 0}), {2.6, 2, 3}};
    Node& zone = addPlayerZone(home.things, "Storeroom doorstep", doorstep);
    zone.add<TriggerEvents>().interactEvent.wire(home.level.hub,
                                                 [&hub = home.level.hub, &inventory = home.inventory, &storeroom] {
                                                     // Both conditions are read at the moment he steps
                                                     // in. He keeps quiet if the door is unlocked by
                                                     // then, or if its key is anywhere in the inventory.
                                                     if (storeroom.locked && !inventory.find(storeroom.keyID))
                                                         hub.MOMhasKey();
                                                 });
    zone.add<ObjectSaveID>(saveId::kKeyRemark, ObjectType::triggerEvent);
}

}  // namespace

void addEscapeRoute(const Contents& home, const LockedDoors& doors) {
    addItems(home);
    addKeyRemarks(home, *doors.storeroom);
    Lock& drink = addDrink(home);
    Lock& padlock = addPadlock(home, *doors.gate);
    guardPadlock(home, drink);

    Node& street = addPlayerZone(home.things, "Freedom", kFreedom);
    // The win depends on the zone alone and not on the padlock, so kFreedom has to lie where the
    // boy cannot get before the gate opens.
    street.add<TriggerEvents>().interactEvent.wire(home.level.rules, &GameControll::GameWin);
    chainHints(home.hints, drink, padlock, street);

    // The guide gets the same locks, door and inventory that the game itself uses, so it needs no
    // progress of its own passed in. Its fields are filled before the panel receives it.
    auto& guide = home.things.add<EscapeGuide>();
    guide.inventory = home.inventory;
    guide.quest = home.quest;
    guide.storeroom = doors.storeroom;
    guide.drink = drink;
    guide.padlock = padlock;
    addNextStepPanel(home.level.hud, guide);
}

}  // namespace blorvik::house
