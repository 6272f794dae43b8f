/*
 * Builds the animation graph of each family member out of poses. A Manner feeds householdLayer,
 * which makes the states they share; each make function adds its own states and transitions, and
 * graphOf puts the blink layer on top. States are tied together by name, and case counts: "Idle"
 * is the blend of standing, walking and running, "idle" the glare of a parent at the sit-ups. The
 * first state of a layer is the one it starts in, so their order matters.
 */
#include "content/models/people/family_motions.h"

#include "content/models/people/pose.h"

namespace blorvik {
namespace {

constexpr const char* kFootstep = "FootStepPlay";

// Fields left out keep the defaults of Expression. Wherever a shout or frown is set, `smile` is
// set to 0 as well, or two mouths would show at once.
constexpr Expression kCalm{.smile = 0.85F};
constexpr Expression kStern{.eyes = 0.8F, .anger = 0.7F, .smile = 0, .frown = 1};
constexpr Expression kFurious{.anger = 1, .smile = 0, .shout = 1.1F};
constexpr Expression kSnapping{.eyes = 0.85F, .anger = 1, .smile = 0, .shout = 0.45F};
constexpr Expression kAsleep{.eyes = 0, .brows = 0.3F, .smile = 0, .shout = 0.3F};

// Angles in degrees, measured from the body and not along an axis, so one Limb fits the left and
// the right side.
constexpr Limb kAkimbo{.out = 56, .bend = 92, .twist = 78};
constexpr Limb kBrandishing{.forward = 5, .out = 16, .bend = 62, .inward = -10};
constexpr Limb kFolded{.forward = 30, .out = 10, .bend = 78, .inward = 68};
constexpr Limb kAstride{.out = 8, .inward = -12};

/// What sets one member of the family apart in the motions that they all have.
struct Manner {
    Build build;
    Pose stance;
    // The baby's 0.55 cuts a walk cycle of 0.95 seconds to about 0.52.
    float pace = 1;  ///< Multiplies the length of a step in time.
};

/// `pose` with one thing changed.
Pose but(Pose pose, void (*change)(Pose&)) {
    // Works on a copy, so the pose passed in stays as it was. A plain function pointer accepts
    // only lambdas that capture nothing.
    change(pose);
    return pose;
}

Clip runClip(std::string name, const Manner& manner, const Expression& face) {
    // Held 8 degrees further out than in the stance, to clear the body. The head's -10 in the
    // carriage takes back most of the forward lean of body and chest (5 + 8).
    const Limb pumping{.forward = 5, .out = manner.stance.armL.out + 8, .bend = 85};
    return gaitClip(std::move(name), manner.build,
                    {.seconds = 0.6F * manner.pace,
                     .stride = 36,
                     .kick = 70,
                     .bounce = 0.08F,
                     .swing = 40,
                     .waddle = 4,
                     .carriage = {.body = {5, 0, 0},
                                  .chest = {8, 0, 0},
                                  .head = {-10, 0, 0},
                                  .armL = pumping,
                                  .armR = pumping,
                                  .face = face},
                     .footstep = kFootstep});
}

AnimState idleState(const Manner& manner, const Expression& running) {
    const Gait walk{.seconds = 0.95F * manner.pace,
                    .stride = 26,
                    .kick = 38,
                    .swing = 18,
                    .carriage = manner.stance,
                    .footstep = kFootstep};
    // The numbers are speeds at which a clip plays pure. Walk is listed at both 0.9 and 1.5, so
    // that it stays unmixed between them; 0.45 is half standing, half walking, and 2.35 half
    // walking, half running.
    return {.name = "Idle",
            .clips = {{idleClip("Stand", manner.build, manner.stance), 0},
                      {gaitClip("Walk", manner.build, walk), 0.9F},
                      {gaitClip("Walk", manner.build, walk), 1.5F},
                      {runClip("Run", manner, running), 3.2F}},
            .blendBy = "Magnitude"};
}

Pose seated(const Manner& manner) {
    constexpr float kHipsAboveSeat = 0.08F;
    const Limb leg{.forward = 82, .out = 7, .bend = 78},
        arm{.forward = 24, .out = manner.stance.armL.out, .bend = 42, .inward = 18};
    // Height of the hips if these bent legs stood on the ground; `shift` makes up the difference
    // to the seat. The 1.13 comes from the angles in `leg`: the thigh at 82 and the shin at 82 -
    // 78 = 4 give (cos 82 + cos 4) * cos 7, about 1.13 half legs. Change the angles and it has to
    // change too.
    const float footedHips = kAnkleHeight + manner.build.leg / 2 * 1.13F;
    return {.shift = {0, kSeatHeight + kHipsAboveSeat - footedHips, 0},
            .chest = {-5, 0, 0},
            .armL = arm,
            .armR = arm,
            .legL = leg,
            .legR = leg,
            .face = manner.stance.face,
            .held = 0};
}

Clip talkClip(const Manner& manner) {
    std::vector<Pose> poses;
    for (const float open : {0.7F, 0.25F, 0.55F, 0.2F, 0.8F, 0.35F, 0.6F, 0.2F, 0.5F, 0.75F, 0.2F, 0.2F}) {
        // The list's size before the push is the index of this pose, so `beat` makes one full sine
        // wave over the loop and joins up at the end. The 12 has to equal the number of values
        // above. Only the left arm gestures; the right keeps what the stance gives it.
        const float beat = std::sin(2 * kPi * static_cast<float>(poses.size()) / 12);
        Pose pose = manner.stance;
        pose.head = {open * -5, beat * 6, beat * 4};
        pose.armL = {.forward = 25, .out = 22, .bend = 70 + 18 * beat, .inward = -25 * beat};
        pose.face = {.brows = open, .smile = 0, .shout = open};
        poses.push_back(pose);
    }
    return loopOf("Talk", manner.build, 1.7F, poses);
}

/// Goes back and forth between two poses, twice a loop, with the mouth going all the while.
Clip rantClip(std::string name, const Build& build, float seconds, const Pose& one, const Pose& other) {
    std::vector<Pose> poses{one, other, one, other};
    // Replaces the faces that the poses came with. The third is then toned down from 1.1 to 0.85,
    // so that the two rounds of a loop differ.
    for (std::size_t i = 0; i < poses.size(); ++i) poses[i].face = i % 2 ? kSnapping : kFurious;
    poses[2].face.shout = 0.85F;
    return loopOf(std::move(name), build, seconds, poses);
}

/// Leans in and wags whatever the right hand holds.
Clip scoldClip(std::string name, const Build& build) {
    const Pose wag{.hips = {5, 0, 0},
                   .chest = {10, -12, 0},
                   .head = {-8, 10, 3},
                   .armL = kAkimbo,
                   .armR = {.forward = 50, .out = 24, .bend = 70, .inward = -14, .tip = 15},
                   .legL = kAstride,
                   .legR = kAstride};
    return rantClip(std::move(name), build, 0.8F, wag, but(wag, [](Pose& p) {
                        p.armR.bend = 35;
                        p.head.x = 0;
                        p.chest.x = 14;
                    }));
}

Clip drinkClip(const Manner& manner) {
    Pose holding = manner.stance;
    // 18 forward and 72 of bend add up to 90: the forearm is level and the mug upright. The sip's
    // 68 + 68 = 136 tips it about 46 degrees further, towards the mouth.
    holding.armL = {.forward = 18, .out = 10, .bend = 72, .inward = 20};
    holding.held = 0;
    holding.face = kCalm;
    Pose sipping = holding;
    sipping.armL = {.forward = 68, .out = 0, .bend = 68, .inward = 17};
    sipping.head.x = -12;
    sipping.face = {.eyes = 0, .brows = 1, .smile = 0, .shout = 0.35F};
    // The last key repeats the first, so the loop closes without a jump. The single scale key
    // cancels the factor kTucked, which brings the mug out at full size for this clip.
    return clipOf("Drink", manner.build,
                  {{0, holding}, {0.7F, holding}, {1.3F, sipping}, {2.3F, sipping}, {2.9F, holding}, {3.4F, holding}},
                  {.looped = true})
        .scale(nameOf(Joint::Mug), {{0, Vec3(1 / kTucked)}});
}

Clip snoreClip(std::string name, const Build& build, Pose pose) {
    // Set before the second pose is derived, so that the breath opens the mouth of a sleeping face
    // from 0.3 to 0.65.
    pose.face = kAsleep;
    pose.held = 0;
    return loopOf(std::move(name), build, 3.4F, {pose, but(pose, [](Pose& p) {
                                                     p.chest.x -= 4;
                                                     p.head.x -= 7;
                                                     p.face.shout = 0.65F;
                                                 })});
}

/// The states of everyone in the family, "Idle" first.
AnimLayer householdLayer(const Manner& manner, const Expression& running) {
    const Pose dozing = but(seated(manner), [](Pose& p) {
        p.head = {14, 0, 16};
        p.chest = {-6, 0, 5};
    });
    Pose lying = manner.stance;
    // Lying on the back turns the belly's depth into height, so the body is raised by 0.8 of it to
    // rest on the ground instead of in it.
    lying.shift = {0, manner.build.belly * 0.8F, 0};
    lying.body = {-90, 0, 0};
    lying.head = {16, 0, 0};
    // Drops whatever the right arm does in the stance, such as the mother's brandishing.
    lying.armR = lying.armL;
    return {.states = {idleState(manner, running), stateOf(talkClip(manner)), stateOf(scoldClip("Scold", manner.build)),
                       stateOf(drinkClip(manner)), stateOf(idleClip("Sit", manner.build, seated(manner))),
                       stateOf(snoreClip("Sleep", manner.build, dozing)),
                       stateOf(snoreClip("Lie", manner.build, lying))}};
}

void startIn(AnimLayer& layer, std::string_view state) {
    // The old first state moves to the freed place; transitions go by name and don't notice.
    // `state` has to be in the layer already, since a failed search gives end(), which can't be
    // swapped.
    std::iter_swap(layer.states.begin(), std::ranges::find(layer.states, state, &AnimState::name));
}

/// The glare of a parent watching the sit-ups, and the four poses that a rant starts from.
struct Watching {
    Pose glare, pointing, despair, stamping, banishing;
};

Watching watchingPoses(const Limb& rightArm) {
    // The other four are copies of this one with changes, so an arm or leg that they don't mention
    // stays as it is here, including `rightArm`.
    const Pose glare{.chest = {3, 0, 0},
                     .head = {6, 0, 0},
                     .armL = kAkimbo,
                     .armR = rightArm,
                     .legL = kAstride,
                     .legR = {.forward = 8, .out = 10, .inward = -20},
                     .face = kStern};
    const Pose pointing = but(glare, [](Pose& p) {
        p.chest = {10, -20, 0};
        p.head = {0, 18, 0};
        p.armR = {.forward = 62, .bend = 8, .inward = -16, .tip = 65};
    });
    const Pose despair = but(glare, [](Pose& p) {
        p.chest.x = -8;
        p.head.x = -14;
        p.armL = p.armR = {.forward = 10, .out = 125, .bend = 25, .tip = 50};
    });
    const Pose stamping = but(glare, [](Pose& p) {
        p.body.z = 3;
        p.legR = {.forward = 34, .bend = 60};
        p.armL = p.armR = {.forward = -14, .out = 26, .bend = 50};
    });
    const Pose banishing = but(glare, [](Pose& p) {
        p.chest = {0, 10, -4};
        p.head = {4, -8, 0};
        p.armR = {.out = 96, .tip = 80};
    });
    return {glare, pointing, despair, stamping, banishing};
}

/// Five ways to yell, "yelling1" to "yelling5".
std::vector<Clip> yellClips(const Build& build, const Watching& poses) {
    return {
        scoldClip("yelling1", build),
        rantClip("yelling2", build, 1, poses.pointing,
                 but(poses.pointing,
                     [](Pose& p) {
                         p.armR.forward = 48;
                         p.chest.x = 16;
                     })),
        rantClip("yelling3", build, 0.9F, poses.despair,
                 but(poses.despair,
                     [](Pose& p) {
                         p.armL.out = p.armR.out = 100;
                         p.head.x = 2;
                     })),
        rantClip("yelling4", build, 0.9F, poses.stamping,
                 but(poses.stamping,
                     [](Pose& p) {
                         // The raised leg comes down and the body gives a little: this is the
                         // moment of the stamp.
                         p.body.z = 0;
                         p.squash = 0.03F;
                         p.legR = kAstride;
                         p.chest.x = 12;
                     })),
        rantClip("yelling5", build, 1.1F, poses.banishing,
                 but(poses.banishing,
                     [](Pose& p) {
                         p.armR.bend = 32;
                         p.head.x = 9;
                     })),
    };
}

/// A parent watching the sit-ups: five ways to yell, each of which dies down into a glare.
void addPunishment(AnimLayer& layer, const Build& build, const Limb& rightArm) {
    const Watching poses = watchingPoses(rightArm);
    const Pose& glare = poses.glare;
    // The two poses differ in the right foot alone, which taps about twice a second.
    layer.states.push_back(
        stateOf(loopOf("idle", build, 0.55F, {glare, but(glare, [](Pose& p) { p.legR.tip = -24; })})));
    constexpr float kYellSeconds = 4;
    for (const Clip& yell : yellClips(build, poses)) {
        layer.states.push_back(stateOf(yell));
        // `after` counts lengths of the clip, so dividing makes each yell last four seconds: 5
        // rounds of the 0.8 second one, 4 of the 1 second one. The target is the glare, "idle" in
        // lower case.
        layer.transitions.push_back(
            {.from = yell.name(), .to = "idle", .after = kYellSeconds / yell.length(), .fade = 0.4F});
    }
}

/// A swipe of the right arm that lands at `impact`.
Clip swipeClip(std::string name, const Build& build, float impact) {
    // The head turns against hips and chest to keep the face on the target: 12 + 36 - 42 = 6 here,
    // and -10 - 26 + 32 = -4 when the blow lands.
    const Pose wound{.hips = {0, 12, 0},
                     .chest = {-8, 36, 0},
                     .head = {8, -42, 0},
                     .armL = {.forward = 45, .out = 20, .bend = 40},
                     .armR = {.forward = 20, .out = 115, .bend = 35, .tip = 35},
                     .legL = {.forward = 14, .bend = 10},
                     .legR = kAstride,
                     .face = kStern};
    const Pose landed{.shift = {0, 0, 0.25F},
                      .hips = {8, -10, 0},
                      .chest = {12, -26, 0},
                      .head = {-10, 32, 0},
                      .armL = {.forward = -25, .out = 30, .bend = 30},
                      .armR = {.forward = 98, .inward = -14, .tip = 55, .reach = 1.3F},
                      .legL = {.forward = 34, .bend = 30},
                      .legR = {.forward = -12},
                      .face = kFurious};
    const Pose through = but(landed, [](Pose& p) {
        p.armR = {.forward = 65, .bend = 30, .inward = 40, .tip = 45};
        p.chest.y = -36;
    });
    const Pose coiled = but(wound, [](Pose& p) {
        p.chest.y = 44;
        p.armR.out = 128;
    });
    // An impact of 0.5 puts the keys at 0, 0.36, 0.5, 0.66 and 1.1. It has to be greater than 0.14
    // to keep them in order. The last two are the same pose, a short hold before the clip ends.
    return clipOf(
        std::move(name), build,
        {{0, wound}, {impact - 0.14F, coiled}, {impact, landed}, {impact + 0.16F, through}, {impact + 0.6F, through}});
}

AnimGraphPtr graphOf(std::vector<AnimLayer> layers) {
    // Added last, so that blinking goes over what the other layers do to the face.
    layers.push_back(blinkLayer());
    return makeAnimGraph({.layers = std::move(layers), .playFade = 0.25F, .head = nameOf(Joint::Head)});
}

AnimGraphPtr makeMotherGraph() {
    constexpr Build build = kMotherBuild;
    const Manner manner{build, {.armL = {.out = 17, .bend = 18}, .armR = kBrandishing, .face = kStern}};
    AnimLayer layer = householdLayer(manner, kFurious);
    addPunishment(layer, build, kBrandishing);

    // Hips, chest and head add up to a look of 60 degrees to one side; `otherWay` makes it 56 to
    // the other.
    const Pose peering{.hips = {6, 12, 0},
                       .chest = {10, 22, 0},
                       .head = {-12, 26, 0},
                       .armL = kAkimbo,
                       .armR = kBrandishing,
                       .legL = kAstride,
                       .legR = kAstride,
                       .face = {.eyes = 0.6F, .anger = 0.6F, .smile = 0, .frown = 0.8F}};
    const Pose otherWay = but(peering, [](Pose& p) {
        p.hips.y = -12;
        p.chest.y = -26;
        p.head.y = -18;
    });
    const Limb grabbing{.forward = 100, .out = 8, .bend = 10, .tip = 40, .reach = 1.25F},
        crouched{.forward = 60, .bend = 55};
    const Pose stooped{.hips = {25, 0, 0},
                       .chest = {25, 0, 0},
                       .head = {-32, 0, 0},
                       .armL = grabbing,
                       .armR = grabbing,
                       .legL = crouched,
                       .legR = crouched,
                       .face = kFurious};
    // Shared by the swipe and its sound event, so that the two can't drift apart.
    constexpr float kImpact = 0.5F;
    // In Patrol each pose is given twice to hold the look: with four steps of 0.8 seconds she
    // looks, turns, looks and turns back. Grab is one pose held for two seconds, which sets when
    // the transition below ends it.
    layer.states.insert(layer.states.end(),
                        {stateOf(loopOf("Patrol", build, 3.2F, {peering, peering, otherWay, otherWay})),
                         stateOf(scoldClip("Yelling", build)),
                         stateOf(swipeClip("Hit", build, kImpact).event(kImpact, "PlayAnimationSound")),
                         stateOf(clipOf("Grab", build, {{0, stooped}, {2, stooped}}))});
    // The first two name no `from`, so a hit can break into whichever state is playing, and HitID
    // picks the swipe or the grab. An `after` of 1 waits for one full length of the clip.
    layer.transitions.insert(layer.transitions.end(),
                             {{.to = "Hit", .when = {fired("HitPlayer"), isEqual("HitID", 0)}},
                              {.to = "Grab", .when = {fired("HitPlayer"), isEqual("HitID", 1)}, .fade = 0.4F},
                              {.from = "Hit", .to = "Idle", .after = 1, .fade = 0.4F},
                              {.from = "Grab", .to = "Idle", .after = 1, .fade = 0.4F},
                              {.from = "Idle", .to = "Patrol", .when = {isOn("Patrol")}, .fade = 0.3F},
                              {.from = "Patrol", .to = "Idle", .when = {isOff("Patrol")}, .fade = 0.3F},
                              {.from = "Yelling", .to = "Idle", .when = {isAbove("Magnitude", 0.5F)}}});
    return graphOf({layer});
}

AnimGraphPtr makeFatherGraph() {
    const Limb arm{.out = 24, .bend = 16};
    const Manner manner{kFatherBuild, {.chest = {-3, 0, 0}, .armL = arm, .armR = arm, .face = kCalm}, 1.05F};
    AnimLayer layer = householdLayer(manner, kFurious);
    startIn(layer, "Sit");
    addPunishment(layer, manner.build, kAkimbo);
    // Running as a state of its own, so the chase doesn't depend on Magnitude as the run within
    // "Idle" does.
    layer.states.push_back(stateOf(runClip("Chase", manner, kFurious)));
    layer.states.push_back(stateOf(swipeClip("Slap", manner.build, 0.75F)));
    // Only these four states lead into the chase; talking, scolding, lying and the yells don't.
    for (const char* from : {"Sit", "Sleep", "Drink", "Idle"}) {
        layer.transitions.push_back({.from = from, .to = "Chase", .when = {isOn("isChasing")}, .fade = 0.3F});
    }
    // After the slap he goes to the glare "idle" and not to "Idle". The latter is in the list
    // above, so with isChasing still on he would set off again.
    layer.transitions.insert(layer.transitions.end(), {{.from = "Chase", .to = "Slap", .when = {isOn("slap")}},
                                                       {.from = "Slap", .to = "idle", .after = 1, .fade = 0.4F}});
    return graphOf({layer});
}

AnimGraphPtr makeBabyGraph() {
    constexpr Build build = kBabyBuild;
    const Limb balancing{.forward = 15, .out = 48, .bend = 35};
    const Manner manner{build, {.armL = balancing, .armR = balancing, .legL = kAstride, .legR = kAstride}, 0.55F};
    AnimLayer layer = householdLayer(manner, {});

    // Legs almost level in front, for sitting on the floor.
    const Limb sprawled{.forward = 86, .inward = -24, .tip = -70};
    const Pose playing{.shift = {0, -0.01F, 0},
                       .chest = {0, 0, 3},
                       .head = {0, 14, 5},
                       .armL = balancing,
                       .armR = {.forward = 40, .out = 35, .bend = 60, .inward = -25},
                       .legL = sprawled,
                       .legR = sprawled};
    const Gait toddle{.seconds = 0.5F,
                      .stride = 30,
                      .kick = 35,
                      .bounce = 0.03F,
                      .swing = 14,
                      .waddle = 8,
                      .carriage = manner.stance,
                      .footstep = kFootstep};
    // Bending the right arm between 60 and 20 shakes what it holds, 0.2 seconds each way.
    layer.states.push_back(stateOf(loopOf("Play", build, 0.4F, {playing, but(playing, [](Pose& p) {
                                                                    p.armR.bend = 20;
                                                                    p.chest.z = -1;
                                                                })})));
    layer.states.push_back(stateOf(gaitClip("Toddle", build, toddle)));
    // Has to follow the push of "Play", which it looks up by name.
    startIn(layer, "Play");
    // Setting off takes both the trigger and isWalk, while stopping needs just isWalk off.
    // Assigning loses nothing, as householdLayer adds no transitions.
    layer.transitions = {{.from = "Play", .to = "Toddle", .when = {fired("readyToRun"), isOn("isWalk")}, .fade = 0.25F},
                         {.from = "Toddle", .to = "Play", .when = {isOff("isWalk")}, .fade = 0.25F}};

    const Pose bawling{.chest = {-6, 0, 0},
                       .head = {-14, 8, 0},
                       .armL = {.out = 100, .bend = 30},
                       .armR = {.out = 60, .bend = 30},
                       .face = {.eyes = 0, .anger = -1, .brows = 0.6F, .smile = 0, .shout = 1.3F}};
    // A second layer lets the baby cry while it plays or toddles: the mask leaves out the legs.
    // "Content" has no clip and comes first, so the layer adds nothing until "Cry" is played. No
    // transition leads there, so it has to be started by name. It ends after 7 rounds of 0.36
    // seconds, about 2.5.
    const AnimLayer tears{
        .states = {{"Content"},
                   stateOf(loopOf("Cry", build, 0.36F, {bawling, bawling.mirrored()}, kArms | kTrunk | kFace))},
        .transitions = {{.from = "Cry", .to = "Content", .after = 7, .fade = 0.3F}}};
    return graphOf({layer, tears});
}

/// A stamp and a shout, then a sulk with folded arms.
Clip tantrumClip(const Build& build) {
    const Limb fist{.forward = -18, .out = 30, .bend = 25};
    const Pose raised{.body = {0, 0, 4},
                      .chest = {-6, 0, 0},
                      .armL = {.out = 45, .bend = 100},
                      .armR = {.out = 45, .bend = 100},
                      .legR = {.forward = 60, .bend = 85},
                      .face = kStern};
    const Pose stamped{.squash = 0.06F,
                       .chest = {14, 0, 0},
                       .head = {-10, 0, 0},
                       .armL = fist,
                       .armR = fist,
                       .legL = kAstride,
                       .legR = kAstride,
                       .face = kFurious};
    const Pose sulking{.chest = {-4, 8, 0},
                       .head = {3, -12, 4},
                       .armL = kFolded,
                       .armR = kFolded,
                       .legL = kAstride,
                       .legR = kAstride,
                       .face = {.eyes = 0.85F, .anger = 0.8F, .smile = 0.9F}};
    // Turns the sulking head from -12 to 12, away to the other side.
    const Pose huffing = but(sulking, [](Pose& p) {
        p.head = {-3, 12, -4};
        p.squash = 0.015F;
    });
    // The foot comes down within 0.15 seconds and the stamp is held for half a second; the rest of
    // the five is the sulk. Starting and ending on `sulking` closes the loop.
    return clipOf("Angry", build,
                  {{0, sulking},
                   {0.25F, raised},
                   {0.4F, stamped},
                   {0.9F, stamped},
                   {1.3F, sulking},
                   {2.4F, sulking},
                   {2.9F, huffing},
                   {4.4F, huffing},
                   {5, sulking}},
                  {.looped = true});
}

Clip scaredClip(const Build& build) {
    const Limb cowering{.forward = 45, .out = 8, .bend = 105, .inward = 22},
        knocking{.forward = 20, .out = 6, .bend = 38, .inward = 22};
    // Slightly lopsided on purpose: alternating with its mirror image every 0.08 seconds moves the
    // body 0.008 to either side, which makes the tremble.
    const Pose scared{.shift = {0.008F, 0, 0},
                      .chest = {6, 0, 0},
                      .head = {-10, 2, 0},
                      .armL = cowering,
                      .armR = cowering,
                      .legL = knocking,
                      .legR = knocking,
                      .face = {.eyes = 1.12F, .anger = -1, .brows = 0.8F, .smile = 0, .shout = 0.5F}};
    return loopOf("Scared", build, 0.16F, {scared, scared.mirrored()});
}

Clip sitUpClip(const Build& build) {
    // No shift is given for the squat: the hips sink because the legs fold. Hips and chest lean 24
    // forward in `down`, and the head takes back 16 to keep the face up.
    const Limb holdingEars{.out = 105, .bend = 65, .twist = -85},
        squatting{.forward = 92, .out = 10, .bend = 125, .inward = -14};
    const Pose up{.armL = holdingEars,
                  .armR = holdingEars,
                  .legL = kAstride,
                  .legR = kAstride,
                  .face = {.anger = -1, .smile = 0, .frown = 1}};
    const Pose down{.hips = {12, 0, 0},
                    .chest = {12, 0, 0},
                    .head = {-16, 0, 0},
                    .armL = holdingEars,
                    .armR = holdingEars,
                    .legL = squatting,
                    .legR = squatting,
                    .face = {.eyes = 0.55F, .anger = -1, .smile = 0, .shout = 0.6F}};
    return loopOf("SitUp", build, 1.3F, {up, down});
}

AnimGraphPtr makeBoyGraph() {
    constexpr Build build = kBoyBuild;
    const Manner manner{build, {.armL = {.out = 16, .bend = 14}, .armR = {.out = 16, .bend = 14}}, 0.8F};
    AnimLayer layer = householdLayer(manner, {});
    layer.states.insert(layer.states.end(),
                        {stateOf(tantrumClip(build)), stateOf(scaredClip(build)), stateOf(sitUpClip(build))});
    // Calming down needs Angry off and 0.3 of the five second clip, 1.5 seconds. That lets the
    // stamp finish, as the sulk is reached at 1.3.
    layer.transitions = {{.from = "Idle", .to = "Angry", .when = {isOn("Angry")}},
                         {.from = "Angry", .to = "Idle", .when = {isOff("Angry")}, .after = 0.3F}};
    return graphOf({layer});
}

}  // namespace

// Built on the first call and kept for the rest of the program; later calls hand out the same
// graph. The other three work alike.
AnimGraphPtr motherGraph() {
    static const AnimGraphPtr graph = makeMotherGraph();
    return graph;
}

AnimGraphPtr fatherGraph() {
    static const AnimGraphPtr graph = makeFatherGraph();
    return graph;
}

AnimGraphPtr babyGraph() {
    static const AnimGraphPtr graph = makeBabyGraph();
    return graph;
}

AnimGraphPtr boyGraph() {
    static const AnimGraphPtr graph = makeBoyGraph();
    return graph;
}

}  // namespace blorvik
