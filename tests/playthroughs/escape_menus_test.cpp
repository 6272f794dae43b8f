#include "engine/core/lifecycle.h"
#include "engine/scene/scenes.h"
#include "engine/ui/controls.h"
#include "escape/level/level_controller.h"
#include "escape/menus/escape_menu.h"
#include "escape/menus/panel_switcher.h"
#include "escape/save/level_save.h"
#include "frontend/characters/wardrobe.h"
#include "frontend/coins.h"
#include "platform/desktop_platform.h"
#include "support/harness.h"

namespace blorvik {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct EscapeMenus : testing::Test {
    Harness h;
};

TEST_F(EscapeMenus, EachLeadsToTheOtherAndToTheGamesMenu) {
    h.start("EscapeMenu");
    const std::pair<const char*, const char*> moves[]{
        {"Saved", "MainMenu"}, {"Back", "EscapeMenu"},       {"Back", "Menu"},      {"DailyRewards/Close", "Menu"},
        {"Play", "Menu"},      {"PlayEscape", "EscapeMenu"}, {"Saved", "MainMenu"}, {"Home", "Menu"},
    };
    for (const auto& [button, scene] : moves) {
        h.tap(button);
        ASSERT_TRUE(h.reaches(scene, 3)) << button;
        h.run(0.3F);
    }
    EXPECT_THAT(h.problems(), IsEmpty());
}

TEST_F(EscapeMenus, ANewGameFromEitherMenuIgnoresTheSave) {
    for (const auto& [menu, button] : {std::pair{"EscapeMenu", "Play"}, {"MainMenu", "NewGame"}}) {
        kLoadGame.set(1);
        h.restart(menu);
        h.tap(button);
        ASSERT_TRUE(h.reaches("House", 3)) << menu;
        EXPECT_EQ(kLoadGame.get(), 0) << menu;
    }
}

TEST_F(EscapeMenus, TheStartMenuKeepsItsSlidersAndContinuesOnlyASavedGame) {
    h.start("MainMenu");
    h.run(0.5F);
    EXPECT_FALSE(h.canTap("Continue"));
    EXPECT_TRUE(kVolume.exists() && kEscapeSensitivity.exists());

    h.tap("Volume");
    h.tap("Sensitivity");
    kHasSaveGame.set(1);
    h.restart("MainMenu");
    h.run(0.5F);
    EXPECT_TRUE(h.canTap("Continue"));
    EXPECT_NEAR(h.node("Volume").require<Slider>().value(), 0.5F, 0.02F);
    EXPECT_NEAR(h.node("Sensitivity").require<Slider>().value(), 55, 2);
    EXPECT_FALSE(settings().has("Sensitivity")) << "that one is the steal mode's";
}

TEST_F(EscapeMenus, TheLoadingSceneFallsBackToTheMenu) {
    kSceneName.set("Nowhere");
    h.start("LoadScene");
    EXPECT_TRUE(h.reaches("MainMenu", 3));
}

TEST_F(EscapeMenus, AdCoinsNeedTheNetworkAndBuyASkin) {
    h.start("EscapeMenu");
    h.waitForAds();
    h.setOnline(false);
    h.tap("FreeCoins");
    EXPECT_EQ(h.textOf("Coins"), "0");

    h.setOnline(true);
    for (int ad = 0; ad < 4; ++ad) {
        h.tap("FreeCoins");
        h.closeAd();
    }
    EXPECT_EQ(h.textOf("Coins"), "2000");

    for (const char* button : {"Skins", "Following", "Buy", "Select"}) {
        h.tap(button);
        h.closeAd();
    }
    EXPECT_EQ(kSelectedSkin.get(), 1);
    EXPECT_EQ(h.textOf("Coins"), "500");
}

TEST_F(EscapeMenus, OnlyFourOrFiveStarsGoToTheStore) {
    h.start("EscapeMenu");
    const auto& links = desktop().device.history.links;
    h.tap("Rate");
    EXPECT_FALSE(h.visible("Visit"));
    h.tap("Star 5");
    h.tap("Star 3");
    EXPECT_TRUE(h.node("Star 3").child(0).isActive());
    EXPECT_FALSE(h.node("Star 4").child(0).isActive());
    h.tap("Visit");
    EXPECT_FALSE(h.visible("RatingPanel"));

    h.tap("Rate");
    h.tap("Star 4");
    h.setOnline(false);
    h.tap("Visit");
    EXPECT_THAT(links, IsEmpty());
    h.setOnline(true);
    h.tap("Visit");
    EXPECT_THAT(links, ElementsAre(appConfig().links.developerPage));
    EXPECT_EQ(kRating.get(), 4);
}

TEST_F(EscapeMenus, ThePanelSwitcherHidesTheLastPanelAndPrefersTheFirstEntry) {
    using enum GamePlayCanvasState;
    using enum PanelCategory;
    Node& root = h.build("Panels", [](Node& node) {
        node.add<GamePlayCanvasManager>().panels = {{Main, Control, node.addChild("Controls")},
                                                    {Popup, LosePanel, node.addChild("Lose").setActive(false)},
                                                    {Popup, LosePanel, node.addChild("Twin").setActive(false)}};
    });
    auto& switcher = root.require<GamePlayCanvasManager>();
    const auto shown = [&] { return std::array{h.visible("Controls"), h.visible("Lose"), h.visible("Twin")}; };

    switcher.ChangePanel(Popup, LosePanel);
    EXPECT_THAT(shown(), ElementsAre(false, true, false));
    EXPECT_EQ(h.logged("Panel changed → Popup | LosePanel"), 1);
    switcher.ChangePanel(Overlay, LosePanel);
    EXPECT_THAT(shown(), ElementsAre(false, false, false));
}

}  // namespace
}  // namespace blorvik
