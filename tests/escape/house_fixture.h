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
        h.start("House");
        h.waitForAds();
        h.tap("Skip");
        h.closeAd();
        h.waitForAds();
        kRemoveAds.set(1);
    }

    void TearDown() override { EXPECT_THAT(h.problems(), testing::IsEmpty()); }

    PlayerController& player() { return h.the<PlayerController>(); }
    Enemy& mother() { return h.the<Enemy>(); }
    GameControll& rules() { return h.the<GameControll>(); }

    static void put(Component& who, Vec3 onFloor, float yaw = house::kNorth) {
        who.node().setPose(onFloor + kUp * house::kPivotHeight, euler(0, yaw, 0));
    }

    static float distance(Component& who, Vec3 onFloor) {
        return glm::distance(who.node().position(), onFloor + kUp * house::kPivotHeight);
    }

    /// Leaves the mother standing with nothing to do.
    void station(Vec3 onFloor, float yaw) {
        mother().wayPoints.clear();
        mother().RestartEnemyStats();
        mother().node().require<NavAgent>().clearPath();
        put(mother(), onFloor, yaw);
    }

    /// Holds the stick forwards until `done`; false if that takes too long.
    bool walkUntil(const std::function<bool()>& done, float timeout = 5) {
        const Vec2 stick = h.pixelOf("Joystick/Base");
        h.touchDown(stick, 1);
        h.touchMove(stick - Vec2{0, 90}, 1);
        const bool arrived = h.runUntil(done, timeout);
        h.touchUp(stick, 1);
        h.step();
        return arrived;
    }

    void walkFor(float seconds) {
        walkUntil([] { return false; }, seconds);
    }

    bool hears(std::string_view sound, float timeout) {
        const int before = h.played(sound);
        return h.runUntil([&] { return h.played(sound) > before; }, timeout);
    }

    Harness h;
};

}  // namespace blorvik
