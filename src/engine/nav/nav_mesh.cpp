/*
 * Answers path queries on a baked Detour mesh and keeps each agent's way across it. `NavMesh`
 * holds the polygons and opens or shuts them through flags, so gates need no new bake. `NavRoute`
 * keeps a corridor of polygons from the agent to its goal and works out the corners ahead again
 * after every move. Searches write to one buffer in the mesh's state, so a result must be used
 * before the next search.
 */
#include "engine/nav/nav_mesh.h"

#include <array>

#include <recastnavigation/DetourNavMeshQuery.h>
#include <recastnavigation/DetourPathCorridor.h>

#include "engine/nav/nav_bake.h"
#include "engine/nav/nav_surface.h"

namespace blorvik {
namespace {

constexpr int kMaxPolygons = 512;  // on one path
constexpr int kMaxCorners = 64;
constexpr int kSearchNodes = 4096;
constexpr float kLandingReach = 4;    // m from the mesh at which an agent still finds it
constexpr float kGoalReach = 16;      // m
constexpr float kShortcutSight = 24;  // m

// A polygon carries the open flag, the closed flag or neither. Without either it passes no filter
// used here, which is how unreachable ground is shut out for good.
constexpr unsigned short kClosedPolygon = kOpenPolygon << 1;

/// A point and the polygon it is on.
struct Place {
    dtPolyRef polygon = 0;
    Vec3 point{0};
};

Vec3 toVec3(const float* xyz) {
    return {xyz[0], xyz[1], xyz[2]};
}

}  // namespace

struct NavMesh::State {
    std::optional<Place> locate(Vec3 position, float radius) const {
        // Most points are on the mesh or just beside it, which a small search settles.
        for (const float reach : {std::min(radius, 1.25F), radius}) {
            const Vec3 extents(reach);
            Place place;
            query.findNearestPoly(&position.x, &extents.x, &open, &place.polygon, &place.point.x);
            // Detour searches a box, whose corners lie further away than `reach`, so the real
            // distance is checked as well.
            if (place.polygon && distance(place.point, position) <= reach) return place;
        }
        return {};
    }

    /// The polygons towards the goal, as far as they lead. Valid until the next search.
    std::span<const dtPolyRef> search(const Place& from, const Place& goal) {
        int count = 0;
        query.findPath(from.polygon, goal.polygon, &from.point.x, &goal.point.x, &open, found.data(), &count,
                       kMaxPolygons);
        return {found.data(), size_t(count)};
    }

    Vec3 closestOn(dtPolyRef polygon, Vec3 position) const {
        // Starts as the given point, so a query that fails hands it back unchanged.
        Vec3 closest = position;
        query.closestPointOnPoly(polygon, &position.x, &closest.x, nullptr);
        return closest;
    }

    const dtMeshTile& tile() const { return *mesh.getTile(0); }
    // The whole mesh is one tile, so a reference is the tile's base with the polygon's index in
    // its low bits.
    dtPolyRef polygonAt(int index) const { return mesh.getPolyRefBase(&tile()) | dtPolyRef(index); }

    void dropUnreachable(std::span<const Vec3> starts) {
        std::vector<dtPolyRef> toVisit;
        for (const Vec3 start : starts) {
            if (const auto place = locate(start, kLandingReach)) toVisit.push_back(place->polygon);
        }
        // Fills outwards from the starting polygons. Links are followed whatever the flags, so
        // ground behind a gate counts as reachable. A start with no mesh within reach adds
        // nothing, and if none has any, the whole mesh is shut.
        reachable.assign(reachable.size(), false);
        while (!toVisit.empty()) {
            const unsigned index = mesh.decodePolyIdPoly(toVisit.back());
            toVisit.pop_back();
            // A polygon is pushed once for each neighbour that leads to it; this check ends the
            // loop on such repeats.
            if (reachable[index]) continue;
            reachable[index] = true;
            for (unsigned i = tile().polys[index].firstLink; i != DT_NULL_LINK; i = tile().links[i].next) {
                toVisit.push_back(tile().links[i].ref);
            }
        }
        for (size_t i = 0; i < reachable.size(); ++i) setOpen(i, true);
    }

    void setOpen(size_t index, bool isOpen) {
        const unsigned short flags = isOpen ? kOpenPolygon : kClosedPolygon;
        mesh.setPolyFlags(polygonAt(int(index)), reachable[index] ? flags : 0);
    }

