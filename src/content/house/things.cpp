/*
 * Sets up the player's inventory and reach, then places the things that these act on. `addThings`
 * first makes the components that the rest is wired to and gathers them in a `Contents`, which the
 * later steps read. A usable thing has a collider on the item layer, found by a ray from the
 * player's eyes, and components beside it that say what happens then. The controls come last,
 * because they look up what the earlier steps made.
 */
#include "content/house/things.h"

#include "content/escape_menu/menu_parts.h"
#include "content/house/quest_display.h"
#include "content/house/stagecraft.h"
#include "content/house/thing_kit.h"
#include "content/models/furniture/fittings.h"
#include "engine/anim/graph.h"
#include "engine/audio/audio_source.h"
#include "escape/family/mother.h"
#include "escape/family/noises.h"
#include "escape/items/interact.h"
#include "escape/items/inventory.h"
#include "escape/items/scene_events.h"
#include "escape/level/escape_hub.h"
#include "escape/level/level_controller.h"
#include "escape/player/player_controller.h"
#include "escape/quests/hints.h"
#include "escape/quests/quest_manager.h"
#include "escape/save/level_save.h"
#include "escape/toys/pickables.h"

namespace blorvik::house {
namespace {

using namespace palette;

/// Knocks a prop off its stand when the player brushes it or something is thrown at it.
class Knockable : public Component {
    /// Past him, since the stands have their backs to the wall.
    void onTriggerEnter(Collider& player) override {
        // From the prop towards the player, turned 55 degrees about the upright axis, so that it
        // falls out into the room but beside him.
        topple(euler(0, 55, 0) * (player.node().position() - node().position()));
    }

    void onCollisionEnter(const Collision& collision) override { topple(collision.normal); }

