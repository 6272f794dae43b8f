#pragma once

#include <memory>
#include <span>

#include "engine/core/math.h"

namespace blorvik {

class Collider;

/// Finds the colliders that may touch a box or a path, by their bounds. A result lasts until the next search.
class ColliderTree {
public:
    struct Leaf;

    ColliderTree();
    ~ColliderTree();

    Leaf* insert(Collider& collider, const Bounds& bounds);
    void update(Leaf* leaf, const Bounds& bounds);
    void remove(Leaf* leaf);

    std::span<Collider* const> within(const Bounds& bounds);
    std::span<Collider* const> along(Vec3 origin, Vec3 direction, float distance, float radius);

private:
    struct State;
    std::unique_ptr<State> state_;
};

}  // namespace blorvik
