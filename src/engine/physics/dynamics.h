#pragma once

#include <memory>
#include <span>

#include "engine/core/math.h"
#include "engine/core/ref.h"

namespace blorvik {

class Collider;

/// Two solids that have just met.
struct Impact {
    Ref<Collider> first;
    Ref<Collider> second;
    float relativeSpeed;
    Vec3 point;
    Vec3 normal;  ///< From the second towards the first.
};

/// The rigid-body simulation: a copy of every solid collider, among which the free bodies move.
class Dynamics {
public:
    Dynamics();
    ~Dynamics();

    /// Adds a solid collider, or takes over its new pose, size or mode.
    void place(Collider& collider);
    void remove(Collider& collider);

    void beginStep();
    /// Simulates at most `seconds`, but no longer than a fast body needs to cross its own thickness, and moves the
    /// nodes. Returns the time simulated.
    float advance(float seconds);
    /// Those of the last advance.
    std::span<const Impact> impacts() const;

    /// Shows the free bodies part of the way (0 to 1) through the last step.
    void show(float fraction);

private:
    struct World;
    std::unique_ptr<World> world_;
};

}  // namespace blorvik
