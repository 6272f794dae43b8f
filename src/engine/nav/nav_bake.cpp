/*
 * Bakes convex shapes into the data of a single Detour tile. `bakeNavTile()` fixes the bounds,
 * then has a `Baker` find the walkable ground, mark the gates on it, cut it into polygons and pack
 * those for Detour. The order matters, as each stage works on what the one before left in the
 * `Baker`. Having nothing to bake or a stage that fails gives an empty span.
 */
#include "engine/nav/nav_bake.h"

#include <array>
#include <memory>

#include <recastnavigation/DetourNavMeshBuilder.h>
#include <recastnavigation/Recast.h>

#include "engine/nav/nav_surface.h"
#include "engine/physics/convex.h"

namespace blorvik {
namespace {

constexpr float kCellHeight = 0.025F;  // m; fine, as agents' feet stand on the mesh, and it costs no time
constexpr int kCornersPerPolygon = 6;
constexpr float kOutlineError = 1.1F;      // cells
constexpr float kLongestEdge = 12;         // m
constexpr float kSmallestIsland = 1;       // m²
constexpr float kSmallestRegion = 25;      // m²; smaller ones are merged into their neighbours
constexpr float kHeightSampleSpacing = 6;  // cells
constexpr float kHeightError = 0.04F;      // m

// Recast has a separate free function for each of its types, so every owner carries the one that
// fits.
template <class T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

/// The corners of a box, or of the eight-sided column around a sphere or a capsule.
struct Prism {
    explicit Prism(const Convex& shape) : sides(shape.isBox() ? 4 : 8) {
        const Vec3 half = shape.halfExtents();
        const float halfSide = kPi / float(sides);
        for (size_t i = 0; i < sides; ++i) {
            const float angle = halfSide * float(2 * i + 1);
            // Dividing by the cosine puts the flat sides, not the corners, at the half extents.
            // With four sides the corners land exactly on the box's own; with eight they lie about
            // 8% further out, so the column encloses the round shape instead of cutting into it.
            const Vec3 rim = Vec3(std::cos(angle), 0, std::sin(angle)) * half / std::cos(halfSide);
            bottom[i] = shape.center + shape.rotation * (rim - Vec3(0, half.y, 0));
            top[i] = shape.center + shape.rotation * (rim + Vec3(0, half.y, 0));
        }
    }

    size_t sides;
    std::array<Vec3, 8> bottom, top;
};

/// Takes the shapes through Recast's stages: voxels, walkable spans, regions, outlines, polygons, heights.
class Baker {
public:
    // Lengths become whole cells. Height and radius round up, so that the agent is not taken for
    // smaller than it is: 1.8 m of height is 72 cells of 0.025 m. The 0.01 taken from the radius
    // stops a quotient a hair above a whole number from costing another cell. The settings are
    // kept by reference and must outlive the `Baker`.
    Baker(const NavSettings& settings, const Bounds& bounds)
        : settings_(settings),
          bounds_(bounds),
          height_(int(std::ceil(settings.agentHeight / kCellHeight))),
          climb_(int(std::round(settings.stepHeight / kCellHeight))),
          radius_(int(std::ceil(settings.agentRadius / settings.cellSize - 0.01F))) {}

    bool findGround(std::span<const Convex> solids) {
        const Owned<rcHeightfield> voxels(rcAllocHeightfield(), rcFreeHeightField);
        int width = 0, depth = 0;
        rcCalcGridSize(&bounds_.min.x, &bounds_.max.x, settings_.cellSize, &width, &depth);
        if (!rcCreateHeightfield(&context_, *voxels, width, depth, &bounds_.min.x, &bounds_.max.x, settings_.cellSize,
                                 kCellHeight)) {
            return false;
        }
        for (const Convex& solid : solids) rasterize(solid, *voxels);
        // The ledge filter has to come after this one, which makes low obstacles within a step's
        // height walkable and would otherwise undo its work. The third filter removes spans with
        // too little headroom.
        rcFilterLowHangingWalkableObstacles(&context_, climb_, *voxels);
        rcFilterLedgeSpans(&context_, height_, climb_, *voxels);
        rcFilterWalkableLowHeightSpans(&context_, height_, *voxels);
        return rcBuildCompactHeightfield(&context_, height_, climb_, *voxels, *ground_) &&
               rcErodeWalkableArea(&context_, radius_, *ground_);
    }

