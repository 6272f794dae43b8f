#pragma once

#include <memory>
#include <span>
#include <vector>

#include "engine/core/ref.h"
#include "engine/core/service.h"

namespace blorvik {

class NavAgent;
class NavMesh;
class NavObstacle;
class NavSurface;

/// Holds the scene's navigation mesh and moves the enabled agents. Game code uses the components and queries.h.
class Navigation : public Service<Navigation> {
public:
    Navigation();
    ~Navigation();

    void update(float seconds);

    /// Baked now if that is still due; null in a scene without a NavSurface.
    NavMesh* mesh();
    /// Grows whenever routes may have opened or closed.
    int meshVersion() const { return meshVersion_; }
    std::span<NavAgent* const> agents() const { return agents_; }

private:
    friend class NavAgent;
    friend class NavObstacle;
    friend class NavSurface;

    void add(NavAgent& agent) { agents_.push_back(&agent); }
    void remove(NavAgent& agent) { std::erase(agents_, &agent); }
    void use(NavSurface* surface);
    void setClosed(const NavObstacle& obstacle, bool closed);
    void bake();

    NavSurface* surface_ = nullptr;
    bool bakeDue_ = false;
    std::unique_ptr<NavMesh> mesh_;
    int meshVersion_ = 1;
    std::vector<Ref<NavObstacle>> obstacles_;  ///< In the order of the mesh's gates.
    std::vector<NavAgent*> agents_;
};

inline Navigation& navigation() {
    return Navigation::get();
}

}  // namespace blorvik
