/*
 * Checks the order in which component hooks run, and what becomes of nodes, handles and listeners
 * that change in the middle of a frame or a scene load. Components write to a journal while a test
 * steps the game by hand, and the journal is then compared whole, so an extra hook fails a test
 * just as a missing one does. Reading the journal empties it, so a comparison covers only what
 * happened since the last reading.
 */
#include "engine/core/callback.h"
#include "engine/engine.h"
#include "engine/scene/template.h"
#include "support/harness.h"

namespace blorvik {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::ThrowsMessage;

/// Writes each hook into a shared journal, and runs the deed that a test has tied to it.
class Witness : public Component {
public:
    explicit Witness(std::vector<std::string>& journal) : journal_(journal) {}
    std::map<std::string, std::function<void()>> deeds;

private:
    void note(const std::string& hook) {
        journal_.push_back(node().name() + ' ' + hook);
        // The entry is written before the deed runs, so hooks that the deed sets off come after
        // it. Looking first keeps operator[] from inserting an empty function, whose call would
        // throw.
        if (deeds.contains(hook)) deeds[hook]();
    }
    void onCreate() override { note("create"); }
    void onEnable() override { note("enable"); }
    void onStart() override { note("start"); }
    void onUpdate() override { note("update"); }
    void onDisable() override { note("disable"); }
    void onDestroy() override { note("destroy"); }

    std::vector<std::string>& journal_;
};

class Lifetime : public testing::Test {
protected:
    /// Builds A with the child B, letting `prepare` at them while they are dormant.
    void buildPair(const std::function<void()>& prepare = [] {}) {
        game.build("A", [&](Node& node) {
            a = node.add<Witness>(journal);
            b = node.addChild("B").add<Witness>(journal);
            prepare();
        });
    }
    std::vector<std::string> heard() { return std::exchange(journal, {}); }