    /// Gives the ground under a gate polygons of its own, as far out as an agent would keep from it.
    void markGate(Convex gate, size_t area) {
        // Taken before the gate is widened, so the height range below comes from the gate's real
        // size. It reaches half an agent's height further down, which still catches the ground
        // under a gate that hangs a little above it.
        const Bounds bounds = gate.bounds();
        gate.radius += settings_.agentRadius;
        const Prism outline(gate);
        rcMarkConvexPolyArea(&context_, &outline.top[0].x, int(outline.sides), bounds.min.y - settings_.agentHeight / 2,
                             bounds.max.y, static_cast<unsigned char>(area), *ground_);
    }

    bool makePolygons() {
        const float cell = settings_.cellSize;
        // Recast wants areas as cell counts. With cells of 0.25 m, 1 m² is 16 cells and 25 m² is
        // 400.
        const auto cells = [&](float area) { return int(area / (cell * cell)); };
        const Owned<rcContourSet> outlines(rcAllocContourSet(), rcFreeContourSet);
        // The regions are built after the gates are marked, and Recast does not let one region
        // span two areas; this is what gives a gate polygons of its own. An empty mesh counts as a
        // failure and stops the chain before the heights.
        return rcBuildDistanceField(&context_, *ground_) &&
               rcBuildRegions(&context_, *ground_, 0, cells(kSmallestIsland), cells(kSmallestRegion)) &&
               rcBuildContours(&context_, *ground_, kOutlineError, int(kLongestEdge / cell), *outlines) &&
               rcBuildPolyMesh(&context_, *outlines, kCornersPerPolygon, *polygons_) && polygons_->npolys > 0 &&
               rcBuildPolyMeshDetail(&context_, *polygons_, *ground_, kHeightSampleSpacing * cell, kHeightError,
                                     *heights_);
    }

