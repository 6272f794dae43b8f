#pragma once

#include "content/models/creatures/motion.h"
#include "content/models/kit/face.h"

namespace blorvik {

/// How a kind looks and moves.
struct CreatureDesign {
    ModelFunction model;
    void (*animate)(Motion& idle, Motion& walk);
    float strideSeconds = 0.5F;  ///< For a step with each foot.
    float idleSeconds = 4;
};

extern const CreatureDesign kBlibbo, kMushlet, kQuaggle, kPricklo, kSnorbit, kToastrel, kGlubbin, kFuzzwump, kZapplet,
    kNoodlox, kKrabbit, kDrakkle;
extern const CreatureDesign kStarlump, kRexolo, kGlimmoth, kKingorb;
extern const CreatureDesign kPuttle, kZoomba, kChonk, kBeepo, kVroomlet, kTurbonk;

/// A pair of round feet on the joints "LegR" and "LegL". `at` is the right one's x and z.
void addFeet(Model& m, Vec2 at, Vec3 radii, const Paint& paint);

}  // namespace blorvik
