/*
 * Tours the menu's panels by touch and, after each tap, checks the layout at four window sizes.
 * Both checks read the list from Ui::arrange() backwards, from the top-most element down to the
 * first that blocks touches, so what lies behind an open window is not judged. One check is for
 * size, screen edges and overlap of the buttons, the other for text under the notice or the logo.
 */
#include <ranges>

#include "engine/ui/controls.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/ui.h"
#include "frontend/menu_fixture.h"
#include "platform/ads/house_ads.h"

namespace blorvik {
namespace {

// Areas that merely touch do not overlap: 0 to 10 and 10 to 20 share a width of 0.
bool overlap(const Area& a, const Area& b) {
    const Vec2 shared = a.intersect(b).size();
    return shared.x > 0 && shared.y > 0;
}

class MenuLayout : public MenuFixture {
protected:
    /// Of the buttons above the top-most shade, outside scrolling lists.
    void expectButtonsClear() {
        constexpr float kSmallestTarget = 72;
        const Vec2 screen = ui().size();
        // A tall window is the reference phone held upright: its buttons are measured in pixels of a 720-wide one.
        const Vec2 window = ui().windowSize();
        // Turns interface units into pixels of a 720-wide window. At a width of 720 the factor is
        // pixelsPerUnit() itself, so at 0.5 a button needs 144 units to reach 72. In a wide window
        // the size is judged in units.
        const float perUnit = window.x < window.y ? ui().pixelsPerUnit() * 720 / window.x : 1;
        const Vec2 banner = HouseAds::kLargestBanner;
        // The largest banner's place at the bottom centre is kept free whether or not a banner is
        // showing.
        std::vector<Area> taken{
            {{(screen.x - banner.x) / 2, screen.y - banner.y}, {(screen.x + banner.x) / 2, screen.y}}};
        if (game.showsMediumRectangle()) taken.push_back({Vec2{10}, Vec2{10} + HouseAds::kMediumRectangle});

        for (const Ui::Placed& placed : ui().arrange() | std::views::reverse) {
            if (placed.blocksTouches) break;
            const Node& node = *placed.node;
            // List entries are left out because scrolling may put them past the edge.
            if (!node.get<Button>() || node.getInParent<ScrollView>() || !node.isInside(game.node("MenuScreen")))
                continue;
            // A button inside another overlaps it by design. The search begins at the parent, so
            // that the node's own Button does not count.
            if (node.parent()->getInParent<Button>()) continue;
            SCOPED_TRACE(node.path());
            const Area area = placed.frame.toScreen(placed.frame.area);
            EXPECT_TRUE((Area{Vec2{0}, screen}.contains(area.min) && Area{Vec2{0}, screen}.contains(area.max)));
            EXPECT_GE(std::min(area.size().x, area.size().y) * perUnit, kSmallestTarget);
            for (const Area& other : taken) EXPECT_FALSE(overlap(area, other));
            // Every accepted button is added, so each later one is compared with all those before
            // it.
            taken.push_back(area);
        }
    }

    /// The offline notice and the logo, as far as they are seen above the top-most shade, lie over no text: not a
    /// window's title, nor a counter.
    static void expectCornersOverNoText() {
        // Both lists are filled before anything is compared, because a text may be placed before
        // or after the corner that covers it.
        std::vector<std::pair<const Node*, Area>> corners;
        std::vector<std::pair<const Node*, Area>> texts;
        for (const Ui::Placed& placed : ui().arrange() | std::views::reverse) {
            if (placed.blocksTouches) break;
            const Node& node = *placed.node;
            const Area area = placed.frame.toScreen(placed.frame.area);
            const bool notice = node.path().find("/NoInternet") != std::string::npos;
            // The notice's own words go with the corners, not the texts, or the notice would be
            // found lying over itself.
            if ((notice && (node.get<Text>() || node.get<Image>())) || node.name() == "Logo") {
                corners.emplace_back(&node, area);
            } else if (const Text* text = node.get<Text>(); text && !text->text().empty()) {
                texts.emplace_back(&node, area);
            }
        }
        for (const auto& [corner, area] : corners) {
            for (const auto& [text, other] : texts) {
                EXPECT_FALSE(overlap(area, other)) << corner->path() << " lies over " << text->path();
            }
        }
    }
};

TEST_F(MenuLayout, EveryPanelHasAWayOutAndNoButtonLiesUnderAnotherOrAnAd) {
    openMenu();
    // With no money each Buy leads to a refusal, which the Close after it in the tour dismisses;
    // offline brings up the notice that the second check needs.
    wallet().SetMoney(0);
    game.setOnline(false);
    // The order is a path: each name must be on the screen once the one before it has been tapped.
    const std::string_view tour[] = {"Settings",  "Close",     "Like",   "Later", "Shop",     "Close",     "Play",
                                     "PlaySteal", "Following", "Buy",    "Close", "Previous", "Customise", "Item 1",
                                     "Item 0",    "Next",      "Levels", "Back",  "Back",     "Following", "Buy",
                                     "Close",     "Back",      "Daily",  "Close", "Spin",     "Close",     "Exit"};
    for (const std::string_view button : tour) {
        press({button});
        game.closeAd();
        game.run(0.5F, 0.1F);
        // 1280x720 comes last, so the next tap of the tour is made at that size.
        for (const auto& [width, height] : {std::pair{960, 720}, {1680, 720}, {720, 1280}, {1280, 720}}) {
            SCOPED_TRACE(fmt::format("after {} at {}x{}", button, width, height));
            game.resize(width, height);
            game.step();
            expectButtonsClear();
            expectCornersOverNoText();
        }
    }
}

}  // namespace
}  // namespace blorvik
