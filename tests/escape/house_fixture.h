/*
 * Loads the real house for each test and offers short ways to place people, walk and listen. SetUp
 * gets past the intro and its ads, the helpers then act on the running scene through the harness,
 * and TearDown fails a test that left problems behind.
 */
#pragma once

#include "content/house/plan.h"
#include "content/house/stagecraft.h"
#include "engine/nav/nav_agent.h"
#include "engine/scene/scenes.h"
#include "escape/family/mother.h"
#include "escape/level/escape_hub.h"
#include "escape/level/level_controller.h"
#include "services/ads/remove_ads.h"
#include "support/harness.h"

namespace blorvik {

/// The real house, just after the intro, with no rating panel and no ads.
class InTheHouse : public testing::Test {
protected:
    // A clear line down the hall.
    static constexpr Vec3 kHallSouth{9, 0, 2.5F}, kHallMiddle{9, 0, 6}, kHallNorth{9, 0, 11};

    void SetUp() override {
        kInGameRating.set(1);
        game.start("House");
        game.waitForAds();
        game.tap("Skip");
        game.closeAd();
        game.waitForAds();
        // Set last, after the ad that follows Skip has been closed and waited for.
        kRemoveAds.set(1);
    }

    void TearDown() override { EXPECT_THAT(game.problems(), testing::IsEmpty()); }

    PlayerController& player() { return game.the<PlayerController>(); }
    Enemy& mother() { return game.the<Enemy>(); }
    GameControll& rules() { return game.the<GameControll>(); }

    static void put(Component& who, Vec3 onFloor, float yaw = house::kNorth) {
        // Points are given on the floor and raised to the pivot here. distance() adds the same
        // height, so somebody put at a point is at distance 0 from it.
        who.node().setPose(onFloor + kUp * house::kPivotHeight, euler(0, yaw, 0));
    }

    static float distance(Component& who, Vec3 onFloor) {
        return glm::distance(who.node().position(), onFloor + kUp * house::kPivotHeight);
    }

    /// Leaves the mother standing with nothing to do.
    void station(Vec3 onFloor, float yaw) {
        // Without way points she has no round to return to. They are not put back, so a test that
        // needs her patrol must not call this.
        mother().wayPoints.clear();
        mother().RestartEnemyStats();
        // An old path would make her walk off from the new place.
        mother().node().require<NavAgent>().clearPath();
        put(mother(), onFloor, yaw);
    }

    /// Holds the stick forwards until `done`; false if that takes too long.
    bool walkUntil(const std::function<bool()>& done, float timeout = 5) {
        const Vec2 stick = game.pixelOf("Joystick/Base");
        game.touchDown(stick, 1);
        game.touchMove(stick - Vec2{0, 90}, 1);
        const bool arrived = game.runUntil(done, timeout);
        // The finger is lifted on a timeout too, and the extra step lets the stick come to rest
        // before the next action.
        game.touchUp(stick, 1);
        game.step();
        return arrived;
    }

    void walkFor(float seconds) {
        // The condition is never met, so the walk lasts the full time.
        walkUntil([] { return false; }, seconds);
    }

    bool hears(std::string_view sound, float timeout) {
        // Only a playing that starts after this call counts, not an earlier one.
        const int before = game.played(sound);
        return game.runUntil([&] { return game.played(sound) > before; }, timeout);
    }

    Harness game;
};

}  // namespace blorvik
