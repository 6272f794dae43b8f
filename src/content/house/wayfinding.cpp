/*
 * Tells someone who is looking for a thing which way to walk. signpost brings the thing down to
 * the floor, and nextOpening follows the path there until a stretch crosses a doorway or an end of
 * the stairs. corners_ carries the path from nextOpening to signpost, cut off before that opening,
 * so it must be read before the next search.
 */
#include "content/house/wayfinding.h"

#include "engine/nav/queries.h"

namespace blorvik::house {
namespace {

constexpr Doorway stairsEnd(float height, float z) {
    return {"Stairs", facing(kNorth, {kStairs.center().x, height, z}), DoorKind::Arch, kStairs.size().x};
}
constexpr Doorway kStairsEnds[]{stairsEnd(0, kStairs.south), stairsEnd(kUpstairs, kStairs.north)};

/// The floor in front of a thing. The mesh that is nearest to a thing on a shelf may lie behind the wall.
Vec3 floorBefore(Vec3 thing) {
    constexpr float kClearOfFurniture = 1.2F;
    const Vec3 below = flat(thing) + kUp * (thing.y > kCeiling ? kUpstairs : 0);
    for (const Room& room : kRooms) {
        const Area& area = room.area;
        // One edge of each pair is left out, so a point on a line shared by two rooms counts for
        // one of them.
        if (room.floor == below.y && below.x > area.west && below.x <= area.east && below.z > area.south &&
            below.z <= area.north) {
            return moveTowards(below, area.center(room.floor), kClearOfFurniture);
        }
    }
    return {below.x, 0, std::max(below.z, kGarden.south)};
}

}  // namespace

bool passesThrough(const Doorway& way, Vec3 from, Vec3 to) {
    const Quat intoDoorway = glm::inverse(euler(way.middle.turn));
    const Vec3 a = intoDoorway * (from - way.middle.at);
    const Vec3 b = intoDoorway * (to - way.middle.at);
    if ((a.z > 0) == (b.z > 0)) return false;
    // The ends lie on different sides, so the divisor is never zero. With a.z at 3 and b.z at -1,
    // the crossing is 3/4 of the way along.
    const Vec3 crossing = blend(a, b, a.z / (a.z - b.z));
    return std::abs(crossing.x) < way.width / 2 && std::abs(crossing.y) < kCeiling / 2;
}

const Doorway* Wayfinder::nextOpening(Vec3 from, Vec3 to) {
    if (!findNavPath(from, to, corners_)) return nullptr;
    for (std::size_t i = 1; i < corners_.size(); ++i) {
        const Vec3 start = corners_[i - 1];
        const Doorway* first = nullptr;
        const auto consider = [&](const Doorway& way) {
            if (!passesThrough(way, start, corners_[i])) return;
            if (!first || glm::distance(start, way.middle.at) < glm::distance(start, first->middle.at)) first = &way;
        };
        std::ranges::for_each(kDoorways, consider);
        std::ranges::for_each(kStairsEnds, consider);
        if (!first) continue;
        // Drops the corners beyond the opening, so signpost weighs just the bends before it. As i
        // is at least 1, one corner always stays, which std::ranges::max needs.
        corners_.resize(i);
        return first;
    }
    return nullptr;
}

Vec3 Wayfinder::signpost(Vec3 from, Vec3 thing) {
    constexpr float kSignHeight = 1.1F;
    const Doorway* opening = nextOpening(from, floorBefore(thing));
    if (!opening) return thing;

    // A wide bend comes first, or the sign would lead over the edge of the stairwell.
    constexpr float kWideBend = 1.2F;  // Metres from the straight line.
    const Vec3 sideways = glm::cross(kUp, unitOrZero(flat(opening->middle.at - from)));
    const auto detour = [&](Vec3 corner) { return std::abs(glm::dot(corner - from, sideways)); };
    const Vec3 bend = std::ranges::max(corners_, {}, detour);
    return (detour(bend) > kWideBend ? bend : opening->middle.at) + kUp * kSignHeight;
}

}  // namespace blorvik::house
