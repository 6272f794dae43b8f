/*
 * Checks curves, tweens and sequences by stepping the harness clock and reading back a node's
 * position or scale. Completion callbacks leave marks in a shared list, whose content and order
 * show what finished and what was stopped. Many steps are much longer than a usual frame, so that
 * several passes or sequence entries fall into one update.
 */
#include "engine/anim/tween.h"

#include "engine/core/time.h"
#include "support/harness.h"

namespace blorvik {
namespace {

using testing::ElementsAre;

class Tweens : public testing::Test {
protected:
    Node& makeNode() {
        return game.build("Node", [](Node&) {});
    }
    Action note(int mark) {
        return Action::unowned([this, mark] { notes.push_back(mark); });
    }
    float x() const { return node.localPosition().x; }

    Harness game;
    // Members are initialised in the order they are declared, so the harness has to stay above the
    // node it builds.
    Node& node = makeNode();
    std::vector<int> notes;
};

TEST(Curves, HoldBetweenEqualKeysAndNeverOvershoot) {
    const Curve curve{{0, 0}, {0.1F, 0.9F}, {0.8F, 1}, {1, 1}};
    float last = 0;
    for (float t = -0.1F; t < 1.2F; t += 0.01F) {
        EXPECT_GE(curve.at(t), last) << t;
        EXPECT_LE(curve.at(t), 1) << t;
        last = curve.at(t);
    }
    EXPECT_EQ(curve.at(0.9F), 1);
    EXPECT_NEAR((Curve{{0, 0}, {2, 360}}.at(0.5F)), 90, 1e-3);
}

TEST_F(Tweens, LoopsKeepTheirPlaceAcrossLongFrames) {
    // Each pass takes 1 s and goes from 0 to 4. After 2.25 s a restarting tween is a quarter into
    // its third pass, at 1; after 101.25 s a ping-pong one is a quarter into a pass back, at 3.
    const struct {
        int passes;
        Loop loop;
        float frame, expected;
        bool running;
    } cases[] = {
        {1, Loop::Restart, 9, 4, false},          {3, Loop::Restart, 2.25F, 1, true},
        {2, Loop::PingPong, 9, 0, false},         {kForever, Loop::PingPong, 101.25F, 3, true},
        {kForever, Loop::Restart, 7.5F, 2, true},
    };
    for (const auto& row : cases) {
        node.setLocalPosition(Vec3(0));
        const Tween tween = tweenPosition(node, {4, 0, 0}, 1).ease(Ease::Linear).loops(row.passes, row.loop);
        game.step(row.frame);
        EXPECT_NEAR(x(), row.expected, 1e-3) << row.frame;
        EXPECT_EQ(tween.running(), row.running) << row.frame;
        // The endless rows would otherwise go on moving the node during the next one.
        tween.kill();
    }
}

TEST_F(Tweens, ReadTheirStartAfterTheDelayAndRunOnInactiveNodes) {
    tweenPosition(node, {10, 0, 0}, 1).ease(Ease::Linear).delay(1);
    node.setActive(false);
    // The tween begins at 1 s and reads 6 as its start. At 1.5 s it is halfway to 10, so at 8; a
    // start read on creation would give 5.
    game.step(0.5F);
    node.setLocalPosition({6, 0, 0});
    game.step(1);
    EXPECT_NEAR(x(), 8, 1e-3);
}

TEST_F(Tweens, OnlyRealTimeOnesMoveWhilePaused) {
    setTimeScale(0);
    tweenPosition(node, {1, 0, 0}, 1).onComplete(note(1));
    tweenScale(node, Vec3(2), 1).realTime().onComplete(note(2));
    Sequence(node).wait(1).call(note(3));
    game.run(1);
    EXPECT_THAT(notes, ElementsAre(2));
    EXPECT_EQ(x(), 0);
}

TEST_F(Tweens, KilledOrOrphanedOnesNeverComplete) {
    Node& doomed = makeNode();
    Node& killed = makeNode();
    for (Node* target : {&doomed, &killed}) {
        tweenScale(*target, Vec3(2), 1).onComplete(note(1));
        // The inner tween moves the shared node but belongs to the target's sequence. It must stop
        // with that sequence, which is why x is still 0 at the end.
        Sequence(*target).then(tweenPosition(node, {1, 0, 0}, 1).delay(0.5F)).call(note(2));
    }
    const Sequence stopped = Sequence(node).wait(1).call(note(3));
    tweenScale(node, Vec3(2), 1).onComplete(note(4));
    game.step();
    doomed.destroy();
    killTweens(killed);
    stopped.kill();
    game.run(2);
    EXPECT_THAT(notes, ElementsAre(4));
    EXPECT_EQ(x(), 0);
}

TEST_F(Tweens, ACallbackMayKillEverythingAndStartMore) {
    const auto restart = [this] {
        // Both scale tweens are due in the same frame. The first one's callback kills the second
        // before it completes, so mark 2 must not appear, while the tweens started here still run
        // to their end at 5.
        killTweens(node);
        for (int i = 0; i < 100; ++i) tweenPosition(node, {5, 0, 0}, 1);
        notes.push_back(1);
    };
    tweenScale(node, Vec3(2), 1).onComplete({node, restart});
    tweenScale(node, Vec3(3), 1).onComplete(note(2));
    game.run(3);
    EXPECT_THAT(notes, ElementsAre(1));
    EXPECT_EQ(x(), 5);
}

TEST_F(Tweens, ASequenceKeepsItsOrderInsideOneFrame) {
    const Tween second = tweenPosition(node, {0, 0, 0}, 1).ease(Ease::Linear);
    const Tween first = tweenPosition(node, {8, 0, 0}, 1);
    Sequence sequence(node);
    // The group lasts as long as its longer member, so mark 1 comes at 2 s and mark 2 at 3 s. The
    // second tween then starts from the 8 it finds, not the 0 of its creation, and is at 6 after
    // another 0.25 s.
    sequence.then(first).with(tweenScale(node, Vec3(2), 2)).call(note(1)).wait(1).call(note(2)).then(second);
    game.step(3.25F);
    EXPECT_THAT(notes, ElementsAre(1, 2));
    EXPECT_NEAR(x(), 6, 1e-3);
    EXPECT_TRUE(sequence.running());
    game.step(1);
    EXPECT_FALSE(sequence.running());
}

TEST_F(Tweens, APunchPeaksAtItsAmountAndLeavesTheScaleAsItWas) {
    node.setLocalScale(2);
    punchScale(node, Vec3(0.2F), 0.35F, 8, 0.8F);
    float peak = 0;
    for (int i = 0; i < 30; ++i) {
        game.step();
        peak = std::max(peak, node.localScale().x);
    }
    // The amount is added to the scale rather than multiplied with it: 2 + 0.2 gives 2.2.
    EXPECT_NEAR(peak, 2.2F, 0.01F);
    EXPECT_EQ(node.localScale(), Vec3(2));
}

TEST_F(Tweens, RestartingOneEveryFrameAllocatesNothing) {
    class Pointer : public Component {
        void onUpdate() override {
            killTweens(*this);
            tweenField(*this, color_, Color{0, 1, 0, 1}, 0.5F);
        }
        Color color_;
    };
    node.add<Pointer>();
    tweenSpin(node, {0, 360, 0}, 2).loops(kForever);
    // The first frames are left out of the count, so what is allocated on first use does not
    // matter.
    game.run(0.1F);
    EXPECT_EQ(game.allocationsIn(60), 0);
}

}  // namespace
}  // namespace blorvik
