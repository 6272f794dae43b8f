#pragma once

#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "engine/core/math.h"

namespace blorvik {

struct Convex;
struct NavSettings;

/// The walkable ground as polygons. Gates are patches of it that can be closed.
class NavMesh {
public:
    static constexpr size_t kMaxGates = 62;

    /// Null if there is nowhere to walk.
    static std::unique_ptr<NavMesh> bake(const NavSettings& settings, std::span<const Convex> solids,
                                         std::span<const Convex> gates);
    ~NavMesh();

    void setClosed(size_t gate, bool closed);
    std::optional<Vec3> nearest(Vec3 position, float radius) const;
    bool findPath(Vec3 from, Vec3 to, std::vector<Vec3>& corners);
    /// The same as if every gate were open.
    bool findPathThroughGates(Vec3 from, Vec3 to, std::vector<Vec3>& corners);

private:
    friend class NavRoute;
    struct State;

    NavMesh();

    std::unique_ptr<State> state_;
};

/// A place on a mesh, and the way from there to a goal. Land again whenever the mesh has changed.
class NavRoute {
public:
    NavRoute();
    ~NavRoute();

    /// Starts at the closest point of the mesh, with no goal. False if none is near.
    bool land(const NavMesh& mesh, Vec3 position);
    bool hasLanded() const;
    Vec3 position() const;

    void plan(NavMesh& mesh, Vec3 goal);
    void clear();
    /// 0 without a goal, or at it.
    float length() const;
    /// Horizontal and of unit length, while there is a way to go.
    Vec3 heading() const;
    /// Goes `distance` along the way, and then `aside` as far as the mesh allows.
    void follow(NavMesh& mesh, float distance, Vec3 aside);

private:
    struct State;
    std::unique_ptr<State> state_;
};

}  // namespace blorvik
