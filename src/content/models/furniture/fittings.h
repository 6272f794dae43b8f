#pragma once

#include "content/models/kit/model.h"

/// Doors and the small things of the house that the player uses. None brings a collider. They are larger than life,
/// to be found and aimed at on a small screen.
namespace blorvik::furniture {

/// For what hangs on a wall: within it, the up of a standing shape points out of the wall, along +Z.
inline constexpr Vec3 kOutwards{90, 0, 0};

inline constexpr float kLeafThickness = 0.08F;
/// A panelled door. Like the gate, it has its hinge at the origin, runs along +X and looks the same from both sides.
void addDoorLeaf(Model& m, Vec2 size, Color color);
/// With a brass plate and keyhole, for the door that takes a key.
void addLockedDoorLeaf(Model& m, Vec2 size, Color color);
inline constexpr float kGateHeight = 1.9F;
void addGateLeaf(Model& m, float width);

// These are centred on their origin, with their backs at z = 0.

/// 0.22 by 0.32 m. Joint "Shackle" lifts and turns.
void padlock(Model& m);
void doorBell(Model& m);
/// Half a turn about Z shows the other position.
void lightSwitch(Model& m);

// These stand on their origin.

/// Upright, 0.36 m tall.
void storeroomKey(Model& m);
void mainKey(Model& m);
/// 0.27 m tall.
void pillBottle(Model& m);
/// A mug of cocoa, 0.18 m tall.
void cup(Model& m);
/// Lies flat, 0.3 by 0.07 by 0.38 m. Joint "Cover" opens by a positive roll.
void book(Model& m);

// Things that clatter, each about 0.26 m wide and 0.36 m tall.
void vase(Model& m);
void kettle(Model& m);
void trophy(Model& m);

}  // namespace blorvik::furniture
