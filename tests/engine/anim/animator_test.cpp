/*
 * Checks how layered state graphs, clip players and timelines pose nodes and report events. The
 * Animators tests share one walker, built anew for each of them, with two copies of its model, of
 * which A starts active. A test sets parameters, lets the harness step time and reads joint
 * positions back from the scene. Since the walker's clips hold constant poses, a joint's x shows
 * directly how states, layers and fades were weighted.
 */
#include "engine/anim/graph.h"
#include "engine/anim/timeline.h"
#include "engine/render/camera.h"
#include "support/harness.h"

namespace blorvik {
namespace {

using testing::ElementsAre;
using testing::FloatNear;

/// A looping second in which `joint` stands `x` from its rest.
Clip held(const char* name, const char* joint, float x) {
    return Clip(name, 1).looped().move(joint, {{0, {x, 0, 0}}});
}

AnimGraphPtr walkerGraph() {
    const AnimLayer body{
        .states = {{.name = "Move",
                    .clips = {{held("Idle", "Leg", 0), 0},
                              {held("Walk", "Leg", 2).move("Arm", {{0, {1, 0, 0}}}).event(0, "Step"), 2},
                              {held("Run", "Leg", 10).event(0, "Step"), 6}},
                    .blendBy = "Speed"},
                   stateOf(Clip("Hit", 1).move("Leg", {{0, {-4, 0, 0}}}).event(1, "Recovered"))},
        .transitions = {{.to = "Hit", .when = {fired("Hit")}, .fade = 0.4F},
                        {.from = "Hit", .to = "Move", .after = 1, .fade = 0}}};
    // Free has no clips, so while it is current the arm keeps what the layer below gives it, such
    // as the 1 from Walk.
    const AnimLayer arms{.states = {{"Free"}, stateOf(held("Carry", "Arm", 5))},
                         .transitions = {{.to = "Carry", .when = {isOn("Carry")}, .fade = 0.2F},
                                         {.to = "Free", .when = {isOff("Carry")}, .fade = 0}}};
    return makeAnimGraph({.layers = {body, arms}, .head = "Head"});
}

class Animators : public testing::Test {
protected:
    Animators() {
        game.build("Walker", [this](Node& root) {
            for (const char* name : {"A", "B"}) {
                Node& model = root.addChild(name).setActive(name[0] == 'A');
                for (const char* joint : {"Leg", "Arm", "Head"}) model.addChild(joint, {0, 1, 0});
            }
            animator = root.add<Animator>();
            animator->setGraph(walkerGraph());
        });
    }
    float x(const char* joint) { return game.node(joint).localPosition().x; }

