/*
 * Finds the colliders near a box or along a thick ray with Bullet's dynamic bounding volume tree.
 * It compares bounds only, so callers must still test the exact shapes. Both queries fill the same
 * vector, so a returned span holds only until the next query. A Leaf is the tree's own node under
 * an opaque name, and its data pointer leads back to the collider.
 */
#include "engine/physics/collider_tree.h"

#include <vector>

#include <BulletCollision/BroadphaseCollision/btDbvt.h>

#include "engine/physics/bullet_math.h"

namespace blorvik {
namespace {

constexpr btScalar kSlack = 0.2;  // m that a moving collider may stray before the tree is rearranged for it

btDbvtVolume volumeOf(const Bounds& bounds) {
    return btDbvtVolume::FromMM(toBullet(bounds.min), toBullet(bounds.max));
}

btDbvtNode* nodeOf(ColliderTree::Leaf* leaf) {
    return reinterpret_cast<btDbvtNode*>(leaf);
}

}  // namespace

// Doubles as the visitor that the tree calls for each leaf it finds. The using line keeps the
// other Process overloads visible, which the override would hide.
struct ColliderTree::State : btDbvt::ICollide {
    using ICollide::Process;
    void Process(const btDbvtNode* leaf) override { found.push_back(static_cast<Collider*>(leaf->data)); }

    btDbvt tree;
    btNodeStack stack;
    std::vector<Collider*> found;
};

ColliderTree::ColliderTree() : state_(std::make_unique<State>()) {
    state_->found.reserve(256);
}

ColliderTree::~ColliderTree() = default;

ColliderTree::Leaf* ColliderTree::insert(Collider& collider, const Bounds& bounds) {
    return reinterpret_cast<Leaf*>(state_->tree.insert(volumeOf(bounds), &collider));
}

// Does nothing while the leaf's volume still contains the new bounds. Otherwise Bullet enlarges
// the volume passed in by kSlack on each side, which is why it is not const, and queries may then
// report a collider up to 0.2 m outside its bounds.
void ColliderTree::update(Leaf* leaf, const Bounds& bounds) {
    btDbvtVolume volume = volumeOf(bounds);
    state_->tree.update(nodeOf(leaf), volume, kSlack);
}

void ColliderTree::remove(Leaf* leaf) {
    state_->tree.remove(nodeOf(leaf));
}

std::span<Collider* const> ColliderTree::within(const Bounds& bounds) {
    State& state = *state_;
    state.found.clear();
    state.tree.collideTVNoStackAlloc(state.tree.m_root, volumeOf(bounds), state.stack, state);
    return state.found;
}

std::span<Collider* const> ColliderTree::along(Vec3 origin, Vec3 direction, float distance, float radius) {
    State& state = *state_;
    state.found.clear();
    btVector3 inverse(0, 0, 0);
    unsigned negative[3];
    for (int axis = 0; axis < 3; ++axis) {
        // A large number stands in for 1/0, since infinity times a zero distance would be NaN in
        // the box test. Straight down, (0, -1, 0), gives -1 on y alone, and only that axis is
        // marked negative.
        inverse[axis] = direction[axis] == 0 ? BT_LARGE_FLOAT : 1.0 / direction[axis];
        negative[axis] = inverse[axis] < 0;
    }
    // Each box is grown by the radius instead of thickening the ray: 0.3 gives 0.301 on every
    // side.
    const btVector3 reach = toBullet(Vec3(radius + 0.001F));
    state.tree.rayTestInternal(state.tree.m_root, toBullet(origin), toBullet(origin + direction * distance), inverse,
                               negative, distance, -reach, reach, state.stack, state);
    return state.found;
}

}  // namespace blorvik