    std::span<unsigned char> makeTile() {
        const rcPolyMesh& mesh = *polygons_;
        // Detour's filters test these flags, and a polygon with none set would be passed over.
        // Every polygon starts open, those under gates included.
        std::fill_n(mesh.flags, mesh.npolys, kOpenPolygon);
        // Recast lifts the detailed heights by a cell, and by nothing the corners they share with the polygons.
        for (int i = 0; i < heights_->nverts; ++i) heights_->verts[3 * i + 1] -= kCellHeight;

        dtNavMeshCreateParams tile{};
        tile.verts = mesh.verts;
        tile.vertCount = mesh.nverts;
        tile.polys = mesh.polys;
        tile.polyAreas = mesh.areas;
        tile.polyFlags = mesh.flags;
        tile.polyCount = mesh.npolys;
        tile.nvp = mesh.nvp;
        tile.detailMeshes = heights_->meshes;
        tile.detailVerts = heights_->verts;
        tile.detailVertsCount = heights_->nverts;
        tile.detailTris = heights_->tris;
        tile.detailTriCount = heights_->ntris;
        tile.walkableHeight = settings_.agentHeight;
        tile.walkableRadius = settings_.agentRadius;
        tile.walkableClimb = settings_.stepHeight;
        rcVcopy(tile.bmin, mesh.bmin);
        rcVcopy(tile.bmax, mesh.bmax);
        tile.cs = mesh.cs;
        tile.ch = mesh.ch;
        tile.buildBvTree = true;

        unsigned char* data = nullptr;
        int size = 0;
        if (!dtCreateNavMeshData(&tile, &data, &size)) return {};
        // Detour allocated this memory and nothing here frees it: it belongs to whoever receives
        // the span.
        return {data, size_t(size)};
    }

private:
    void rasterize(const Convex& solid, rcHeightfield& voxels) {
        // The small allowance keeps a slope exactly at the limit walkable despite rounding: for 45
        // degrees the bound is about 0.706 instead of 0.707.
        const float flattest = std::cos(glm::radians(settings_.slopeLimit)) - 0.001F;
        const auto triangle = [&](Vec3 a, Vec3 b, Vec3 c) {
            Vec3 normal = normalize(cross(b - a, c - a));
            // The shape is convex around its center, so a normal that points towards the center is
            // turned outwards. The corners' winding therefore does not matter.
            if (dot(normal, a - solid.center) < 0) normal = -normal;
            // Spheres and capsules only block the way; no agent walks on top of them.
            const bool walkable = solid.isBox() && normal.y >= flattest;
            rcRasterizeTriangle(&context_, &a.x, &b.x, &c.x, walkable ? RC_WALKABLE_AREA : RC_NULL_AREA, voxels,
                                climb_);
        };
        const Prism prism(solid);
        const auto& [sides, bottom, top] = prism;
        for (size_t i = 0; i < sides; ++i) {
            const size_t next = (i + 1) % sides;
            triangle(bottom[i], bottom[next], top[i]);
            triangle(top[i], bottom[next], top[next]);
            // The caps are fans around corner 0, so the two sides that touch that corner add no
            // cap triangle. A box gets two triangles for each cap, an eight-sided column six.
            if (i == 0 || next == 0) continue;
            triangle(top[0], top[i], top[next]);
            triangle(bottom[0], bottom[i], bottom[next]);
        }
    }

    const NavSettings& settings_;
    Bounds bounds_;
    int height_, climb_, radius_;  // In cells.
    // False turns off Recast's logging and timers.
    rcContext context_{false};
    Owned<rcCompactHeightfield> ground_{rcAllocCompactHeightfield(), rcFreeCompactHeightfield};
    Owned<rcPolyMesh> polygons_{rcAllocPolyMesh(), rcFreePolyMesh};
    Owned<rcPolyMeshDetail> heights_{rcAllocPolyMeshDetail(), rcFreePolyMeshDetail};
};

Bounds boundsToBake(const NavSettings& settings, std::span<const Convex> solids) {
    Bounds all;
    for (const Convex& solid : solids) {
        all.add(solid.bounds().min);
        all.add(solid.bounds().max);
    }
    if (settings.bounds) all = {max(all.min, settings.bounds->min), min(all.max, settings.bounds->max)};
    // Surfaces are rounded up to the grid; with it a hair above round heights, floors there come out exact.
    all.min.y = (std::floor(all.min.y / kCellHeight) - 1) * kCellHeight + 0.001F;
    // Leaves a cell of room above, so that the highest surface still fits once it is rounded up.
    all.max.y += kCellHeight;
    return all;
}

}  // namespace

std::span<unsigned char> bakeNavTile(const NavSettings& settings, std::span<const Convex> solids,
                                     std::span<const Convex> gates) {
    if (solids.empty()) return {};
    const Bounds bounds = boundsToBake(settings, solids);
    // Configured bounds that miss the shapes leave a box without volume, which ends the bake here.
    if (any(lessThanEqual(bounds.max, bounds.min))) return {};
    Baker baker(settings, bounds);
    if (!baker.findGround(solids)) return {};
    // Recast marks plain walkable ground with 63, the highest area that Detour can store, which
    // leaves 1 to 62 for gates.
    for (size_t i = 0; i < gates.size(); ++i) baker.markGate(gates[i], kFirstGateArea + i);
    if (!baker.makePolygons()) return {};
    return baker.makeTile();
}

}  // namespace blorvik
