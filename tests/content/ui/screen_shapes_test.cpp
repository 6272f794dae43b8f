#include <ranges>

#include "engine/ui/controls.h"
#include "engine/ui/ui.h"
#include "platform/ads/house_ads.h"
#include "support/harness.h"

namespace blorvik {
namespace {

bool overlap(const Area& a, const Area& b) {
    const Vec2 shared = a.intersect(b).size();
    return shared.x > 0 && shared.y > 0;
}

// The first screen of each scene that a player meets, at the shapes of phones held either way, of a tablet and of a
// wide monitor: every button lies on the screen, clear of the others and of the banner, and is large enough for a
// finger. The reference is a landscape phone, so a tall window is that phone held upright, and its buttons are
// measured in its pixels as if it were 720 wide.
class ScreenShapes : public testing::TestWithParam<const char*> {
protected:
    Harness game;
};

TEST_P(ScreenShapes, EveryButtonFitsAFingerAndLiesClear) {
    game.start(GetParam());
    game.waitForAds();
    game.run(1, 0.1F);
    for (const auto& [width, height] : {std::pair{720, 1280}, {1280, 720}, {1024, 768}, {2560, 1080}}) {
        SCOPED_TRACE(fmt::format("at {}x{}", width, height));
        game.resize(width, height);
        game.run(0.3F, 0.1F);
        constexpr float kSmallestTarget = 72;
        const Vec2 screen = ui().size();
        const float perUnit = width < height ? ui().pixelsPerUnit() * 720 / static_cast<float>(width) : 1;
        const Area whole{Vec2{0}, screen};
        const Vec2 banner = HouseAds::kLargestBanner;
        std::vector<Area> taken{
            {{(screen.x - banner.x) / 2, screen.y - banner.y}, {(screen.x + banner.x) / 2, screen.y}}};
        for (const Ui::Placed& placed : ui().arrange() | std::views::reverse) {
            if (placed.blocksTouches) break;
            const Node& node = *placed.node;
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

INSTANTIATE_TEST_SUITE_P(Scenes, ScreenShapes, testing::Values("Steal", "EscapeMenu", "MainMenu", "House"),
                         [](const auto& scene) { return std::string(scene.param); });

}  // namespace
}  // namespace blorvik