    dtNavMesh mesh;
    dtNavMeshQuery query;
    dtQueryFilter open;  ///< Passes the open polygons, and during one search perhaps the closed ones.
    std::vector<bool> reachable;
    std::array<dtPolyRef, kMaxPolygons> found;
};

NavMesh::NavMesh() : state_(std::make_unique<State>()) {
    state_->open.setIncludeFlags(kOpenPolygon);
}

NavMesh::~NavMesh() = default;

std::unique_ptr<NavMesh> NavMesh::bake(const NavSettings& settings, std::span<const Convex> solids,
                                       std::span<const Convex> gates) {
    const std::span<unsigned char> tile = bakeNavTile(settings, solids, gates);
    if (tile.empty()) return nullptr;
    std::unique_ptr<NavMesh> baked(new NavMesh);
    State& state = *baked->state_;
    // With this flag the mesh takes over the tile's memory, but only if `init()` succeeds, so the
    // failing branch must free it. After that the mesh frees it, also when the query fails to
    // start.
    if (dtStatusFailed(state.mesh.init(tile.data(), int(tile.size()), DT_TILE_FREE_DATA))) {
        dtFree(tile.data());
        return nullptr;
    }
    if (dtStatusFailed(state.query.init(&state.mesh, kSearchNodes))) return nullptr;
    state.reachable.assign(size_t(state.tile().header->polyCount), true);
    if (!settings.reachableFrom.empty()) state.dropUnreachable(settings.reachableFrom);
    return baked;
}

void NavMesh::setClosed(size_t gate, bool closed) {
    for (size_t i = 0; i < state_->reachable.size(); ++i) {
        // Gate 0 matches area 1, gate 1 area 2, and so on. Opening a gate leaves its unreachable
        // polygons shut, as `setOpen()` checks for them.
        if (state_->tile().polys[i].getArea() == kFirstGateArea + gate) state_->setOpen(i, !closed);
    }
}

std::optional<Vec3> NavMesh::nearest(Vec3 position, float radius) const {
    const auto place = state_->locate(position, radius);
    return place ? std::optional(place->point) : std::nullopt;
}

bool NavMesh::findPathThroughGates(Vec3 from, Vec3 to, std::vector<Vec3>& corners) {
    // `findPath()` also locates both ends with this filter, so they may lie on a closed gate. The
    // filter is shared with the agents' routes and must be set back, or they would walk through
    // closed gates.
    state_->open.setIncludeFlags(kOpenPolygon | kClosedPolygon);
    const bool found = findPath(from, to, corners);
    state_->open.setIncludeFlags(kOpenPolygon);
    return found;
}

bool NavMesh::findPath(Vec3 from, Vec3 to, std::vector<Vec3>& corners) {
    corners.clear();
    const auto start = state_->locate(from, kLandingReach);
    const auto goal = state_->locate(to, kGoalReach);
    if (!start || !goal) return false;
    const auto polygons = state_->search(*start, *goal);
    if (polygons.empty()) return false;
    // If the goal cannot be reached, the search leads to the polygon closest to it, so the end is
    // moved onto the last polygon found.
    const Vec3 end = state_->closestOn(polygons.back(), goal->point);
    // Detour writes straight into the vector, which needs its full size first and is then cut to
    // the corners used. The first of them is the start itself.
    corners.resize(kMaxCorners);
    int count = 0;
    state_->query.findStraightPath(&start->point.x, &end.x, polygons.data(), int(polygons.size()), &corners[0].x,
                                   nullptr, nullptr, &count, kMaxCorners);
    corners.resize(size_t(count));
    return count > 0;
}

struct NavRoute::State {
    Place here() const { return {corridor.getFirstPoly(), toVec3(corridor.getPos())}; }

    void findCorners(NavMesh::State& mesh) {
        std::array<unsigned char, kMaxCorners> flags;
        std::array<dtPolyRef, kMaxCorners> polygons;
        // Detour drops leading corners within a centimetre of the position. On arrival none is
        // left and the length falls to 0, which is what ends `hasPath()`. While there are corners,
        // the first is far enough away to give a direction.
        cornerCount = size_t(
            corridor.findCorners(&corners[0].x, flags.data(), polygons.data(), kMaxCorners, &mesh.query, &mesh.open));
        length = 0;
        for (size_t i = 0; i < cornerCount; ++i) length += distance(i ? corners[i - 1] : here().point, corners[i]);
    }

