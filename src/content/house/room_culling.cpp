#include "content/house/room_culling.h"

#include <bitset>

#include "content/house/shell.h"
#include "engine/anim/animator.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/sky.h"
#include "engine/ui/ui.h"
#include "escape/doors/door.h"

namespace blorvik::house {
namespace {

using Rooms = std::bitset<RoomCount>;
using Doorways = std::bitset<std::size(kDoorways)>;

/// How far an opening reaches to either side of its wall or floor: past its frame, and the camera's near plane.
constexpr float kHalfDepth = .35F;

Rooms roomsTouching(const Bounds& box) {
    Rooms rooms;
    for (int id = 0; id < RoomCount; ++id) {
        const auto& [name, area, floor, lightSwitch] = kRooms[id];
        rooms[id] = overlap(box, {{area.west, floor, area.south}, {area.east, floor + kUpstairs, area.north}});
    }
    return rooms;
}

struct Opening {
    Bounds box;
    int doorway = -1;  ///< In the plan, if it is one.
    Rooms rooms = roomsTouching(box);
};

std::vector<Opening> findOpenings() {
    const Vec3 well = Vec3(kStairwell.size().x, 0, kStairwell.size().y) / 2.0F + Vec3(-.01F, kHalfDepth, 0);
    std::vector<Opening> openings{{{kStairwell.center(kUpstairs) - well, kStairwell.center(kUpstairs) + well}}};
    for (int id = 0; id < std::ssize(kDoorways); ++id) {
        const Doorway& door = kDoorways[id];
        const Bounds gap{{-door.width / 2, .001F, -kHalfDepth}, {door.width / 2, kDoorHeight, kHalfDepth}};
        openings.push_back({transformed(gap, door.middle.matrix()), id});
    }
    for (const Bounds& hole : windowHoles(kHalfDepth)) openings.push_back({hole});
    return openings;
}

using Window = ScreenArea;

/// The least window that holds both.
Window joined(const Window& one, const Window& other) {
    if (one.isEmpty()) return other;
    if (other.isEmpty()) return one;
    return {glm::min(one.min, other.min), glm::max(one.max, other.max)};
}

/// By room, and last out of doors, the part of the picture where it may show; empty where it cannot.
using Sight = std::array<Window, RoomCount + 1>;
constexpr int kOutdoors = RoomCount;

/// The part of `window` that `box` may cover.
Window narrowed(const Window& window, const Bounds& box, const View& view) {
    if (!view.frustum.touches(box)) return {Vec2(0), Vec2(0)};
    Window covered{Vec2(kInfinity), Vec2(-kInfinity)};
    for (int corner = 0; corner < 8; ++corner) {
        const Vec3 point = glm::mix(box.min, box.max, glm::bvec3(corner & 1, corner & 2, corner & 4));
        const Vec4 clip = view.viewProjection * Vec4(point, 1);
        if (clip.w <= 0) return window;
        covered = {glm::min(covered.min, Vec2(clip) / clip.w), glm::max(covered.max, Vec2(clip) / clip.w)};
    }
    return {glm::max(window.min, covered.min), glm::min(window.max, covered.max)};
}

/// Adds to `sight` the rooms `here`, seen through `window`, and those seen from them through their openings without
/// going back into any that were `passed`, nor through a doorway that is `shut`.
void see(Rooms here, Rooms passed, const Window& window, const View& view, const Doorways& shut, Sight& sight) {
    static const std::vector<Opening> kOpenings = findOpenings();
    for (int id = 0; id < RoomCount; ++id) {
        if (here[id]) sight[id] = joined(sight[id], window);
    }
    passed |= here;
    for (const Opening& opening : kOpenings) {
        if ((opening.rooms & here).none()) continue;
        if (opening.doorway >= 0 && shut[opening.doorway]) continue;
        // Those that lead out from a single room.
        const bool out = opening.rooms.count() == 1;
        const Rooms beyond = opening.rooms & ~passed;
        if (!out && beyond.none()) continue;
        const Window through = narrowed(window, opening.box, view);
        if (through.isEmpty()) continue;
        if (out) {
            sight[kOutdoors] = joined(sight[kOutdoors], through);
        } else {
            see(beyond, passed, through, view, shut, sight);
        }
    }
}

}  // namespace

void RoomCulling::addDoor(int doorway, Door& door) {
    leaves_.at(doorway) = {door, door.node().localPosition(), door.node().localRotation()};
}

bool RoomCulling::isShut(const Leaf& leaf) {
    constexpr float kStill = 1e-4F;
    const Door* door = leaf.door.get();
    if (!door || !door->node().isActiveInHierarchy() || door->state != Door::kClosed) return false;
    if (door->animationDoor && door->animationDoor->isPlaying()) return false;
    // A padlocked door may have fallen out of its frame.
    const Node& node = door->node();
    return glm::distance(node.localPosition(), leaf.at) < kStill &&
           1 - std::abs(glm::dot(node.localRotation(), leaf.turn)) < kStill;
}

void RoomCulling::onLateUpdate() {
    const Camera* camera = drawingCamera();
    if (!camera) return;
    const Vec2 size = ui().windowSize();
    const View view = camera->view(size.x / size.y);
    const Rooms here = roomsTouching({view.eye - kHalfDepth, view.eye + kHalfDepth});
    // From outside, any room may show through its windows.
    const bool outside = roomsTouching({view.eye - .001F, view.eye + .001F}).none();
    Doorways shut;
    for (std::size_t id = 0; id < leaves_.size(); ++id) shut[id] = isShut(leaves_[id]);
    Sight sight;
    if (outside) {
        sight.fill({});
    } else {
        sight.fill({Vec2(0), Vec2(0)});
        see(here, {}, {}, view, shut, sight);
    }
    // What lies beyond a doorway or a window is drawn only within it: elsewhere, the walls round it hide it.
    const auto show = [&](const std::vector<Ref<MeshRenderer>>& renderers, const Window& within) {
        for (MeshRenderer* surface : renderers) {
            if (!surface) continue;
            surface->occluded = within.isEmpty();
            surface->seenWithin = within;
        }
    };
    for (int id = 0; id < RoomCount; ++id) show(surfaces[id], sight[id]);
    show(outdoors, sight[kOutdoors]);
    if (sky) sky->seenWithin = sight[kOutdoors];
}

}  // namespace blorvik::house
