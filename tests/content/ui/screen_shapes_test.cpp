#include <ranges>

#include "engine/anim/animator.h"
#include "engine/render/camera.h"
#include "engine/scene/scene_graph.h"
#include "engine/ui/controls.h"
#include "engine/ui/text.h"
#include "engine/ui/ui.h"
#include "platform/ads/house_ads.h"
#include "support/first_person.h"
#include "support/harness.h"

namespace blorvik {
namespace {

bool overlap(const Area& a, const Area& b) {
    const Vec2 shared = a.intersect(b).size();
    return shared.x > 0 && shared.y > 0;
}

// The first screen of each scene that a player meets, at the shapes of phones held either way, of a tablet and of a
// wide monitor: every button lies on the screen, clear of the others and of the banner, and is large enough for a
// finger; no text lies under the banner, and every one is large enough to read. The reference is a landscape phone,
// so a tall window is that phone held upright, measured in its pixels as if it were 720 wide.
class ScreenShapes : public testing::TestWithParam<const char*> {
protected:
    Harness game;
};

TEST_P(ScreenShapes, ButtonsFitAFingerTextsCanBeReadAndBothLieClear) {
    game.start(GetParam());
    game.waitForAds();
    // The level's own screen, rather than its opening scene.
    if (GetParam() == std::string_view{"House"}) FirstPerson(game).getToPlay();
    game.run(1, 0.1F);
    for (const auto& [width, height] : {std::pair{720, 1280}, {1280, 720}, {1024, 768}, {2560, 1080}}) {
        SCOPED_TRACE(fmt::format("at {}x{}", width, height));
        game.resize(width, height);
        game.run(0.3F, 0.1F);
        constexpr float kSmallestTarget = 72;
        constexpr float kSmallestText = 16;
        const Vec2 screen = ui().size();
        const float perUnit = width < height ? ui().pixelsPerUnit() * 720 / static_cast<float>(width) : 1;
        const Area whole{Vec2{0}, screen};
        const Vec2 banner = HouseAds::kLargestBanner;
        std::vector<Area> taken{
            {{(screen.x - banner.x) / 2, screen.y - banner.y}, {(screen.x + banner.x) / 2, screen.y}}};
        std::vector<std::pair<const Node*, Area>> texts;  // Beside one another within a parent, as meant.
        for (const Ui::Placed& placed : ui().arrange() | std::views::reverse) {
            if (placed.blocksTouches) break;
            const Node& node = *placed.node;
            if (Text* text = node.get<Text>();
                text && !text->text().empty() && !node.path().starts_with("AdsManager")) {
                SCOPED_TRACE(node.path());
                EXPECT_FALSE(overlap(placed.frame.toScreen(placed.frame.area), taken.front())) << "under the banner";
                // As large as it is drawn, after shrinking into its rectangle.
                const Vec2 room = placed.frame.area.size();
                const Vec2 needs = glm::max(text->measure(text->style.wrap ? room.x : 0), Vec2(1));
                const float fits = text->style.shrinkToFit ? std::min({1.0F, room.x / needs.x, room.y / needs.y}) : 1;
                const float drawn = text->style.size * fits * std::sqrt(std::abs(placed.frame.toScreen.determinant()));
                EXPECT_GE(drawn * perUnit, kSmallestText) << text->text();
                // Nor do its letters lie over another's, such as a caption over a button's label.
                const Vec2 inked = glm::min(needs * fits, room);
                const Vec2 from = placed.frame.area.min + (room - inked) * text->style.align;
                const Area area = placed.frame.toScreen(Area{from, from + inked});
                for (const auto& [parent, at] : texts) {
                    if (parent != node.parent()) {
                        EXPECT_FALSE(overlap(area, at)) << "over " << parent->path();
                    }
                }
                texts.emplace_back(node.parent(), area);
            }
            if (!node.get<Button>() || node.getInParent<ScrollView>() || node.parent()->getInParent<Button>()) continue;
            if (node.path().starts_with("AdsManager")) continue;  // The ad itself, which the others keep clear of.
            SCOPED_TRACE(node.path());
            const Area area = placed.frame.toScreen(placed.frame.area);
            EXPECT_TRUE(whole.contains(area.min) && whole.contains(area.max));
            EXPECT_GE(std::min(area.size().x, area.size().y) * perUnit, kSmallestTarget);
            for (const Area& other : taken) EXPECT_FALSE(overlap(area, other));
            taken.push_back(area);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Scenes, ScreenShapes,
                         testing::Values("Steal", "EscapeMenu", "MainMenu", "House", "Punishment", "Rewards",
                                         "LoadScene"),
                         [](const auto& scene) { return std::string(scene.param); });

/// The creatures of the front menu's meadow, or the escape menu's family: all of them stand in the picture at every
/// shape, rather than beyond the edges of a tall one.
class MenuCasts : public testing::TestWithParam<const char*> {
protected:
    Harness game;
};

TEST_P(MenuCasts, StandInThePictureAtEveryShape) {
    game.start(GetParam());
    game.step();
    const Camera* camera = mainCamera();
    ASSERT_TRUE(camera);
    std::vector<Ref<Node>> cast;
    const Node* stage = camera->node().parent();
    for (const auto& child : (stage ? *stage : sceneGraph().root()).children()) {
        const Node* model = child->find("Model");
        if ((model && model->get<Animator>()) ||
            std::ranges::count(std::array{"Boy", "Mother", "Baby"}, child->name())) {
            cast.emplace_back(*child);
        }
    }
    ASSERT_GE(cast.size(), 3U);
    for (const auto& [width, height] : {std::pair{720, 1280}, {1280, 720}, {1024, 768}, {2560, 1080}}) {
        const Vec2 window(width, height);
        for (const Ref<Node>& member : cast) {
            SCOPED_TRACE(fmt::format("{} at {}x{}", member->name(), width, height));
            const std::optional<Vec2> at = camera->toScreen(member->position() + kUp * 0.6F, window);
            ASSERT_TRUE(at);
            EXPECT_TRUE((Area{Vec2{0}, window}.contains(*at))) << at->x << ", " << at->y;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Menus, MenuCasts, testing::Values("Menu", "EscapeMenu"),
                         [](const auto& scene) { return std::string(scene.param); });

/// The start menu's window leaves the boy who waits beside it in view, at every shape.
TEST(StartMenu, TheWindowLeavesTheBoyInView) {
    Harness game;
    game.start("MainMenu");
    game.waitForAds();
    for (const auto& [width, height] : {std::pair{720, 1280}, {1280, 720}, {1024, 768}, {2560, 1080}}) {
        SCOPED_TRACE(fmt::format("at {}x{}", width, height));
        game.resize(width, height);
        game.run(0.5F, 0.1F);
        const Vec2 middle = game.pixelOf("StartPage/Window");
        const Vec2 half = Vec2{game.node("StartPage/Window").require<Widget>().size} / 2.0F * ui().pixelsPerUnit();
        const Area window{middle - half, middle + half};
        // His shoulders and hips, and his head.
        const Vec3 across = mainCamera()->node().right() * 0.25F;
        for (const Vec3 part :
             {kUp * 0.6F - across, kUp * 0.6F + across, kUp * 1.1F - across, kUp * 1.1F + across, kUp * 1.4F}) {
            const std::optional<Vec2> at =
                mainCamera()->toScreen(game.node("Boy").position() + part, ui().windowSize());
            ASSERT_TRUE(at);
            EXPECT_FALSE(window.contains(*at)) << part.x << ", " << part.y << ", " << part.z;
        }
    }
}

/// Windows that a player meets later, laid out anew for a tall screen rather than shrunk to fit it: at every shape
/// each of their buttons lies on the screen at its full size.
class LaterWindows : public testing::TestWithParam<std::pair<const char*, const char*>> {
protected:
    Harness game;
};

TEST_P(LaterWindows, KeepTheirSizeAndLieOnTheScreenAtEveryShape) {
    const auto [scene, window] = GetParam();
    game.start(scene);
    game.waitForAds();
    game.run(0.5F, 0.1F);
    for (Node* node = &game.node(window); node; node = node->parent()) node->setActive(true);
    game.step();
    // Alone on its screen, as what opens with it may hide it.
    Node& shown = game.node(window);
    for (const auto& other : shown.parent()->children()) other->setActive(other.get() == &shown);
    for (const auto& [width, height] : {std::pair{720, 1280}, {1280, 720}, {1024, 768}, {2560, 1080}}) {
        SCOPED_TRACE(fmt::format("at {}x{}", width, height));
        game.resize(width, height);
        game.run(0.5F, 0.1F);
        const Area whole{Vec2{0}, ui().size()};
        int buttons = 0;
        for (const Ui::Placed& placed : ui().arrange()) {
            if (!placed.node->get<Button>() || !placed.node->isInside(game.node(window))) continue;
            SCOPED_TRACE(placed.node->path());
            ++buttons;
            const Area area = placed.frame.toScreen(placed.frame.area);
            EXPECT_TRUE(whole.contains(area.min) && whole.contains(area.max));
            EXPECT_NEAR(std::sqrt(std::abs(placed.frame.toScreen.determinant())), 1, 0.01F) << "shrunk";
            EXPECT_GE(std::min(area.size().x, area.size().y), 72);
        }
        EXPECT_GE(buttons, 2);
    }
}

INSTANTIATE_TEST_SUITE_P(Scenes, LaterWindows,
                         testing::Values(std::pair{"Steal", "AdBreakReward"},
                                         std::pair{"EscapeMenu", "MoreGamesPanel"}),
                         [](const auto& param) { return std::string(param.param.first); });

}  // namespace
}  // namespace blorvik
