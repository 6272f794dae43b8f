#include "content/house/room_culling.h"

#include <bitset>

#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/ui.h"

namespace blorvik::house {
namespace {

using Rooms = std::bitset<RoomCount>;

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
    Rooms rooms = roomsTouching(box);
};

std::vector<Opening> findOpenings() {
    const Vec3 well = Vec3(kStairwell.size().x, 0, kStairwell.size().y) / 2.0F + Vec3(-.01F, kHalfDepth, 0);
    std::vector<Opening> openings{{{kStairwell.center(kUpstairs) - well, kStairwell.center(kUpstairs) + well}}};
    for (const Doorway& door : kDoorways) {
        const Bounds gap{{-door.width / 2, .001F, -kHalfDepth}, {door.width / 2, kDoorHeight, kHalfDepth}};
        openings.push_back({transformed(gap, door.middle.matrix())});
    }
    return openings;
}

/// A rectangle of the picture, which runs from -1 to 1 both ways.
struct Window {
    Vec2 min{-1}, max{1};

    bool isEmpty() const { return min.x >= max.x || min.y >= max.y; }
};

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

/// The rooms `here`, and those seen from them through `window` without going back into any that were `passed`.
Rooms seenFrom(Rooms here, Rooms passed, const Window& window, const View& view) {
    static const std::vector<Opening> kOpenings = findOpenings();
    Rooms seen = here;
    passed |= here;
    for (const Opening& opening : kOpenings) {
        const Rooms beyond = opening.rooms & ~passed;
        if ((opening.rooms & here).none() || beyond.none()) continue;
        const Window through = narrowed(window, opening.box, view);
        if (!through.isEmpty()) seen |= seenFrom(beyond, passed, through, view);
    }
    return seen;
}

}  // namespace

void RoomCulling::onLateUpdate() {
    const Camera* camera = drawingCamera();
    if (!camera) return;
    const Vec2 size = ui().windowSize();
    const View view = camera->view(size.x / size.y);
    const Rooms here = roomsTouching({view.eye - kHalfDepth, view.eye + kHalfDepth});
    // From outside, any room may show through its windows.
    const bool outside = roomsTouching({view.eye - .001F, view.eye + .001F}).none();
    const Rooms seen = outside ? ~Rooms() : seenFrom(here, {}, {}, view);
    for (int id = 0; id < RoomCount; ++id) {
        for (MeshRenderer* surface : surfaces[id]) {
            if (surface) surface->occluded = !seen[id];
        }
    }
}

}  // namespace blorvik::house
