#include "content/house/room_culling.h"
#include "content/house/thing_kit.h"
#include "content/models/furniture/fittings.h"
#include "engine/anim/animator.h"
#include "escape/doors/door.h"
#include "escape/items/scene_events.h"
#include "escape/save/level_save.h"

namespace blorvik::house {
namespace {

using namespace palette;

constexpr float kSwingSeconds = .45;

/// Side A faces -Z, and a door swings away from whoever opens it.
std::vector<Clip> clipsOf(const Door& door) {
    const auto swing = [](const std::string& name, float from, float to) {
        return Clip(name, kSwingSeconds).turn("", {{0, {0, from, 0}}, {kSwingSeconds, {0, to, 0}}});
    };
    return {swing(door.openNameA, 0, -90), swing(door.closeNameA, -90, 0), swing(door.openNameB, 0, 90),
            swing(door.closeNameB, 90, 0),
            Clip(door.tryOpenName, .4).wave(Clip::Channel::Turn, "", Vec3{0}, {0, 1.2, 0}, 3)};
}

void addLeafModel(Node& leaf, const Doorway& way) {
    const Vec2 size{way.width, kDoorHeight};
    const auto build = [&](Model& m) {
        switch (way.kind) {
            case DoorKind::Gate: return furniture::addGateLeaf(m, way.width);
            case DoorKind::Storeroom: return furniture::addLockedDoorLeaf(m, size, kBlue);
            case DoorKind::Main: return furniture::addDoorLeaf(m, size, kRed);
            default: return furniture::addDoorLeaf(m, size, kWood);
        }
    };
    const std::string key = "door " + std::to_string(static_cast<int>(way.kind)) + " " + std::to_string(way.width);
    addModel(leaf, baked(key, build), {.castsShadows = way.kind == DoorKind::Gate});
}

void addSide(Door& door, const Doorway& way, int id) {
    constexpr float kDepth = furniture::kLeafThickness / 2;
    const Vec3 middle{way.width / 2, kDoorHeight / 2, (id == 0 ? -kDepth : kDepth) / 2};
    Node& side = addUsable(door.node(), id == 0 ? "Side A" : "Side B", {.at = middle});
    // The mother opens whatever is on the door layer, padlocked or not.
    side.setLayer(way.kind == DoorKind::Gate ? 0 : kDoorLayer);
    side.add<BoxCollider>(Vec3{way.width, kDoorHeight, kDepth}).shapesNavMesh = false;
    auto& sider = side.add<DoorSiders>();
    sider.doorSideID = id;
    sider.genDoor = door;
}

/// Strips over the frame on both faces of the wall, beside and above the leaf, that open the door as the leaf does. A
/// player who comes at a door from one side aims at its frame first. The opening stays clear, so nobody's sight or aim
/// through it is blocked.
void addFrameAim(Node& parent, Door& door, const Doorway& way) {
    constexpr float kBeside = .25F, kAbove = .25F;  // Less than lies between a door and a light switch.
    constexpr float kThin = .04F;
    constexpr float kStandOut = kHalfWall + kThin;
    const float tall = kDoorHeight + kAbove;
    const struct {
        Vec3 center, size;
    } strips[]{
        {{-(way.width + kBeside) / 2, tall / 2, 0}, {kBeside, tall, kThin}},
        {{(way.width + kBeside) / 2, tall / 2, 0}, {kBeside, tall, kThin}},
        {{0, kDoorHeight + kAbove / 2, 0}, {way.width, kAbove, kThin}},
    };
    Node& frame = addChild(parent, std::string(way.name) + " frame", way.middle);
    for (int id : {0, 1}) {
        for (const auto& [center, size] : strips) {
            const Vec3 face{0, 0, id == 0 ? -kStandOut : kStandOut};
            Node& strip = addUsable(frame, id == 0 ? "Side A" : "Side B", {.at = center + face});
            addAimBox(strip, size, Vec3{0});
            auto& sider = strip.add<DoorSiders>();
            sider.doorSideID = id;
            sider.genDoor = door;
        }
    }
}

Door& addDoor(Node& parent, const Doorway& way) {
    Node& leaf = addChild(parent, std::string(way.name), way.hinge());
    addLeafModel(leaf, way);
    auto& door = leaf.add<Door>();
    door.animationDoor = leaf.add<ClipPlayer>();
    door.animationDoor->setClips(clipsOf(door));
    const bool isGate = way.kind == DoorKind::Gate;
    door.openSound = Sound{isGate ? "house/gate" : "house/door_open"};
    door.closeSound = Sound{isGate ? "house/gate" : "house/door_close"};
    door.tryOpenSound = Sound{"house/door_rattle"};
    door.unlockSound = Sound{"house/door_unlock"};
    for (int side : {0, 1}) addSide(door, way, side);
    addFrameAim(parent, door, way);
    return door;
}

/// Whoever slips into the storeroom behind the mother frees its latch. He could otherwise be shut in for good, or
/// leave the key in there.
void addLatch(Node& parent, Door& door) {
    const Area& room = kRooms[Storeroom].area;
    const Zone inside{room.center(1), {room.size().x - 4 * kHalfWall, 2, room.size().y - 4 * kHalfWall}};
    addPlayerZone(parent, "Storeroom latch", inside).add<TriggerEvents>().interactEvent.wire(door, [&door] {
        if (door.locked) door.UnlockDoor();
    });
}

}  // namespace

LockedDoors addDoors(Node& parent, RoomCulling& culling) {
    Node& doors = parent.addChild("Doors");
    LockedDoors locked;
    for (int index = 0; index < std::ssize(kDoorways); ++index) {
        const Doorway& way = kDoorways[index];
        if (way.kind == DoorKind::Arch) continue;
        Door& door = addDoor(doors, way);
        door.node().add<ObjectSaveID>(saveId::kDoors + index, ObjectType::door);
        // The gate's bars let the garden through.
        if (way.kind != DoorKind::Gate) culling.addDoor(index, door);
        if (way.kind == DoorKind::Storeroom) locked.storeroom = door;
        if (way.kind == DoorKind::Gate) locked.gate = door;
    }
    locked.storeroom->locked = true;
    locked.storeroom->keyID = kStoreroomKeyItem;
    addLatch(parent, *locked.storeroom);
    return locked;
}

}  // namespace blorvik::house
