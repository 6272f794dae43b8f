/*
 * Keeps the scene's navigation mesh in step with its surface and obstacles, and answers queries
 * from it. Enabling or rebaking a surface only drops the old mesh and marks a bake as due; the
 * next update() or mesh() does the work, so several changes in a row cost one bake. Obstacles
 * become gates, numbered by their place in obstacles_, and switching a known one just opens or
 * closes its gate.
 */
#include "engine/nav/navigation.h"

#include "engine/nav/nav_agent.h"
#include "engine/nav/nav_mesh.h"
#include "engine/nav/nav_surface.h"
#include "engine/nav/queries.h"
#include "engine/scene/scene_graph.h"

namespace blorvik {

Navigation::Navigation() = default;

Navigation::~Navigation() = default;

void Navigation::update(float seconds) {
    if (bakeDue_) bake();
    for (NavAgent* agent : agents_) agent->advance(seconds);
}

NavMesh* Navigation::mesh() {
    if (bakeDue_) bake();
    return mesh_.get();
}

void Navigation::use(NavSurface* surface) {
    surface_ = surface;
    bakeDue_ = surface != nullptr;
    mesh_.reset();
    obstacles_.clear();
    ++meshVersion_;
}

void Navigation::setClosed(const NavObstacle& obstacle, bool closed) {
    // Nothing is lost by returning here, as bake() reads the state of every obstacle itself. Where
    // there is a mesh, surface_ is set too, because use() drops the mesh whenever it changes the
    // surface.
    if (!mesh_) return;
    const auto gate = std::ranges::find(obstacles_, &obstacle, &Ref<NavObstacle>::get);
    if (gate == obstacles_.end()) return use(surface_);  // A newcomer needs polygons of its own.
    mesh_->setClosed(size_t(gate - obstacles_.begin()), closed);
    ++meshVersion_;
}

void Navigation::bake() {
    // Cleared before anything can throw, so a failed bake is not tried again each frame; mesh()
    // then returns null until the next use().
    bakeDue_ = false;
    const NavSettings& settings = surface_->settings;
    std::vector<Convex> solids;
    for (const Collider* collider : findComponents<Collider>()) {
        if (collider->isEnabled() && collider->shapesNavMesh && !collider->isTrigger() &&
            collider->isOn(settings.layers) && !collider->isCarried()) {
            solids.push_back(collider->shape());
        }
    }

    // Inactive obstacles get a gate too, so that enabling one later needs no new bake.
    obstacles_ = findComponents<NavObstacle>(Search::IncludeInactive);
    if (obstacles_.size() > NavMesh::kMaxGates) throw SceneError("the scene has too many navigation obstacles");
    std::vector<Convex> gates;
    for (const NavObstacle* obstacle : obstacles_) {
        const Node& node = obstacle->node();
        // The core is half the scaled size, and abs() keeps a mirrored node from making it
        // negative: size 2 at scale -3 gives 3.
        gates.push_back({.center = node.toWorld(obstacle->center),
                         .rotation = node.rotation(),
                         .core = abs(obstacle->size * node.worldScale()) / 2.0F});
    }

    mesh_ = NavMesh::bake(settings, solids, gates);
    if (!mesh_) throw SceneError(surface_->node().path() + " has no ground to walk on");
    for (size_t gate = 0; gate < gates.size(); ++gate) mesh_->setClosed(gate, obstacles_[gate]->isLive());
}

void NavSurface::rebake() {
    if (isLive()) navigation().use(this);
}

void NavSurface::onDisable() {
    // A surface that another has replaced must leave the newer mesh alone: enable A, then B, and
    // disabling A changes nothing.
    if (navigation().surface_ == this) navigation().use(nullptr);
}

void NavObstacle::onEnable() {
    navigation().setClosed(*this, true);
}

void NavObstacle::onDisable() {
    navigation().setClosed(*this, false);
}

std::optional<Vec3> nearestNavPoint(Vec3 position, float radius) {
    const NavMesh* mesh = navigation().mesh();
    return mesh ? mesh->nearest(position, radius) : std::nullopt;
}

bool findNavPath(Vec3 from, Vec3 to, std::vector<Vec3>& corners) {
    corners.clear();
    NavMesh* mesh = navigation().mesh();
    return mesh && mesh->findPath(from, to, corners);
}

bool findNavPathThroughObstacles(Vec3 from, Vec3 to, std::vector<Vec3>& corners) {
    corners.clear();
    NavMesh* mesh = navigation().mesh();
    return mesh && mesh->findPathThroughGates(from, to, corners);
}

}  // namespace blorvik