    // Declared before the game and so destroyed after it: the witnesses hold a reference to it and
    // may still write while the game shuts down.
    std::vector<std::string> journal;
    Harness game;
    Ref<Witness> a, b;
};

TEST_F(Lifetime, EveryCreateComesBeforeAnyEnableAndStartOnlyOnce) {
    buildPair();
    EXPECT_THAT(heard(), ElementsAre("A create", "B create", "A enable", "B enable"));
    game.step();
    EXPECT_THAT(heard(), ElementsAre("A start", "B start", "A update", "B update"));
    a->node().setActive(false).setActive(true);
    game.step();
    EXPECT_THAT(heard(), ElementsAre("A disable", "B disable", "A enable", "B enable", "A update", "B update"));
}

TEST_F(Lifetime, ANodeDeactivatedDuringActivationIsCreatedOnlyWhenItComesBack) {
    // B goes inactive before its turn to be created, so it gets neither create nor enable until it
    // is switched on again.
    buildPair([&] { a->deeds["create"] = [&] { b->node().setActive(false); }; });
    EXPECT_THAT(heard(), ElementsAre("A create", "A enable"));
    b->node().setActive(true);
    EXPECT_THAT(heard(), ElementsAre("B create", "B enable"));
}

TEST_F(Lifetime, ANodeThatDestroysItselfAtCreationDoesNothingMore) {
    buildPair([&] { a->deeds["create"] = [&] { a->node().destroy(); }; });
    game.step();
    EXPECT_THAT(heard(), ElementsAre("A create", "A destroy"));
}

TEST_F(Lifetime, DestructionWaitsForTheEndOfTheFrameAndLeavesHandlesNull) {
    buildPair();
    game.step();
    heard();
    // B still gets its update after destroy() was called on it. Then the two go, child first, and
    // the handle to A still holds while B is being destroyed.
    a->deeds["update"] = [&] {
        b->node().destroy();
        a->node().destroy();
    };
    b->deeds["destroy"] = [&] { EXPECT_TRUE(a); };
    game.step();
    EXPECT_THAT(heard(), ElementsAre("A update", "B update", "B disable", "B destroy", "A disable", "A destroy"));

    // A copy, because buildPair() overwrites a. A new witness in the old slot must not make this
    // handle valid again.
    const Ref<Witness> stale = a;
    buildPair();  // Takes the freed slots.
    EXPECT_FALSE(stale);
    a->deeds["start"] = [&] { stale->node(); };
    EXPECT_THAT([&] { game.step(); },
                ThrowsMessage<SceneError>(HasSubstr("Witness is unset, or its target is gone; in A")));
}

TEST_F(Lifetime, AComponentSwitchedOffInMidFrameMissesItsUpdate) {
    buildPair([&] { a->deeds["update"] = [&] { b->node().setActive(false); }; });
    heard();
    game.step();
    EXPECT_THAT(heard(), ElementsAre("A start", "B start", "A update", "B disable"));
}

TEST_F(Lifetime, IdleNodesCostNothingAndASteadyFrameAllocatesNothing) {
    struct Blinker : Component {
        Ref<Node> lamp;
        Routine blink() {
            while (true) {
                lamp->setActive(!lamp->isActive());
                co_await nextFrame();
            }
        }
    };
    const Template idle{"Idle", [](Node& node) { node.add<Component>(); }};
    for (int i = 0; i < 1000; ++i) spawn(idle, Vec3{0});
    auto& blinker = sceneGraph().root().addChild("Blinker").add<Blinker>();
    blinker.lamp = game.node("Idle(Clone)");
    blinker.startRoutine(blinker.blink());
    // Lets the first frames allocate what they need, so that the count below sees a steady state.
    game.run(0.1F);
    EXPECT_EQ(sceneGraph().updateCount(), 0);
    EXPECT_EQ(game.allocationsIn(100), 0);
}

TEST_F(Lifetime, ListenersMayChangeWhileTheyFire) {
    buildPair();
    heard();
    Event<> click;
    // On the first click this listener removes itself while still running, then adds another.
    // "removed" is gone before its turn, the wired listener survives removeAllListeners(), and the
    // new one waits for the second click, which gives "wired", "rebound".
    click.add(*a, [&] {
        journal.emplace_back("first");
        click.removeAllListeners();
        click.add(*b, [&] { journal.emplace_back("rebound"); });
    });
    click.add(*a, [&] { journal.emplace_back("removed"); });
    click.wire(*a, [&] { journal.emplace_back("wired"); });
    click();
    click();
    EXPECT_THAT(heard(), ElementsAre("first", "wired", "wired", "rebound"));

    a->node().destroy();
    game.step();
    heard();
    click();
    EXPECT_THAT(heard(), IsEmpty());
}

TEST_F(Lifetime, ReparentingKeepsTheWorldPose) {
    Node& shelf = sceneGraph().root().addChild("Shelf", {1, 2, 3}, euler(0, 90, 0)).setLocalScale(2);
    Node& toy = sceneGraph().root().addChild("Toy", {5, 2, 3}, euler(20, 30, 40));
    toy.setParent(&shelf);
    // Toy lies 4 units from Shelf along x. The yaw of 90 turns Shelf's z axis onto x, and its
    // scale of 2 halves the distance, hence (0, 0, 2).
    EXPECT_LT(glm::distance(toy.localPosition(), Vec3(0, 0, 2)), 1e-5);
    EXPECT_LT(glm::distance(eulerAnglesOf(toy.rotation()), Vec3(20, 30, 40)), 1e-3);
    EXPECT_EQ(toy.worldScale(), Vec3(1));
    shelf.setLocalRotation(euler(90, 0, 0));  // Positive pitch looks down.
    // The 2 local units are 4 in the world and now point down, so y is 2 - 4 = -2.
    EXPECT_LT(glm::distance(toy.position(), Vec3(1, -2, 3)), 1e-5);
    EXPECT_THROW(shelf.setParent(&toy), SceneError);
}

TEST(Scenes, ALoadKeepsKeptNodesAndABackgroundLoadWaitsToBeAllowed) {
    Harness folder;
    // Ends the harness's own game, because the Engine below uses the same data folder and a
    // running game keeps that locked.
    folder.kill();
    const auto addRoom = [](Node& root) { root.addChild("Room"); };
    Engine run({.dataFolder = folder.dataFolder()}, {{0, "Hall", addRoom}, {1, "Attic", addRoom}});
    loadScene("Hall");
    run.step(0.1F);
    const Ref<Node> room = findNode("Room");
    const Ref<Node> suitcase = room->addChild("Suitcase");
    suitcase->keepAcrossScenes();

    const Ref<SceneLoad> load = loadSceneInBackground(1);
    load->allowActivation = false;
    for (int frame = 0; frame < 20; ++frame) run.step(0.1F);
    EXPECT_EQ(load->progress(), 0.9F);
    EXPECT_EQ(currentSceneName(), "Hall");

    load->allowActivation = true;
    run.step(0.1F);
    EXPECT_TRUE(load->isDone());
    EXPECT_EQ(currentSceneIndex(), 1);
    // Attic has a Room of its own, but the old handle does not pass over to it.
    EXPECT_FALSE(room);
    EXPECT_TRUE(suitcase->isActiveInHierarchy());
}

}  // namespace
}  // namespace blorvik
