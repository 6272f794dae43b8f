/*
 * Plays the animation graphs of the player and the family, and checks which states they reach and
 * when their events come. The fixture builds a character and keeps its animator; a test then sets
 * parameters, lets time run and looks at the outcome. The listener attaches to the current
 * animator, so it has to follow the build. A further test puts items on the player and watches the
 * hair.
 */
#include "content/models/people/family.h"
#include "content/models/people/gear.h"
#include "content/models/people/players.h"
#include "content/models/people/steal_motions.h"
#include "frontend/characters/wardrobe.h"
#include "support/harness.h"

namespace blorvik {
namespace {

using testing::ElementsAre;
using testing::FloatNear;
using testing::IsEmpty;

class People : public testing::Test {
protected:
    void buildPlayer() {
        game.build("Player", [this](Node& node) {
            model = addPlayerModel(node, 0);
            animator = node.add<Animator>();
            animator->setGraph(playerGraph());
        });
        // The player starts with the feet on the ground; a test of a jump takes this away and
        // gives it back itself.
        animator->setBool("Grounded", true);
    }
    void buildRelative(FamilyModel (*add)(Node&)) {
        // Sets the animator but not the model. A second call in the same test leaves the animator
        // pointing at the newer relative.
        game.build("Relative", [&](Node& node) { animator = add(node).animator; });
    }
    /// Notes when the event comes with enough weight to be heard.
    void listenTo(const char* event) {
        // The start is captured when listening begins, so the times count from there and not from
        // the start of the game.
        const auto note = [this, start = gameTime()](AnimEvent heard) {
            if (heard.weight > 0.5F) times.push_back(static_cast<float>(gameTime() - start));
        };
        animator->on(event, {animator.get(), note});
    }

    Harness game;
    CharacterModel model;
    Ref<Animator> animator;
    std::vector<float> times;
};

TEST_F(People, AJumpLandsOnceThoughTheFeetAreGroundedAtTakeOff) {
    buildPlayer();
    listenTo("OnLand");
    animator->setFloat("Speed", 5);
    animator->setBool("Jump", true);
    // One step with the jump asked for and the feet still grounded, which must not pass for a
    // landing.
    game.step();
    animator->setBool("Jump", false);
    game.run(0.1F);
    animator->setBool("Grounded", false);
    game.run(0.7F);
    animator->setBool("Grounded", true);
    game.run(1);
    // One step, 0.1 and 0.7 seconds go by before the feet touch the ground, and the landing is
    // heard soon after. A second one would make the list too long and fail.
    EXPECT_THAT(times, ElementsAre(FloatNear(0.88F, 0.05F)));
    EXPECT_TRUE(animator->isIn("Move"));
}

TEST_F(People, FootstepsGoOnWhileCarryingAndSwingingAtAnySpeed) {
    buildPlayer();
    listenTo("OnFootstep");
    animator->setBool("IsPicked", true);
    for (const float speed : {0.0F, 1.4F, 2.7F, 5.0F, 9.5F, 20.0F}) {
        times.clear();
        animator->setFloat("Speed", speed);
        animator->setTrigger("BatSwing");
        game.run(1);
        // Compares two truths: at speed 0 fewer than two steps may be heard, at any other speed at
        // least two within the second.
        EXPECT_EQ(times.size() >= 2, speed > 0) << speed;
        EXPECT_LE(times.size(), 7) << speed;
        EXPECT_GT(model.carryAnchor->position().y, model.root->require("Crown").position().y) << speed;
    }
    // Makes room beforehand, so that the growing list of times does not count as an allocation of
    // the game.
    times.reserve(100);
    EXPECT_EQ(game.allocationsIn(60), 0);
}

TEST_F(People, HairComesBackWhenAHatIsTakenOff) {
    buildPlayer();
    const Node& tuft = model.root->require("Tuft");
    for (int i = 0; i < kItemCount; ++i) {
        model.items[i]->setActive(true);
        // Switching the whole figure off and on with the item worn must not bring back hair that a
        // hat hides.
        model.root->setActive(false).setActive(true);
        // Only what is worn on the crown hides the tuft; items on other joints leave it.
        EXPECT_EQ(tuft.isActiveInHierarchy(), kWearableItems[i].joint != Joint::Crown) << i;
        model.items[i]->setActive(false);
        EXPECT_TRUE(tuft.isActiveInHierarchy()) << i;
    }
}

// Any later than a second, and a life would be lost before the punishment scene loads.
TEST_F(People, TheMothersBlowSoundsOnceWithinASecond) {
    buildRelative(addMother);
    animator->play("Yelling");
    game.run(8);
    // Listening starts only after the yelling, so the times run from the blow and hold nothing
    // from before it.
    listenTo("PlayAnimationSound");
    animator->setInt("HitID", 0);
    animator->setTrigger("HitPlayer");
    game.run(3);
    EXPECT_THAT(times, ElementsAre(testing::Lt(1)));
    EXPECT_TRUE(animator->isIn("Idle"));
}

TEST_F(People, BothParentsHaveEveryStateOfThePunishment) {
    for (const auto add : {addMother, addFather}) {
        buildRelative(add);
        for (const char* state : {"idle", "yelling1", "yelling2", "yelling3", "yelling4", "yelling5"}) {
            animator->play(state);
            game.run(5, 0.25F);
            EXPECT_TRUE(animator->isIn("idle")) << state;
        }
    }
    // Ending in idle does not tell a state that ran its course from one that was never entered, so
    // no problem may have been reported either.
    EXPECT_THAT(game.problems(), IsEmpty());
}

TEST_F(People, BoolsThatStayOnLeadOnwardsAndNeverBack) {
    const struct {
        FamilyModel (*add)(Node&);
        std::vector<const char*> switchedOn;
        const char* state;
    } cases[] = {
        {addFather, {}, "Sit"},
        {addFather, {"isChasing"}, "Chase"},
        {addFather, {"isChasing", "slap"}, "idle"},
        {addMother, {"Patrol"}, "Patrol"},
        {addBaby, {"readyToRun", "isWalk"}, "Toddle"},
        {[](Node& node) {
             // A lambda without captures turns into the plain function pointer that this column
             // holds.
             Wardrobe wardrobe;
             return addBoy(node, wardrobe);
         },
         {"Angry"},
         "Angry"},
    };
    for (const auto& row : cases) {
        buildRelative(row.add);
        for (const char* parameter : row.switchedOn) animator->setBool(parameter, true);
        // The bools stay on all the while, so a graph that went round in a circle could be caught
        // in another state at the end.
        game.run(6, 0.1F);
        EXPECT_TRUE(animator->isIn(row.state)) << row.state;
    }
}

}  // namespace
}  // namespace blorvik
