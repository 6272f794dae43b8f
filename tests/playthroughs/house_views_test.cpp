#include "content/house/shell.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/renderer.h"
#include "engine/ui/ui.h"
#include "escape/doors/door.h"
#include "escape/house_fixture.h"
#include "support/first_person.h"

namespace blorvik {
namespace {

using namespace house;

std::string describe(Vec3 at) {
    return fmt::format("at {}, {}, {}", at.x, at.y, at.z);
}

class HouseViews : public InTheHouse {
protected:
    /// The share of the picture that a post's box takes up while it is all ahead of the eye.
    static float shareOfViewOf(Vec3 post) {
        const Camera& camera = *drawingCamera();
        const Vec2 screen = ui().windowSize();
        Vec2 low{kInfinity}, high{-kInfinity};
        for (int corner = 0; corner < 8; ++corner) {
            const Vec3 offset = Vec3{corner & 1 ? 1 : -1, 0, corner & 4 ? 1 : -1} * kNewelWidth / 2.0F +
                                kUp * (corner & 2 ? kNewelHeight + kNewelFoot : kNewelFoot);
            const std::optional<Vec2> pixel = camera.toScreen(post + offset, screen);
            if (!pixel) return 0;  // Beside him, out of the way.
            low = glm::min(low, *pixel);
            high = glm::max(high, *pixel);
        }
        const Vec2 seen = glm::max(glm::min(high, screen) - glm::max(low, Vec2{0}), Vec2{0});
        return seen.x * seen.y / (screen.x * screen.y);
    }

    FirstPerson boy{game};
};

TEST_F(HouseViews, AWalkIntoABanisterPostLooksOverIt) {
    mother().node().setActive(false);
    const std::vector<Vec3> posts = newelFeet();
    // From the hall, and round the landing, each towards the post ahead.
    const Vec3 approaches[]{{-.2, 0, -1}, {0, 0, -1}, {-.7, 0, -.7}, {-1, 0, 0}, {-1, 0, 0}, {-.7, 0, .7}, {0, 0, 1}};
    ASSERT_EQ(posts.size(), std::size(approaches));
    for (std::size_t i = 0; i < posts.size(); ++i) {
        SCOPED_TRACE(i);
        const Vec3 floor{0, i == 0 ? 0 : kUpstairs, 0};
        put(player(), flat(posts[i] + approaches[i]) + floor, yawOf(-approaches[i]));
        game.run(0.2F);
        boy.lookAt(posts[i] + kUp * .6F);
        // Pressing on into it: he slides round it, or stops where it still leaves him the view.
        game.keyDown(Hotkey::W);
        game.run(1.5F);
        game.keyUp(Hotkey::W);
        EXPECT_LT(shareOfViewOf(posts[i]), .15F);
    }
}

/// A room is left out of the picture while it lies behind a shut door, and only then.
TEST_F(HouseViews, BehindAShutDoorNothingIsDrawnAndNothingCouldBeSeen) {
    mother().node().setActive(false);
    Door& door = game.node("Bedroom door").require<Door>();
    ASSERT_EQ(door.state, Door::kClosed);
    const auto landingLeftOut = [&] {
        bool leftOut = true;
        for (const MeshRenderer* renderer : game.node("Landing/Shell").getAllInChildren<MeshRenderer>())
            leftOut &= !renderer->mesh || renderer->occluded;
        return leftOut;
    };
    // In the bedroom, facing its door, and a step aside, so that the door fills only part of the picture.
    for (const Vec3 feet : {Vec3{5, kUpstairs, 2.2}, Vec3{4, kUpstairs, 4}}) {
        SCOPED_TRACE(describe(feet));
        put(player(), feet, kEast);
        game.run(0.2F);
        boy.lookAt({7, kUpstairs + 1.2F, 2.2});
        game.step();
        EXPECT_TRUE(landingLeftOut());
        const Screenshot culled = game.capture();
        for (MeshRenderer* renderer : MeshRenderer::all()) renderer->occluded = false;
        EXPECT_TRUE(game.capture().pixels == culled.pixels);
    }
    door.InteractDoor(1);
    game.step();
    EXPECT_FALSE(landingLeftOut());  // It swings: the landing shows round its edge.
    game.run(1);
    EXPECT_FALSE(landingLeftOut());
}

/// The opening scene's first shot, of the boy and his mother, has both of them whole in the picture at every shape:
/// their shoulders on either side, and their feet.
TEST(OpeningScene, TheFirstShotHasTheBoyAndHisMotherInViewAtEveryShape) {
    Harness game;
    game.start("House");
    game.waitForAds();
    game.run(1, 0.1F);
    for (const auto& [width, height] : {std::pair{720, 1280}, {1280, 720}, {1024, 768}, {2560, 1080}}) {
        game.resize(width, height);
        game.step();
        const Camera& camera = *drawingCamera();
        const Vec3 across = camera.node().right() * 0.3F;
        for (const char* name : {"Intro boy", "Intro mother"}) {
            SCOPED_TRACE(fmt::format("{} at {}x{}", name, width, height));
            ASSERT_TRUE(game.node(name).isActiveInHierarchy());
            for (const Vec3 part : {kUp * 0.1F, kUp * 1.0F - across, kUp * 1.0F + across}) {
                const std::optional<Vec2> at = camera.toScreen(game.node(name).position() + part, ui().windowSize());
                ASSERT_TRUE(at);
                EXPECT_TRUE((blorvik::Area{Vec2{0}, ui().windowSize()}.contains(*at))) << at->x << ", " << at->y;
            }
        }
    }
}

}  // namespace
}  // namespace blorvik
