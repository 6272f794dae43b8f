#pragma once

#include <string>
#include <vector>

#include "content/steal/layout.h"

namespace blorvik {

class Label3D;

inline constexpr float kGateWidth = 5;
inline constexpr float kGateHeight = 4.7F;  ///< The camera passes under the sign.
inline constexpr float kSlotHeight = 0.12F;

struct CompoundPlan {
    std::string name;
    std::string title;  ///< Over the gate.
    layout::Plot plot;
    Color color;
    std::vector<Vec3> slots;  ///< In the compound's space, kCollectibleSpacing or more apart.
    bool hasBackWall = true;
};

/// A walled yard with a gate, as the player and the rivals have. Its origin is the middle of the gate and +Z leads out.
struct Compound {
    Ref<Node> root;
    Ref<Node> walls;   ///< With the gate and its sign.
    Ref<Node> inside;  ///< Has a trigger that fills the yard and begins a step behind the gate.
    Ref<Node> bars;    ///< Glowing bars and a padlock across the gate. Inactive, and with no collider.
    Ref<Label3D> title;
    std::vector<Ref<Node>> slots;  ///< Empty nodes on their mats.
};

Compound addCompound(Node& parent, const CompoundPlan& plan);

/// A slot without its mat.
Node& addSlot(const Compound& compound, Vec3 at);
/// The round mat that marks a slot.
void addSlotMat(Model& m, Vec3 at, Color color);
/// A row of glowing bars along X.
void addLaserBars(Model& m, Vec2 size);

}  // namespace blorvik
