/*
 * Checks which colliders set off a trigger and that both sides hear about each visit in matching
 * enters and exits. Listener components write what they hear into string lists owned by the test,
 * so the record can be read after the nodes are gone. Visit sets up a player already standing in a
 * trigger, but the first enter comes only once the game runs. From there the tests end the visit
 * in various ways, stop time, unload the scene or try colliders that should not count.
 */
#include "engine/nav/nav_agent.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/rigid_body.h"
#include "support/blocks.h"
#include "support/harness.h"

namespace blorvik {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct Listener : Component {
    void onTriggerEnter(Collider& other) override {
        // Recorded before the hook runs, because the hook may end the visit and bring on the exit
        // at once; the list would otherwise show them in the wrong order.
        heard.push_back("enter " + other.node().name());
        if (onEnter) onEnter();
    }
    void onTriggerStay(Collider&) override {
        ++stays;
        if (onStay) onStay();
    }
    void onTriggerExit(Collider& other) override { heard.push_back("exit " + other.node().name()); }

    explicit Listener(std::vector<std::string>& heard) : heard(heard) {}
    // A reference, so the list must outlive the listener, and what was heard survives the node's
    // destruction.
    std::vector<std::string>& heard;
    std::function<void()> onEnter, onStay;
    int stays = 0;
};

/// A player who stands in a trigger, and has not been told yet.
struct Visit {
    // Declared before the harness, so they are destroyed after it and listeners can still write to
    // them while the game is torn down.
    std::vector<std::string> padHeard, playerHeard;
    Harness game;
    Node& pad = sceneGraph().root().addChild("Pad");
    Collider& volume = pad.add<BoxCollider>(Vec3{2}).setTrigger();
    Listener& padListener = pad.add<Listener>(padHeard);
    Node& player = sceneGraph().root().addChild("Player");
    CharacterController& controller = player.add<CharacterController>();
    Listener& playerListener = player.add<Listener>(playerHeard);
};

TEST(Triggers, EveryEnterHasOneExitHoweverAndWheneverTheVisitEnds) {
    const std::pair<const char*, void (*)(Visit&)> endings[] = {
        {"teleport",
         [](Visit& v) {
             v.player.setPosition({50, 0, 0});
         }},
        {"trigger shrinks",
         [](Visit& v) {
             // The box shrinks to 1 m and now spans x 0.7 to 1.7, away from the player at 0.
             // Nothing is switched off and the player has not moved.
             v.pad.setLocalPosition({1.2F, 0, 0}).setLocalScale(0.5F);
         }},
        {"trigger off", [](Visit& v) { v.volume.setEnabled(false); }},
        {"visitor off", [](Visit& v) { v.controller.setEnabled(false); }},
        {"trigger deactivated", [](Visit& v) { v.pad.setActive(false); }},
        {"visitor deactivated", [](Visit& v) { v.player.setActive(false); }},
        {"trigger destroyed", [](Visit& v) { v.pad.destroy(); }},
        {"both destroyed", [](Visit& v) { v.pad.destroy(), v.player.destroy(); }},
    };
    for (const auto& [name, ending] : endings) {
        // Each ending is tried at four moments. Ending the visit inside one side's enter is the
        // hardest: the other side may not have been told yet, and still has to hear one enter and
        // one exit.
        for (const std::string_view when : {"later", "pad's enter", "player's enter", "stay"}) {
            SCOPED_TRACE(testing::Message() << name << ", " << when);
            Visit visit;
            // Holds the visit by reference and copies the function pointer, so it may be called
            // from a hook during the run or directly afterwards.
            const auto end = [&visit, ending = ending] { ending(visit); };
            if (when == "pad's enter") visit.padListener.onEnter = end;
            if (when == "player's enter") visit.playerListener.onEnter = end;
            if (when == "stay") visit.padListener.onStay = end;
            visit.game.run(0.1F);
            if (when == "later") end();
            visit.game.run(0.1F);
            // Also expected of a listener whose own node was switched off or destroyed.
            EXPECT_THAT(visit.padHeard, ElementsAre("enter Player", "exit Player"));
            EXPECT_THAT(visit.playerHeard, ElementsAre("enter Pad", "exit Pad"));
        }
    }
}

TEST(Triggers, StaysComeEveryFixedStepOfGameTime) {
    Visit visit;
    // One second in frames of 0.1 s gives 50 stays, so the fixed step is 0.02 s and each frame
    // brings five on average.
    visit.game.run(1, 0.1F);
    EXPECT_EQ(visit.padListener.stays, 50);
    // With game time stopped the frames go on but no fixed step comes, so the count must stay at
    // 50, on the player's side as well.
    setTimeScale(0);
    visit.game.run(1);
    EXPECT_EQ(visit.playerListener.stays, 50);

    // Disabling tells the exit at once, without a step. Enabling tells nothing until the next
    // fixed step finds the overlap, which takes running time.
    visit.controller.setEnabled(false);
    visit.controller.setEnabled(true);
    EXPECT_THAT(visit.padHeard, ElementsAre("enter Player", "exit Player"));
    setTimeScale(1);
    visit.game.run(0.1F);
    EXPECT_THAT(visit.padHeard, ElementsAre("enter Player", "exit Player", "enter Player"));
}

TEST(Triggers, ASceneUnloadTellsNoExit) {
    Visit visit;
    visit.game.run(0.1F);
    visit.game.quit();
    // The list belongs to the visit and not to the scene, so it can still be read after the
    // unload.
    EXPECT_THAT(visit.padHeard, ElementsAre("enter Player"));
}

TEST(Triggers, OnlyCarriedCollidersOnTheRightLayersSetThemOff) {
    std::vector<std::string> heard;
    Harness game;
    Node& root = sceneGraph().root();
    Node& pad = root.addChild("Pad");
    // The mask lets in every layer but 5, which keeps out the ghost below.
    pad.add<BoxCollider>(Vec3{4}).setTrigger().meets = ~layerBit(5);
    pad.add<Listener>(heard);
    addFloor();
    // This trigger and the floor overlap the pad, but no body, controller or agent carries them.
    root.addChild("Other pad").add<SphereCollider>().setTrigger();
    root.addChild("Ghost").setLayer(5).add<CharacterController>();
    // The pad's corner is at 2, 2, so this one is 0.4 m off along each axis but 0.57 m off
    // diagonally, more than its radius.
    root.addChild("Beside", {2.4F, 0, 2.4F}).add<CharacterController>();  // Only the bounds overlap.
    game.run(0.1F);
    EXPECT_THAT(heard, IsEmpty());

    game.build("Rival", [](Node& rival) {
        rival.add<RigidBody>().setKinematic();
        // The collider sits on a child and is itself a trigger. It counts because the body above
        // it carries it, and it is reported under the child's own name.
        rival.addChild("Reach").add<SphereCollider>().setTrigger();
    });
    game.build("Walker", [](Node& walker) {
        walker.add<CapsuleCollider>();
        // The agent alone makes the capsule count as carried, with no rigid body or controller.
        walker.add<NavAgent>();
    });
    game.run(0.1F);
    EXPECT_THAT(heard, ElementsAre("enter Reach", "enter Walker"));
}

}  // namespace
}  // namespace blorvik
