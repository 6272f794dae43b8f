/*
 * Puts together the animation graphs of the steal mode's player and rival. Both come from graphOf,
 * which stacks five layers: the whole body's motion, carrying, swinging, being hit and blinking. A
 * Temper carries what differs between the two characters and is handed down to the layers that
 * need it. The clips are made from poses written out here, and each layer's transitions refer to
 * its states by name, so a renamed clip needs its transitions renamed too. Each graph is built on
 * the first call and then shared.
 */
#include "content/models/people/steal_motions.h"

#include "content/models/people/pose.h"

namespace blorvik {
namespace {

using Channel = Clip::Channel;

// The default proportions, used for every clip here that is made from poses or gaits.
constexpr Build kChild;
/// Holds the bat up and clear of the head.
constexpr Limb kBatArm{.forward = 8, .out = 22, .bend = 66, .inward = -14, .tip = 4};
// A smile is on by default, so it has to be set to 0 where the shout should be the only mouth.
constexpr Expression kThrilled{.eyes = 1.08F, .brows = 1, .smile = 0, .shout = 0.8F};

// What sets the player and the rival apart.
struct Temper {
    Expression face;
    // Degrees of forward lean in the chest. The head turns back by the same amount, so the gaze
    // stays level.
    float slouch;
    float dazedSeconds;  ///< As long as the rules keep the character out of action.
};

// Blends standing, walking, running and dashing by speed. The slouch goes into the first two only,
// since the run and the dash have leans of their own.
AnimState moveState(const Temper& temper) {
    const float slouch = temper.slouch;
    // The feet stand apart by the legs' out, while inward brings them part of the way back under
    // the body.
    const Pose stance{.chest = {slouch, 0, 0},
                      .head = {-slouch, 0, 0},
                      .armL = {.out = 16, .bend = 18},
                      .armR = kBatArm,
                      .legL = {.out = 5, .inward = -8},
                      .legR = {.out = 5, .inward = -8},
                      .face = temper.face};
    // For a slouch of 8, the chest leans 12 forward and the head 12 back.
    const Gait walk{.seconds = 0.72F,
                    .stride = 32,
                    .swing = 28,
                    .armed = true,
                    .carriage = {.chest = {4 + slouch, 0, 0},
                                 .head = {-4 - slouch, 0, 0},
                                 .armL = {.out = 14, .bend = 30},
                                 .armR = kBatArm,
                                 .face = temper.face}};
    // Body and chest lean 15 forward together, and the head takes back 12 of it to look ahead.
    const Gait run{.seconds = 0.52F,
                   .stride = 50,
                   .kick = 90,
                   .bounce = 0.14F,
                   .swing = 52,
                   .armed = true,
                   .carriage = {.body = {7, 0, 0},
                                .chest = {8, 0, 0},
                                .head = {-12, 0, 0},
                                .armL = {.out = 20, .bend = 80},
                                .armR = {.forward = 5, .out = 26, .bend = 78, .inward = -20},
                                .face = temper.face}};
    // Both arms stream out behind. The dash is therefore not armed and swings them by only 8
    // degrees.
    const Limb trailing{.forward = -62, .out = 28, .bend = 8, .tip = 70};
    const Gait dash{.seconds = 0.33F,
                    .stride = 62,
                    .kick = 105,
                    .bounce = 0.17F,
                    .swing = 8,
                    .carriage = {.body = {18, 0, 0},
                                 .chest = {14, 0, 0},
                                 .head = {-26, 0, 0},
                                 .armL = trailing,
                                 .armR = trailing,
                                 .face = temper.face}};
    // The number beside each clip is the speed at which it plays unmixed. At 2.7, halfway between
    // 1.4 and 4, walk and run share the blend.
    return {.name = "Move",
            .clips = {{idleClip("Idle", kChild, stance), 0},
                      {gaitClip("Walk", kChild, walk), 1.4F},
                      {gaitClip("Run", kChild, run), 4},
                      {gaitClip("Dash", kChild, dash), 15}},
            .blendBy = "Speed",
            .speedBy = "MotionSpeed"};
}

// Reaches the top pose after 0.22 s and holds it to 0.5 s. The repeated last key is what gives the
// clip its length, which the transitions out of Jump are measured in.
Clip jumpClip() {
    const Pose launch{.squash = -0.1F,
                      .head = {-10, 0, 0},
                      .armL = {.forward = 30, .out = 60},
                      .armR = kBatArm,
                      .legL = {.tip = 40},
                      .legR = {.forward = 20, .bend = 30, .tip = 30},
                      .face = kThrilled};
    const Pose top{.shift = {0, 0.05F, 0},
                   .chest = {-4, -10, 0},
                   .head = {-8, 8, 0},
                   .armL = {.forward = 10, .out = 125, .bend = 15, .reach = 1.15F},
                   .armR = {.forward = -10, .out = 85, .bend = 30, .tip = 45},
                   .legL = {.forward = -22, .bend = 45, .tip = 60},
                   .legR = {.forward = 70, .bend = 95, .tip = 20},
                   .face = kThrilled};
    return clipOf("Jump", kChild, {{0, launch}, {0.22F, top}, {0.5F, top}});
}

// Swaps between a flailing pose and its mirror image, so one pose is enough for both halves of the
// loop.
Clip fallClip() {
    const Pose flail{.shift = {0, 0.04F, 0},
                     .chest = {4, 0, 0},
                     .head = {10, 0, 0},
                     .armL = {.out = 115, .bend = 20},
                     .armR = {.out = 80, .bend = 20, .tip = 50},
                     .legL = {.forward = 32, .out = 10, .bend = 50, .tip = 20},
                     .legR = {.forward = -8, .out = 10, .bend = 25, .tip = 35},
                     .face = kThrilled};
    return loopOf("Fall", kChild, 0.42F, {flail, flail.mirrored()});
}

// Stays in the crouch for 0.08 s so that the impact can be seen, then rises by 0.26 s to a plain
// stand with the bat up, close to where Move goes on.
Clip landClip(const Temper& temper) {
    const Limb crouched{.forward = 42, .out = 10, .bend = 80};
    const Pose low{.squash = 0.12F,
                   .chest = {18, 0, 0},
                   .armL = {.out = 45, .bend = 30},
                   .armR = {.out = 45, .bend = 50},
                   .legL = crouched,
                   .legR = crouched,
                   .face = temper.face};
    return clipOf("Land", kChild, {{0, low}, {0.08F, low}, {0.26F, {.armR = kBatArm, .face = temper.face}}})
        .event(0.05F, "OnLand");
}

/// Surfing, on a board whose top is at the model's origin.
Clip rideClip() {
    // The hips turn 38 to the right for a sideways stance, while chest and head turn back 14 and
    // 22, so the face ends up only 2 degrees off the front.
    Pose pose{.hips = {0, 38, 0},
              .chest = {8, -14, 0},
              .head = {-6, -22, 0},
              .armL = {.forward = 10, .out = 72, .bend = 18},
              .armR = {.out = 55, .bend = 45, .tip = 25},
              .legL = {.forward = 24, .out = 17, .bend = 44},
              .legR = {.forward = 24, .out = 17, .bend = 44}};
    // Only the chest's sideways lean, the arms and a slight squash differ, so the hips and the
    // bend of the legs hold still on the board.
    Pose swayed = pose;
    swayed.chest.z = 8;
    swayed.armL.out = 88;
    swayed.armR.out = 42;
    swayed.squash = 0.03F;
    return loopOf("Ride", kChild, 1.8F, {pose, swayed});
}

// Waves the left arm, as the right one holds the bat. The two poses differ only in how far that
// arm is raised, 100 and 135 degrees.
Clip waveClip() {
    const auto waving = [](float out) {
        return Pose{.chest = {0, 0, -6},
                    .head = {-3, 0, -7},
                    .armL = {.forward = -15, .out = out, .reach = 1.3F},
                    .armR = kBatArm,
                    .legL = {.out = 5},
                    .legR = {.out = 5},
                    .face = {.brows = 1, .smile = 1.15F}};
    };
    return loopOf("Wave", kChild, 0.42F, {waving(100), waving(135)});
}

// Springs from a crouch to a jump 0.32 m high. The right arm holds the bat up in the crouch and is
// thrown up with the left one at the top.
Clip cheerClip() {
    const Limb crouched{.forward = 35, .bend = 70}, pumped{.out = 25, .bend = 100},
        thrown{.out = 130, .tip = 70, .reach = 1.3F};
    const Limb kicked{.forward = -5, .out = 16, .bend = 55, .tip = 50};
    const Pose low{
        .squash = 0.08F, .chest = {12, 0, 0}, .armL = pumped, .armR = kBatArm, .legL = crouched, .legR = crouched};
    const Pose high{.shift = {0, 0.32F, 0},
                    .squash = -0.05F,
                    .head = {-12, 0, 0},
                    .armL = thrown,
                    .armR = thrown,
                    .legL = kicked,
                    .legR = kicked,
                    .face = {.eyes = 0, .brows = 1, .smile = 1.25F}};
    return loopOf("Cheer", kChild, 0.6F, {low, high});
}

// The main state machine. Transitions without a from apply in any state, so Flying leads to Ride
// from wherever the body is. Nothing here leads into Wave or Cheer, which are started by name and
// go back to Move by themselves. The after values count lengths of the state's clip, not seconds:
// 0.4 of the 0.5 s jump is 0.2 s, and 3.5 waves of 0.42 s are about 1.5 s.
AnimLayer bodyLayer(const Temper& temper) {
    return {.states = {moveState(temper), stateOf(jumpClip()), stateOf(fallClip()), stateOf(landClip(temper)),
                       stateOf(rideClip()), stateOf(waveClip()), stateOf(cheerClip())},
            .transitions = {
                {.to = "Ride", .when = {isOn("Flying")}, .fade = 0.3F},
                {.from = "Ride", .to = "Move", .when = {isOff("Flying")}},
                {.from = "Move", .to = "Jump", .when = {isOn("Jump")}, .fade = 0.06F},
                {.from = "Move", .to = "Fall", .when = {isOn("FreeFall")}, .fade = 0.2F},
                // The feet count as grounded for a few frames after take-off.
                {.from = "Jump", .to = "Land", .when = {isOn("Grounded")}, .after = 0.4F, .fade = 0.05F},
                {.from = "Jump", .to = "Fall", .after = 1, .fade = 0.25F},
                {.from = "Fall", .to = "Land", .when = {isOn("Grounded")}, .fade = 0.05F},
                {.from = "Land", .to = "Jump", .when = {isOn("Jump")}, .fade = 0.06F},
                {.from = "Land", .to = "Move", .when = {isAbove("Speed", 1)}, .after = 0.3F, .fade = 0.12F},
                {.from = "Land", .to = "Move", .after = 1},
                {.from = "Wave", .to = "Move", .after = 3.5F, .fade = 0.3F},
                {.from = "Cheer", .to = "Move", .after = 2, .fade = 0.2F},
            }};
}

/// Both arms hold the loot overhead. The bat is put away, and the load flattens any hat.
AnimLayer carryLayer() {
    // Hanging straight down is 0, so 158 degrees out is nearly upright. The arms are stretched to
    // more than twice their length to get past the big head.
    const Limb aloft{.forward = -4, .out = 158, .reach = 2.15F};
    // One pose makes a still loop. The mask leaves out legs and face, so the carrier can still
    // walk, jump and change expression.
    Clip carry = loopOf("Carry", kChild, 1, {{.armL = aloft, .armR = aloft, .held = 0}}, kArms | kTrunk);
    for (const Joint joint : {Joint::Crown, Joint::Tuft}) carry.scale(nameOf(joint), {{0, {1.05F, 0.5F, 1.05F}}});
    return {.states = {{"EmptyHanded"}, stateOf(carry)},
            .transitions = {{.to = "Carry", .when = {isOn("IsPicked")}},
                            {.to = "EmptyHanded", .when = {isOff("IsPicked")}}}};
}

// Winds up, strikes and follows through. Legs are not in the mask, so a swing can be made on the
// run. The chest turns from 38 right to 32 left while the head turns the other way, which keeps
// the eyes on the target.
AnimLayer swingLayer() {
    const Pose wound{.chest = {-14, 38, 6},
                     .head = {6, -30, 0},
                     .armL = {.forward = 65, .out = 25, .bend = 30},
                     .armR = {.forward = 150, .out = 38, .bend = 45, .tip = 20, .reach = 1.15F},
                     .face = {.eyes = 0.8F, .anger = 1},
                     .held = 1.15F};
    // The arm stretches and the bat grows to 1.35 here, at 0.48 s, to make the blow read clearly.
    // It has to stay close to the moment at which the blow is said to land, 0.5 s.
    const Pose struck{.chest = {26, -32, 0},
                      .head = {-18, 26, 0},
                      .armL = {.forward = -45, .out = 30, .bend = 30},
                      .armR = {.forward = 88, .out = 8, .inward = -16, .tip = 66, .reach = 1.25F},
                      .face = {.anger = 1, .smile = 0, .shout = 1},
                      .held = 1.35F};
    // Keeps the body of the blow and only lets the arm sink from 88 to 66 degrees while the bat
    // shrinks back.
    Pose through = struck;
    through.armR.forward = 66;
    through.held = 1.1F;
    // Starts 20 degrees short of the full wind-up, so the arm keeps moving slowly up to 0.34 s
    // before the fast strike.
    Pose ready = wound;
    ready.armR.forward = 130;
    // The sound event comes 0.18 s ahead of the struck pose.
    const Clip swing = clipOf("Swing", kChild, {{0, ready}, {0.34F, wound}, {0.48F, struck}, {0.7F, through}},
                              {.mask = kArms | kTrunk | kFace})
                           .event(0.3F, "PlayattackSOund");
    return {.states = {{"NotSwinging"}, stateOf(swing)},
            .transitions = {{.to = "Swing", .when = {fired("BatSwing")}, .fade = 0.16F},
                            {.from = "Swing", .to = "NotSwinging", .after = 1, .fade = 0.25F}}};
}

// A hit squashes the body flat, flings it back and leaves it dazed. The clips key the whole body,
// legs included, unlike those for carrying and swinging.
AnimLayer hitLayer(const Temper& temper) {
    const Expression ouch{.eyes = 0, .anger = -1, .brows = 0.5F, .smile = 0, .shout = 1.1F};
    const Pose flattened{.squash = 0.3F,
                         .armL = {.out = 85},
                         .armR = {.out = 85},
                         .legL = {.out = 14},
                         .legR = {.out = 14},
                         .face = ouch};
    const Pose flung{.shift = {0, 0.25F, 0},
                     .body = {-22, 0, 0},
                     .squash = -0.1F,
                     .head = {-15, 0, 0},
                     .armL = {.forward = 60, .out = 55},
                     .armR = {.forward = 60, .out = 55},
                     .legL = {.forward = 45, .bend = 20, .tip = -30},
                     .legR = {.forward = 15, .bend = 35},
                     .face = ouch};
    // Named because the length of the daze is worked out from both below.
    constexpr float kHitSeconds = 0.4F, kWobbleSeconds = 0.9F;
    const Clip hit = clipOf("Hit", kChild, {{0, flattened}, {0.08F, flattened}, {0.25F, flung}, {kHitSeconds, flung}});

    std::vector<Pose> wobble;
    // Four leans a quarter turn apart make the body circle: forward, to one side, back, to the
    // other. Chest and head follow 70 degrees behind, which makes them look loose.
    for (int i = 0; i < 4; ++i) {
        const Vec3 lean = euler(0, 90.0F * i, 0) * Vec3(1, 0, 0), lag = euler(0, 90.0F * i - 70, 0) * Vec3(1, 0, 0);
        const Limb knock{.forward = 16, .out = 9, .bend = 30, .inward = 18};
        wobble.push_back({.body = lean * 7.0F,
                          .chest = lag * 8.0F + Vec3(6, 0, 0),
                          .head = lag * 12.0F,
                          .armL = {.out = 24 - 12 * lag.z},
                          .armR = {.out = 24 + 12 * lag.z, .tip = 25},
                          .legL = knock,
                          .legR = knock,
                          .face = {.eyes = 0, .anger = -1, .smile = 0, .shout = 0.55F}});
    }
    // The stars rest at a scale of 1/64, so a factor of 64 brings them to full size for this clip
    // only. They turn a full 360 degrees in one loop, which therefore has no visible seam.
    const Clip dazed = loopOf("Dazed", kChild, kWobbleSeconds, wobble)
                           .scale(nameOf(Joint::Stars), {{0, Vec3(1 / kTucked)}})
                           .turn(nameOf(Joint::Stars), {{0, Vec3(0)}, {kWobbleSeconds, {0, 360, 0}}});
    // Turns the seconds left after the hit into loops of the wobble. For the player, (3.2 - 0.4) /
    // 0.9 is about 3.1 loops; for the rival, (1.25 - 0.4) / 0.9 is about 0.94. dazedSeconds has to
    // be longer than the hit.
    const float wobbles = (temper.dazedSeconds - kHitSeconds) / kWobbleSeconds;
    return {.states = {{"Unhurt"}, stateOf(hit), stateOf(dazed)},
            .transitions = {{.to = "Hit", .when = {fired("HitEffect")}, .fade = 0.04F},
                            {.from = "Hit", .to = "Dazed", .after = 1},
                            {.from = "Dazed", .to = "Unhurt", .after = wobbles, .fade = 0.2F}}};
}

AnimGraphPtr graphOf(const Temper& temper) {
    return makeAnimGraph(
        {.layers = {bodyLayer(temper), carryLayer(), swingLayer(), hitLayer(temper), blinkLayer()}, .playFade = 0.15F});
}

}  // namespace

// Leaves the face at its defaults. The graph lives in a static, so all callers share one.
AnimGraphPtr playerGraph() {
    static const AnimGraphPtr graph = graphOf({.slouch = 0, .dazedSeconds = 3.2F});
    return graph;
}

// Has a static of its own, apart from the player's, with narrowed eyes, some anger and a slouch.
AnimGraphPtr rivalGraph() {
    static const AnimGraphPtr graph =
        graphOf({.face = {.eyes = 0.85F, .anger = 0.35F}, .slouch = 8, .dazedSeconds = 1.25F});
    return graph;
}

}  // namespace blorvik
