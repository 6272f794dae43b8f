#pragma once

#include "content/models/kit/model.h"

/// The steal world's attractions: what is on offer, and what guards it.
namespace blorvik::props {

inline constexpr Vec2 kBillboardSize{4.4F, 1.9F};  ///< Of its blank face.
inline constexpr float kBillboardFront = 0.14F;
/// A board on two posts, its middle `height` above the ground.
void addBillboard(Model& m, Color color, float height);
inline constexpr Vec3 kAdBadgeText{-0.22F, 0, 0.1F};
/// A purple tag with a play button and room for one word, around its origin.
void adBadge(Model& m);
/// A flat, glowing ring to step into.
void addFloorRing(Model& m, float radius, Color color);

/// A market stall, 4.6 m wide, with its counter at z = 0.
void speedStall(Model& m);
/// 2 m long along Z.
void wingedSneaker(Model& m);
/// 3.6 m high. Its joint "Wheel" turns about Z.
void prizeWheel(Model& m);
inline constexpr Vec3 kPortalCenter{0, 1.9F, 0};
/// An upright ring. Its joint "Swirl" turns about Z.
void starPortal(Model& m);
/// Its deck is at y = 0. It has the joints "Deck" and "Flames".
void hoverboard(Model& m);
/// A present with a face, on the joints "Box" and "Lid".
void luckyBox(Model& m);
/// A model of a house, 1.8 m high, to be gilded.
void toyHouse(Model& m);
/// A cut stone, 1 m across, around its origin. It is white, to be tinted.
void gem(Model& m);

inline constexpr float kGateWidth = 4;
/// 3.55 m high, on both sides of the gate.
void gatePillars(Model& m);
void royalGate(Model& m);

/// A breaker that rolls towards +Z, `width` wide and 2.4 m high.
void addWave(Model& m, float width, Color color);
/// A padded bar, 5 m long, to turn about Y.
void sweeper(Model& m);

inline constexpr Vec3 kSpitterMouth{0, 1.75F, 0.55F};
/// A potted flower with a trumpet for a mouth. Its joint "Head" nods.
void spitter(Model& m);

void trafficCone(Model& m);
void tyreStack(Model& m);
/// 4 m high.
void chequeredFlag(Model& m);

}  // namespace blorvik::props
