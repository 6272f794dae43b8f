#pragma once

#include "engine/physics/collider.h"
#include "engine/scene/scene_graph.h"

namespace blorvik {

/// Puts a solid box between two corners into the scene.
inline BoxCollider& addBlock(Vec3 from, Vec3 to) {
    return sceneGraph().root().addChild("Block", (from + to) / 2.0F).add<BoxCollider>(abs(to - from));
}

/// A square of ground with its top at height 0.
inline BoxCollider& addFloor(float side = 110) {
    return addBlock({-side / 2, -1, -side / 2}, {side / 2, 0, side / 2});
}

/// A slab, 4 m wide, whose top rises along +Z from `foot`.
inline void addRamp(Vec3 foot, float degrees, float length) {
    Node& ramp = sceneGraph().root().addChild("Ramp", foot, euler(-degrees, 0, 0));
    ramp.add<BoxCollider>(Vec3{4, 0.2F, length}, Vec3{0, -0.1F, length / 2});
}

/// A flight, 4 m wide, that rises along +Z from `foot`.
inline void addStairs(Vec3 foot, int steps, float rise, float tread) {
    for (int i = 0; i < steps; ++i) {
        addBlock(foot + Vec3{-2, 0, tread * i}, foot + Vec3{2, rise * (i + 1), tread * (i + 1)});
    }
}

}  // namespace blorvik
