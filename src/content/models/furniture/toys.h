#pragma once

#include "content/models/kit/model.h"

/// The toys of the house. None brings a collider; their sizes are given so that the scene can fit one.
namespace blorvik::furniture {

// These stand on their origin.

/// 0.6 m across and 0.2 m high. Joints "BrushR" and "BrushL" spin about Y.
void robotCleaner(Model& m);
/// A grinning mouse on a spring, 0.6 m across and 1.6 m high. Joint "Bag" swings from the base.
void punchingBag(Model& m);

inline constexpr Vec3 kMouseMachineSize{1.6, 1.45, .9};
inline constexpr Vec3 kMouseMachineDisplay{0, .88, .47};  ///< The middle of its blank screen, 0.7 by 0.3 m.
/// A wedge of cheese. Joint "Door" slides up by 0.4 m from an opening 1.1 m wide.
void mouseMachine(Model& m);
/// 0.35 m long without its tail. Joint "Key" winds about Y.
void toyMouse(Model& m);

// These are centred on their origin and point along +Z.

inline constexpr float kBallRadius = 0.17F;
void basketball(Model& m);
/// 0.36 m long.
void dart(Model& m);
inline constexpr Vec3 kLaserTip{0, 0, .15};
/// 0.07 m across.
void laserPointer(Model& m);
/// 0.32 m across.
void rubberDuck(Model& m);
/// 0.26 m across.
void boxingGlove(Model& m);
/// Lazy tongs from the origin to z = 1, to be stretched by their node's scale.
void gloveArm(Model& m);

// These hang with their backs at z = 0.

inline constexpr float kHoopRadius = 0.33F;
inline constexpr Vec3 kHoopCenter{0, 0, .45};
inline constexpr Vec3 kBackboardSize{1.4, .95, .06};
inline constexpr Vec3 kBackboardCenter{0, .35, .03};
void basketballNet(Model& m);
inline constexpr float kDartBoardRadius = 0.5F;
/// 0.06 m thick.
void dartBoard(Model& m);

}  // namespace blorvik::furniture
