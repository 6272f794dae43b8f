/*
 * Checks when routines and delayed calls resume, and what stops them. Each one appends a letter to
 * a shared string when it gets its turn, so the string shows both which of them ran and in what
 * order, while the tests advance time by frames of a chosen length.
 */
#include "support/harness.h"

namespace blorvik {
namespace {

/// Spells out how far its routines get.
class Actor : public Component {
public:
    explicit Actor(std::string& trace) : trace_(trace) {}

    Routine sayAfter(Wait wait, char letter) {
        co_await wait;
        trace_ += letter;
    }
    Routine tell() {
        trace_ += 'a';
        co_await sayAfter(seconds(1), 'b');
        co_await startRoutine(sayAfter(nextFrame(), 'c'));
        trace_ += 'd';
    }
    Routine leave() {
        co_await nextFrame();
        node().setActive(false);
        trace_ += 'a';
        co_await sayAfter(nextFrame(), 'b');
    }

private:
    std::string& trace_;
};

class Routines : public testing::Test {
protected:
    Actor& addActor() { return sceneGraph().root().addChild("Actor").add<Actor>(trace); }

    // The order of these members matters: the actor needs a running game to be added to, and its
    // routines write to the trace, which must outlive both.
    std::string trace;
    Harness game;
    Actor& actor = addActor();
};

TEST_F(Routines, RunAtOnceAndWaitForOneAnother) {
    const RoutineHandle handle = actor.startRoutine(actor.tell());
    game.run(0.98F, 0.02F);
    EXPECT_EQ(trace, "a");
    game.step(0.02F);
    EXPECT_EQ(trace, "ab");
    game.run(0.1F);
    EXPECT_EQ(trace, "abcd");
    EXPECT_FALSE(handle.isRunning());
}

TEST_F(Routines, OnlyRealTimeAndFramesPassAtTimeScaleZero) {
    setTimeScale(0);
    actor.startRoutine(actor.sayAfter(seconds(0.5F), 'g'));
    actor.startRoutine(actor.sayAfter(realSeconds(0.5F), 'r'));
    actor.startRoutine(actor.sayAfter(nextFrame(), 'f'));
    actor.callLater("game", 0.7F, [&] { trace += 'G'; });
    actor.callLater(
        "real", 0.7F, [&] { trace += 'R'; }, TimeBase::Real);
    // Two real seconds pass but no game time, so only the frame wait and the two real-time waits
    // end. The game waits of 0.5 and 0.7 seconds are still whole when the scale returns to 1.
    game.run(2);
    EXPECT_EQ(trace, "frR");
    setTimeScale(1);
    game.run(1);
    EXPECT_EQ(trace, "frRgG");
}

TEST_F(Routines, OneThatDeactivatesItsNodeRunsOnToItsNextWaitAndNoFurther) {
    actor.startRoutine(actor.leave());
    game.step();
    // Coming back to life does not revive the routine, so 'b' is never written.
    actor.node().setActive(true);
    game.run(1);
    EXPECT_EQ(trace, "a");
}

TEST_F(Routines, StopByHandleOrNameOrWithTheObjectTheyBelongTo) {
    Actor& guest = addActor();
    actor.startRoutine(actor.sayAfter(seconds(1), 'h')).stop();
    actor.startRoutine(actor.sayAfter(seconds(1), 'n'), "named");
    actor.startRoutine(actor.sayAfter(seconds(1), 'k'), "kept");
    // Started by actor but a member of guest, so it must end with guest although actor lives on.
    actor.startRoutine(guest.sayAfter(seconds(1), 'g'));
    actor.stopRoutines("named");
    actor.setEnabled(false);
    guest.node().destroy();
    game.run(2);
    EXPECT_EQ(trace, "k");
}

TEST_F(Routines, DelayedCallsKeepTheirOrderOutliveDeactivationAndDieWithTheirOwner) {
    Actor& doomed = addActor();
    actor.callLater("second", 2, [&] { trace += '2'; });
    actor.callLater("cancelled", 3, [&] { trace += 'c'; });
    actor.callLater("first", 1, [&] {
        trace += '1';
        actor.cancelCalls("cancelled");
    });
    doomed.callLater("first", 1, [&] { trace += 'd'; });
    actor.node().setActive(false);
    doomed.node().destroy();
    game.step();
    // One long frame covers all the due times. The calls must still run by due time, not in the
    // order they were made, and the cancellation made at 1 must stop the call due at 3.
    game.step(5);
    EXPECT_EQ(trace, "12");
}

}  // namespace
}  // namespace blorvik
