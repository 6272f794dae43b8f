#pragma once

#include <vector>

#include "engine/render/listed.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"

namespace blorvik {

/// A part of the picture, which runs from -1 to 1 both ways.
struct ScreenArea {
    Vec2 min{-1}, max{1};

    bool isEmpty() const { return min.x >= max.x || min.y >= max.y; }
    bool operator==(const ScreenArea&) const = default;
};

/// Draws a mesh at its node, in one draw call.
class MeshRenderer : public Listed<MeshRenderer> {
public:
    explicit MeshRenderer(MeshPtr shape = {}, const Material& look = {}) : mesh(std::move(shape)), material(look) {}

    MeshPtr mesh;
    Material material;
    MeshPtr farMesh;                ///< A simpler stand-in with the same joints, for distant views and for the shadow.
    float farDistance = 18;         ///< Metres from the camera at which `farMesh` takes over.
    float maxDistance = kInfinity;  ///< Not drawn beyond this; nor ever when only a speck on the screen.
    /// If any, each vertex follows its joint instead of this node. An inactive joint hides its vertices.
    std::vector<Ref<Node>> joints;
    bool isStatic = false;  ///< It seldom moves, so its shadow is kept from frame to frame.
    bool occluded = false;  ///< Known to be out of sight, so it only casts its shadow.
    /// Its opaque faces are known to be hidden elsewhere in the picture, and are drawn only here.
    ScreenArea seenWithin;

    /// Of what it shows: while it is in the scene, the vertices of hidden joints are left out, and with every joint
    /// hidden it is empty.
    Bounds worldBounds() const;
};

/// Replaces the renderers at and below `root` by a few large ones, one for each material in each cube of `chunkSize`
/// metres, as children of `root`. They can still be moved, hidden or recoloured, but only all together. Inactive,
/// disabled, jointed and see-through renderers are left as they are, and so are colliders and other components.
void mergeStatic(Node& root, float chunkSize = 20);

/// Moves the faces of each merged renderer below `root` that look away from `way` on every axis, or across it, to a
/// renderer of their own on a child node. Light from that way, as the sun's, never falls on the faces of that one.
void splitOffTurnedFrom(Node& root, Vec3 way);

}  // namespace blorvik