    Harness game;
    Ref<Animator> animator;
};

TEST_F(Animators, BlendBySpeedOnTopOfTheRestPose) {
    // The clips sit at speeds 0, 2 and 6. At 5 the leg gets a quarter of Walk's 2 and three
    // quarters of Run's 10, so 8; speeds outside the range take the nearest clip.
    const std::pair<float, float> cases[] = {{-1, 0}, {1, 1}, {2, 2}, {5, 8}, {99, 10}};
    for (const auto& [speed, leg] : cases) {
        animator->setFloat("Speed", speed);
        game.step();
        EXPECT_EQ(game.node("A/Leg").localPosition(), Vec3(leg, 1, 0)) << speed;
    }
}

TEST_F(Animators, ALayerOverridesOnlyItsOwnTracks) {
    animator->setFloat("Speed", 2);
    animator->setBool("Carry", true);
    game.step(0.1F);
    EXPECT_NEAR(x("A/Arm"), 3, 1e-4);
    game.run(1);
    EXPECT_NEAR(x("A/Arm"), 5, 1e-4);
    EXPECT_EQ(x("A/Leg"), 2);
    animator->setBool("Carry", false);
    game.step();
    EXPECT_EQ(x("A/Arm"), 1);
}

TEST_F(Animators, ATriggerFiresOnceAndInterruptedFadesDoNotJump) {
    int recoveries = 0;
    animator->on("Recovered", {animator.get(), [&](AnimEvent) { ++recoveries; }});
    for (int blow = 0; blow < 10; ++blow) {
        const float before = x("A/Leg");
        animator->setTrigger("Hit");
        game.step(0.02F);
        // Every blow starts a new 0.4 s fade from the pose on show, and 0.02 s is a twentieth of
        // it: from 0 the leg goes to -0.2, then to -0.39.
        EXPECT_NEAR(x("A/Leg"), before + (-4 - before) * 0.05F, 1e-4);
    }
    game.run(3);
    EXPECT_TRUE(animator->isIn("Move"));
    EXPECT_EQ(recoveries, 1);
}

TEST_F(Animators, EventsComeOnceAPassWithTheirWeight) {
    std::vector<float> weights;
    animator->on("Step", {animator.get(), [&](AnimEvent event) { weights.push_back(event.weight); }});
    // Speed 4 lies midway between Walk and Run. Both have a Step at 0, yet one report of weight 1
    // is expected per pass.
    animator->setFloat("Speed", 4);
    for (int i = 0; i < 7; ++i) game.step(0.25F);
    animator->setTrigger("Hit");
    // The clock goes from 1.75 to 2.05 s and so passes the Step at 2, when 0.3 s of the 0.4 s fade
    // have left Move a weight of 0.25.
    game.step(0.3F);
    EXPECT_THAT(weights, ElementsAre(1, 1, FloatNear(0.25F, 1e-4F)));
}

TEST_F(Animators, RebindRestsTheOldModelAndPassesOverACarriedOne) {
    animator->setFloat("Speed", 2);
    game.step();
    game.node("A").setActive(false);
    game.node("B").setActive(true);
    Node& carried = animator->node().addChild("Carried");
    // Its own animator is what keeps this node out of the walker's binding, even though its Leg
    // will come first among the siblings.
    carried.add<Animator>();
    carried.addChild("Leg");
    carried.setSiblingIndex(0);
    animator->rebind();
    game.step();
    EXPECT_THAT((std::vector{x("A/Leg"), x("Carried/Leg"), x("B/Leg")}), ElementsAre(0, 0, 2));

    game.node("B").destroy();
    animator->setFloat("Speed", 6);
    EXPECT_NO_THROW(game.run(0.1F));
}

TEST_F(Animators, TheHeadLooksWithinReachAndEasesBack) {
    Node& head = game.node("A/Head");
    animator->node().setRotation(euler(0, 90, 0));
    const auto yawLookingAt = [&](Vec3 point) {
        animator->lookAt(point);
        game.step(1);
        return yawOf(head.forward());
    };
    EXPECT_NEAR(yawLookingAt({5, 1, 5}), 45, 0.1);
    // The point lies at a yaw of about -79, far behind a body that faces 90, so the head stops 75
    // degrees to that side, at 15.
    EXPECT_NEAR(yawLookingAt({-5, 1, 1}), 15, 0.1);
    game.run(1);
    EXPECT_NEAR(yawOf(head.forward()), 90, 0.1);
}

TEST_F(Animators, OneLeftAloneOutOfViewKeepsTimeAndEventsAndIsPosedOnceSeen) {
    int steps = 0;
    animator->on("Step", {animator.get(), [&steps](AnimEvent) { ++steps; }});
    animator->posedInViewWithin = 1;
    animator->setFloat("Speed", 2);
    Node& camera = sceneGraph().root().addChild("Camera", {0, 1, -10}, euler(0, 180, 0));
    camera.add<Camera>();
    game.step();  // The camera is known from the next frame on.
    for (int i = 0; i < 4; ++i) game.step(0.25F);
    EXPECT_EQ(x("A/Leg"), 0);
    EXPECT_GT(steps, 0);

    camera.setRotation(euler(0, 0, 0));
    game.step();
    EXPECT_EQ(x("A/Leg"), 2);
}

TEST_F(Animators, ASteadyFrameAllocatesNothing) {
    // Setting the trigger from within the event keeps the graph going round between Move and Hit,
    // so the count covers fades and events as well as blending.
    animator->on("Step", {animator.get(), [this](AnimEvent) { animator->setTrigger("Hit"); }});
    animator->setFloat("Speed", 3);
    game.step();
    EXPECT_EQ(game.allocationsIn(300), 0);
}

TEST(ClipPlayers, PlayOnceHoldTheEndAndDoNotRestartWhilePlaying) {
    Harness game;
    float opacity = -1;
    Node& door = game.build("Door", [&](Node& node) {
        auto& added = node.add<ClipPlayer>();
        added.setClips({Clip("Open", 2).turn("", {{0, {0, 0, 0}}, {2, {0, 90, 0}}}).value("Glow", {{0, 0}, {2, 1}})});
        added.bindValue("Glow", node, [&](float value) { opacity = value; });
    });
    auto& player = door.require<ClipPlayer>();
    EXPECT_FALSE(player.isPlaying());
    // The second play comes while the clip is under way and must change nothing: two steps make 1
    // s of 2, hence 45 degrees, where a restart would give 22.5.
    for (int i = 0; i < 2; ++i) {
        player.play("Open");
        game.step(0.5F);
    }
    EXPECT_NEAR(door.yaw(), 45, 0.1);
    EXPECT_TRUE(player.isPlaying());
    game.run(5);
    EXPECT_NEAR(door.yaw(), 90, 0.1);
    EXPECT_EQ(opacity, 1);
    EXPECT_FALSE(player.isPlaying());

    player.play("Shut");
    EXPECT_THAT(game.problems(), ElementsAre("Door has no clip Shut"));
}

TEST(Timelines, OneLongFrameRunsEverythingInOrderUntilACueStopsIt) {
    Harness game;
    std::vector<float> seen;
    Node& scene = game.build("Cutscene", [&](Node& node) {
        node.add<Timeline>()
            .at(5, {node, [&] { node.setActive(false); }})
            .at(6, {node, [&] { seen.push_back(6); }})
            .during(1, 3, node, [&](float t) { seen.push_back(t); })
            .at(0, {node, [&] { seen.push_back(-1); }});
    });
    // Entries run by their time, not in the order they were added. The span from 1 to 3 is passed
    // whole and gets a single call with 1, and the cue at 5 switches the node off before the one
    // at 6 is due.
    game.step(10);
    // Switching the node on starts the timeline over: 2 s later the cue at 0 has run again and the
    // span stands at (2 - 1) / (3 - 1) = 0.5.
    scene.setActive(true);
    game.step(2);
    EXPECT_THAT(seen, ElementsAre(-1, 1, -1, FloatNear(0.5F, 1e-4F)));
}

}  // namespace
}  // namespace blorvik
