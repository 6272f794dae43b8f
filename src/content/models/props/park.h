#pragma once

#include "content/models/kit/model.h"

/// What people put up outdoors, and money. Fences, posts, benches and pedestals are solid.
namespace blorvik::props {

inline constexpr float kFenceLength = 3;
/// One panel along X, 1.2 m high, with its post at the -X end.
void fence(Model& m);
/// A run of panels between two points on the ground, with a post at both ends.
void addFence(Model& m, Vec3 from, Vec3 to);

inline constexpr Vec3 kLampLight{0, 3.45F, 0};  ///< Where its light belongs.
void lampPost(Model& m);
void bench(Model& m);

inline constexpr float kPedestalHeight = 0.3F;
/// 2.4 m across, and low enough to step onto.
void addPedestal(Model& m, Color color);

/// Bundles of notes, 0.9 m across.
void cashPile(Model& m);

/// A bunch tied to the ground, 3.5 m high.
void balloons(Model& m);
/// 11 m high.
void hotAirBalloon(Model& m);
/// A sagging line of flags between two points.
void addBunting(Model& m, Vec3 from, Vec3 to);

}  // namespace blorvik::props
