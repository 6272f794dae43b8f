#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/ref.h"

namespace blorvik {

class Node;

/// The joints that every person has, parents first and each left one just before its right.
enum class Joint : std::uint8_t {
    // clang-format off
    Body, Hips, Chest, Head,
    ArmL, ArmR, ElbowL, ElbowR, HandL, HandR, Grip,
    LegL, LegR, KneeL, KneeR, FootL, FootR,
    Blink, Eyes, Lids, BrowL, BrowR, Smile, Shout, Frown,
    Crown,  ///< Where hats sit.
    Tuft,   ///< Whatever a hat would not fit over.
    Locks,  ///< Hair that bounces.
    Tail, Stars, Mug, Skirt,
    Count,
    // clang-format on
};

inline constexpr int kJointCount = static_cast<int>(Joint::Count);

/// The scale at which a part that is not always shown, such as a spare mouth, rests out of sight.
inline constexpr float kTucked = 1.0F / 64;

/// A body's proportions, in metres. The defaults are a child of 1.7 m, hair included.
struct Build {
    float leg = 0.42F;  ///< From the hip to the ankle.
    float arm = 0.36F;  ///< From the shoulder to the wrist.
    float torso = 0.48F;
    float shoulders = 0.19F;  ///< The torso's half width at the top,
    float belly = 0.22F;      ///< and lower down.
    float head = 1.08F;       ///< Scales the head and all that is on it.
};

inline constexpr float kAnkleHeight = 0.09F;
/// A head at scale 1, and its centre above the neck.
inline constexpr Vec3 kHeadRadii{0.31F, 0.275F, 0.28F};
inline constexpr Vec3 kHeadCenter{0, 0.25F, 0.01F};

// Places on the face, in degrees to the person's right and up from the middle.
inline constexpr Vec2 kEyeAt{24, -3};
inline constexpr Vec2 kBrowAt{25, 21};
inline constexpr Vec2 kMouthAt{0, -31};

/// The point in the head joint's space that lies `lift` metres above the skin.
Vec3 onHead(Vec2 degrees, float lift = 0);

const char* nameOf(Joint joint);
Joint parentOf(Joint joint);
/// The same joint on the other side; one in the middle is its own.
Joint twinOf(Joint joint);
/// In its parent's space.
Vec3 restPosition(Joint joint, const Build& build);

/// Adds the joints below `root`, whose origin is between the feet. They come back in the order of `Joint`.
std::vector<Ref<Node>> addRig(Node& root, const Build& build);

}  // namespace blorvik