    void moveTo(NavMesh::State& mesh, Vec3 position) {
        // The corridor slides along the mesh and stops at its edges, so the position reached may
        // differ from the one asked for.
        corridor.movePosition(&position.x, &mesh.query, &mesh.open);
        findCorners(mesh);
    }

    dtPathCorridor corridor;
    dtPolyRef goalPolygon = 0;
    std::array<Vec3, kMaxCorners> corners;  ///< Those ahead, the end included.
    size_t cornerCount = 0;
    float length = 0;
};

NavRoute::NavRoute() : state_(std::make_unique<State>()) {
    // `setCorridor()` demands a path shorter than the capacity, so one extra place lets in the
    // longest search result.
    state_->corridor.init(kMaxPolygons + 1);
}

NavRoute::~NavRoute() = default;

bool NavRoute::land(const NavMesh& mesh, Vec3 position) {
    // A failed landing resets the corridor to polygon 0, which `hasLanded()` reads as being off
    // the mesh.
    const Place place = mesh.state_->locate(position, kLandingReach).value_or(Place{});
    state_->corridor.reset(place.polygon, &place.point.x);
    clear();
    return hasLanded();
}

bool NavRoute::hasLanded() const {
    return state_->corridor.getFirstPoly() != 0;
}

Vec3 NavRoute::position() const {
    return state_->here().point;
}

void NavRoute::plan(NavMesh& navMesh, Vec3 goal) {
    NavMesh::State& mesh = *navMesh.state_;
    dtPathCorridor& corridor = state_->corridor;
    const auto place = mesh.locate(goal, kGoalReach);
    if (!place) return clear();

    // A goal that stays on its polygon needs no new search, which matters most when the search would fail.
    std::span<const dtPolyRef> polygons(mesh.found.data(), size_t(corridor.getPathCount()));
    if (place->polygon == state_->goalPolygon) {
        // The path goes through the mesh's buffer because `setCorridor()` copies into the
        // corridor's own array and must not read from it at the same time.
        std::copy_n(corridor.getPath(), polygons.size(), mesh.found.begin());
    } else {
        polygons = mesh.search(state_->here(), *place);
    }
    if (polygons.empty()) return clear();
    const Vec3 end = mesh.closestOn(polygons.back(), place->point);
    corridor.setCorridor(&end.x, polygons.data(), int(polygons.size()));
    // Stores the polygon asked for, even when the path ends short of it, so that repeated requests
    // for an unreachable goal skip the search.
    state_->goalPolygon = place->polygon;
    state_->findCorners(mesh);
}

void NavRoute::clear() {
    // The corridor stays as it is, so the agent keeps its place on the mesh. With the goal polygon
    // at 0 the next plan searches afresh.
    state_->goalPolygon = 0;
    state_->cornerCount = 0;
    state_->length = 0;
}

float NavRoute::length() const {
    return state_->length;
}

Vec3 NavRoute::heading() const {
    // Needs at least one corner ahead, so check for a path first.
    return normalize(flat(state_->corners[0] - position()));
}

void NavRoute::follow(NavMesh& navMesh, float distance, Vec3 aside) {
    NavMesh::State& mesh = *navMesh.state_;
    State& route = *state_;
    // The search picks polygons by their edges' midpoints, so its way may bend where nothing is in the way.
    if (route.cornerCount > 1) {
        route.corridor.optimizePathVisibility(&route.corners[1].x, kShortcutSight, &mesh.query, &mesh.open);
    }
    // One step may pass several corners. With 3 m to go and legs of 2 m and 4 m, the first pass
    // walks the whole first leg and the second a quarter of the next. `moveTo()` finds the corners
    // again each time, so `corners[0]` is the next one. The cap ends the loop if the moves make no
    // headway.
    for (int corner = 0; corner < kMaxCorners && distance > 0 && route.cornerCount > 0; ++corner) {
        const Vec3 leg = route.corners[0] - position();
        const float legLength = glm::length(leg);
        route.moveTo(mesh, position() + leg * std::min(1.0F, distance / legLength));
        distance -= legLength;
    }
    if (aside != Vec3(0)) route.moveTo(mesh, position() + aside);
}

}  // namespace blorvik