    // Lets go of the prop and gives it a push. Only the direction of `way` counts: it is flattened
    // and cut to length 1, or to zero if it points straight up or down, and the prop then just
    // hops. The node needs its `RigidBody` already, as `addLooseBody` gives it.
    void topple(Vec3 way) {
        auto& body = node().require<RigidBody>();
        if (!body.isKinematic()) return;  // It has left its stand already.
        body.setKinematic(false).setUsesGravity(true);
        body.setVelocity(unitOrZero(flat(way)) * 1.8F + kUp * 1.5F);
        body.setAngularVelocity({200, 0, 140});
    }
};

// The fingers point along +z and the forearm runs back to -.4. Each fingertip lies 1.2 times as
// far out as its root, .036 for .03, which spreads them slightly.
void reachingHand(Model& m) {
    m.limb({0, 0, -.4}, {0, 0, -.06}, .04, kPeach);
    m.ellipsoid({.055, .035, .065}, kPeach);
    for (float x : {-.03, 0., .03}) m.limb({x, 0, .04}, {x * 1.2, -.02, .1}, .016, kPeach);
    m.limb({-.04, 0, 0}, {-.075, -.01, .05}, .017, kPeach);
}

/// Within the player's capsule, so that nothing is ever dropped on the far side of a wall.
Node& addPocket(Node& eyes) {
    Node& pocket = eyes.addChild("Pocket", {0, -.1, .05});
    Node& hand = pocket.addChild("Hand", {.25, -.4, -.1}, euler(-20, -15, 0)).setLayer(kHandLayer);
    hand.add<RightHand>();
    addSmallModel(hand, reachingHand);
    // An offset from where the hand rests, which is just behind the eyes and low, out of view. The
    // hand is out after .2 s, stays until .5 and is back at .8.
    constexpr Vec3 kReach{-.15, .38, .55};
    pocket.add<ClipPlayer>().setClips(
        {Clip("Reach", .8).move("Hand", {{0, Vec3{0}}, {.2, kReach}, {.5, kReach}, {.8, Vec3{0}}})});
    return pocket;
}

Inventory& addInventory(Level& level, QuestManager& quest) {
    Node& player = level.player.node();
    Node& eyes = *level.player.cameraTransform;
    auto& inventory = player.add<Inventory>();
    level.rules.inventory = inventory;
    // The order counts, as these are told apart by index: the pocket is 0 and the book's hand 1.
    inventory.handsPos = {addPocket(eyes), eyes.addChild("BookHand", {.3, -.42, 1.05}, euler(-50, 12, 0))};
    inventory.database = player.add<ItemsDatabase>();
    inventory.database->Items = {{"Book", kBookItem, 1},
                                 {"Storeroom key", kStoreroomKeyItem},
                                 {"Sleeping pills", kPillsItem},
                                 {"Main key", kMainKeyItem},
                                 {"Cup", kCupItem}};
    inventory.itemLayerID = kItemLayer;
    inventory.itemCameraLayerID = kHandLayer;
    inventory.quest = quest;
    // One source for all handling sounds; `addInteraction` borrows it, so the inventory must be
    // made first.
    inventory.au = player.addChild("Handling").add<AudioSource>();
    inventory.inv_open_sound = Sound{"house/inventory"};
    return inventory;
}

Interact& addInteraction(Node& eyes, Inventory& inventory) {
    auto& interact = eyes.add<Interact>();
    interact.rayDistance = 2.3;
    // The hand's layer is left out, so that what the player holds does not stop his own ray.
    interact.interactLayers = layerBit(0) | layerBit(kDoorLayer) | layerBit(kItemLayer);
    interact.inventory = inventory;
    interact.au = inventory.au;
    interact.pickSounds = numberedSounds("house/pick", 3);
    // A toy flies parallel to the gaze, so the hold points stay close to it.
    interact.holdingPositions = {eyes.addChild("HoldLarge", {.17, -.36, .95}),
                                 eyes.addChild("HoldSmall", {.09, -.11, .6}),
                                 eyes.addChild("HoldWide", {.2, -.25, .55}, euler(-1, -.5, 0))};
    return interact;
}

void addLightSwitch(Node& parent, const Room& room, Node& light) {
    Node& mount = addUsable(parent, std::string(room.name) + " switch", room.lightSwitch);
    // The centre is half the depth out, so the box starts at the wall and stands .12 into the
    // room.
    addAimBox(mount, {.36, .42, .12}, {0, 0, .06});
    Node& plate = mount.addChild("Plate");
    addSmallModel(plate, furniture::lightSwitch);
    auto& rocker = plate.add<SwitchingLights>();
    // The rocker starts as on, so the room's light must start active too.
    rocker.LightOn();
    // The light node's active flag is the only state. It is flipped first and then read, so the
    // rocker follows it: a lit room goes dark, and the rocker is set to off.
    mount.add<InteractCallEvent>().interactEvent.wire(light, [&light, &rocker] {
        light.setActive(!light.isActive());
        light.isActive() ? rocker.LightOn() : rocker.LightOf();
        audio().playAt(Sound{"house/switch"}, rocker.node().position());
    });
}

// Gives the object back, so that a caller can add what its type needs, such as the bell's `enemy`
// or the book's `inventory`.
Sounds_Gameplay_Objects& addSound(Node& thing, Sound sound, std::string type = "Plain") {
    addSpeaker(thing, 20).clip = sound;
    auto& object = thing.add<Sounds_Gameplay_Objects>();
    object.objType = std::move(type);
    return object;
}

// Adds aim boxes and sounds, but no models. The sizes are full extents: the piano's box is .8 high
// around .95, so it reaches from .55 to 1.35.
void addSoundingFurniture(const Contents& home) {
    const struct {
        const char* name;
        Place place;
        Vec3 size;
        float middle;  ///< Height of the box.
        Sound sound;
    } pieces[]{
        {"Piano", kPiano, {1.7, .8, .95}, .95, Sound{"house/piano"}},
        {"Television", kTelevision, {1.6, 1, .75}, 1.1, Sound{"house/tv"}},
        {"Tap", kSink, {.8, .5, .8}, 1.1, Sound{"house/tap"}},
        {"Clock", kClock, {.75, 1.6, .6}, 1.3, Sound{"house/clock"}},
    };
    for (const auto& piece : pieces) {
        Node& node = addUsable(home.things, piece.name, piece.place);
        addAimBox(node, piece.size, kUp * piece.middle);
        addSound(node, piece.sound);
    }

    // There is nothing on but commercials.
    Node& television = home.things.require("Television");
    Event<>& watched = television.add<InteractCallEvent>().interactEvent;
    watched.wire(television.require<Sounds_Gameplay_Objects>(), &Sounds_Gameplay_Objects::PlayAudioClip);
    watched.wire(home.level.hub, &GameManger::AdBreakTimer);
}

void addDoorBell(const Contents& home) {
    Node& bell = addUsable(home.things, "Door bell", kBell);
    addSmallModel(bell, furniture::doorBell);
    addAimBox(bell, {.4, .5, .14}, {0, 0, .07});
    addSound(bell, Sound{"house/bell"}, "DoorBell").enemy = home.level.mother;
}

void addBook(const Contents& home) {
    Node& book = addUsable(home.things, "Book", kBook);
    addSmallModel(book, furniture::book);
    // The solid shape fits the book and rests on its origin, .07 high around .035. The aim box
    // below is wider and .2 high, since a flat book is hard to hit with a ray.
    addLooseBody(book.add<BoxCollider>(Vec3{.3, .07, .38}, Vec3{0, .035, 0}), .6);
    addAimBox(book, {.4, .2, .44}, {0, .1, 0});
    auto& animator = book.add<Animator>();
    animator.setGraph(makeClipGraph({Clip("bookopeneing", .7).turn("Cover", {{0, Vec3{0}}, {.7, {0, 0, 160}}})}));
    // Keeps the cover shut until the animator is switched on.
    animator.setEnabled(false);
    addSound(book, Sound{"house/book"}, "AnimatedBook").inventory = home.inventory;
}

/// They can be thrown too, which lures the mother away.
void addClatteringProps(Node& parent) {
    constexpr std::pair<const char*, ModelFunction> kProps[]{{"Vase", furniture::vase},
                                                             {"Kettle", furniture::kettle},
                                                             {"Flower vase", furniture::vase},
                                                             {"Trophy", furniture::trophy}};
    // Props and spots are paired by index, so a new prop needs a spot of its own.
    static_assert(std::size(kProps) == std::size(kClatterSpots));
    constexpr Vec3 kSize{.22, .36, .22};
    const std::vector<Sound> clatters = numberedSounds("house/clatter", 3);

    for (std::size_t i = 0; i < std::size(kProps); ++i) {
        // The node sits at the prop's middle, .18 above the spot, and the model hangs .18 below
        // the node. Its foot thus stands on the spot, while a thrown prop turns about its middle.
        Node& prop = addUsable(parent, kProps[i].first, raised(kClatterSpots[i], kSize.y / 2));
        addSmallModel(prop.addChild("Model", kDown * (kSize.y / 2)), kProps[i].second);
        addLooseBody(prop.add<BoxCollider>(kSize), .8);
        // The solid box ignores the player, so this wider sphere is what notices him: it reaches
        // .3 from the middle, the box only .11 to a side. It meets no other layer, which is why
        // `Knockable` can take whoever enters for the player.
        prop.add<SphereCollider>(.3F).setTrigger().meets = layerBit(kPlayerLayer);
        prop.add<Knockable>();
        prop.add<EnemyCall>();
        // With three sounds for four props, the trophy shares the vase's.
        prop.add<CollideEvent>().collideSound = clatters[i % std::size(clatters)];
        prop.add<Item_Pickable>().throwStrength = 7;
    }
}

}  // namespace

void addThings(Level& level) {
    QuestManager& quest = addQuestDisplay(level.hud);
    addObjectivePanel(level.hud, quest);
    level.mother->quest = quest;
    // Must come before `addThingControls`, which requires it on this node.
    level.rules.node().add<SaveGameManager>();
    level.rules.node().add<PlayerProgressSaver>();
    Inventory& inventory = addInventory(level, quest);
    Interact& interact = addInteraction(*level.player.cameraTransform, inventory);
    Node& things = level.root.addChild("Things");
    // Lives only until this function returns. A step may keep references to the things it names,
    // but not to `home` itself.
    const Contents home{level, things, inventory, interact, quest, things.add<HintManager>()};

    addEscapeRoute(home, addDoors(things, *level.building.culling));
    addPuzzle(home);
    // `kRooms` and the building's lights share one numbering, and each room must have its light by
    // now.
    for (int room = 0; room < RoomCount; ++room) addLightSwitch(things, kRooms[room], *level.building.lights[room]);
    addSoundingFurniture(home);
    addDoorBell(home);
    addBook(home);
    addClatteringProps(things);
    // Must come before `addToyPanels`, which searches `things` for the toys.
    addToys(home);

    addThingControls(home);
    addToyPanels(home);
    level.hub.RateusPannel = addRatingDialog(level.hud.screen);
}

}  // namespace blorvik::house
