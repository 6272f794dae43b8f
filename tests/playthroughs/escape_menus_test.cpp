/*
 * Plays through the escape mode's menus by tapping buttons by name and waiting for scenes, then
 * checks the music, the coins, the links opened and the settings left behind. Most tests pick
 * their own first scene, and several write a setting before it starts, because the menu must act
 * on what it finds there. The last test opens no menu: it builds three small panels of its own and
 * switches between them.
 */
#include "engine/audio/audio_source.h"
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
#include "steal/audio_manager.h"
#include "support/harness.h"

namespace blorvik {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct EscapeMenus : testing::Test {
    Harness game;
};

/// The tunes that a player hears now.
std::vector<std::string_view> audibleTunes() {
    std::vector<std::string_view> tunes;
    // At zero master volume nothing is heard, even while sources still count as playing.
    if (audio().masterVolume() == 0) return tunes;
    for (const Ref<AudioSource>& source : findComponents<AudioSource>()) {
        // Other sounds are left out by the clip's name, so a test can compare the whole list with
        // the one tune it expects.
        if (source->isPlaying() && !source->mute && source->volume > 0 && source->clip.name().starts_with("music/")) {
            tunes.push_back(source->clip.name());
        }
    }
    return tunes;
}

TEST_F(EscapeMenus, PlayTheirOwnMusicWhateverTheStealModesSwitchSays) {
    for (const int music : {0, 1}) {
        kMusicEnabled.set(music);
        game.restart("EscapeMenu");
        game.run(0.5F);
        EXPECT_THAT(audibleTunes(), ElementsAre("music/escape_menu")) << music;
        game.tap("Play");
        ASSERT_TRUE(game.reaches("House", 3));
        game.run(0.5F);
        EXPECT_THAT(audibleTunes(), ElementsAre("music/intro")) << music;

        // Back in the game's menu, its own tune follows its own switch again.
        game.restart("EscapeMenu");
        game.tap("Back");
        ASSERT_TRUE(game.reaches("Menu", 3));
        game.run(0.5F);
        const std::vector<std::string_view> steal =
            music ? std::vector<std::string_view>{"music/gameplay"} : std::vector<std::string_view>{};
        EXPECT_EQ(audibleTunes(), steal) << music;
    }
}

TEST_F(EscapeMenus, EachLeadsToTheOtherAndToTheGamesMenu) {
    game.start("EscapeMenu");
    // The order matters, since each button is tapped in the scene that the row before it led to.
    // The rows that stay in Menu are steps on the way to PlayEscape.
    const std::pair<const char*, const char*> moves[]{
        {"Saved", "MainMenu"}, {"Back", "EscapeMenu"},       {"Back", "Menu"},      {"DailyRewards/Close", "Menu"},
        {"Play", "Menu"},      {"PlayEscape", "EscapeMenu"}, {"Saved", "MainMenu"}, {"Home", "Menu"},
    };
    for (const auto& [button, scene] : moves) {
        game.tap(button);
        ASSERT_TRUE(game.reaches(scene, 3)) << button;
        game.run(0.3F);
    }
    EXPECT_THAT(game.problems(), IsEmpty());
}

TEST_F(EscapeMenus, ANewGameFromEitherMenuIgnoresTheSave) {
    for (const auto& [menu, button] : {std::pair{"EscapeMenu", "Play"}, {"MainMenu", "NewGame"}}) {
        // Starts at 1, so that the 0 below shows the flag was cleared on the way and not merely
        // never set.
        kLoadGame.set(1);
        game.restart(menu);
        game.tap(button);
        ASSERT_TRUE(game.reaches("House", 3)) << menu;
        EXPECT_EQ(kLoadGame.get(), 0) << menu;
    }
}

TEST_F(EscapeMenus, TheStartMenuKeepsItsSlidersAndContinuesOnlyASavedGame) {
    game.start("MainMenu");
    game.run(0.5F);
    EXPECT_FALSE(game.canTap("Continue"));
    EXPECT_TRUE(kVolume.exists() && kEscapeSensitivity.exists());

    // The taps leave the sliders at about 0.5 and 55, which the restarted menu has to show again.
    game.tap("Volume");
    game.tap("Sensitivity");
    // The flag alone brings Continue back; this test never saves a level.
    kHasSaveGame.set(1);
    game.restart("MainMenu");
    game.run(0.5F);
    EXPECT_TRUE(game.canTap("Continue"));
    EXPECT_NEAR(game.node("Volume").require<Slider>().value(), 0.5F, 0.02F);
    EXPECT_NEAR(game.node("Sensitivity").require<Slider>().value(), 55, 2);
    EXPECT_FALSE(settings().has("Sensitivity")) << "that one is the steal mode's";
}

TEST_F(EscapeMenus, TheLoadingSceneFallsBackToTheMenu) {
    kSceneName.set("Nowhere");
    game.start("LoadScene");
    EXPECT_TRUE(game.reaches("MainMenu", 3));
}

TEST_F(EscapeMenus, AdCoinsNeedTheNetworkAndBuyASkin) {
    game.start("EscapeMenu");
    // With an ad ready, the missing reward below can only be due to the network.
    game.waitForAds();
    game.setOnline(false);
    game.tap("FreeCoins");
    EXPECT_EQ(game.textOf("Coins"), "0");

    game.setOnline(true);
    // Four ads at 500 coins each make the 2000 below; the skin then costs 1500 and leaves 500.
    for (int ad = 0; ad < 4; ++ad) {
        game.tap("FreeCoins");
        game.closeAd();
    }
    EXPECT_EQ(game.textOf("Coins"), "2000");

    for (const char* button : {"Skins", "Following", "Buy", "Select"}) {
        game.tap(button);
        game.closeAd();
    }
    EXPECT_EQ(kSelectedSkin.get(), 1);
    EXPECT_EQ(game.textOf("Coins"), "500");
}

TEST_F(EscapeMenus, OnlyFourOrFiveStarsGoToTheStore) {
    game.start("EscapeMenu");
    // A reference, so the checks below see links that are opened later.
    const auto& links = desktop().device.history.links;
    game.tap("Rate");
    EXPECT_FALSE(game.visible("Visit"));
    // Three after five lowers the rating, so the fourth star has to go out again. That this visit
    // opens no link is checked further down, together with the offline one.
    game.tap("Star 5");
    game.tap("Star 3");
    EXPECT_TRUE(game.node("Star 3").child(0).isActive());
    EXPECT_FALSE(game.node("Star 4").child(0).isActive());
    game.tap("Visit");
    EXPECT_FALSE(game.visible("RatingPanel"));

    game.tap("Rate");
    game.tap("Star 4");
    game.setOnline(false);
    game.tap("Visit");
    EXPECT_THAT(links, IsEmpty());
    // No star is tapped again, so the offline try must have left both the panel and the rating as
    // they were.
    game.setOnline(true);
    game.tap("Visit");
    EXPECT_THAT(links, ElementsAre(appConfig().links.developerPage));
    EXPECT_EQ(kRating.get(), 4);
}

TEST_F(EscapeMenus, ThePanelSwitcherHidesTheLastPanelAndPrefersTheFirstEntry) {
    using enum GamePlayCanvasState;
    using enum PanelCategory;
    Node& root = game.build("Panels", [](Node& node) {
        // Two entries share the same pair of state and category, and only the first of them may
        // open.
        node.add<GamePlayCanvasManager>().panels = {{Main, Control, node.addChild("Controls")},
                                                    {Popup, LosePanel, node.addChild("Lose").setActive(false)},
                                                    {Popup, LosePanel, node.addChild("Twin").setActive(false)}};
    });
    auto& switcher = root.require<GamePlayCanvasManager>();
    const auto shown = [&] { return std::array{game.visible("Controls"), game.visible("Lose"), game.visible("Twin")}; };

    switcher.ChangePanel(Popup, LosePanel);
    EXPECT_THAT(shown(), ElementsAre(false, true, false));
    EXPECT_EQ(game.logged("Panel changed → Popup | LosePanel"), 1);
    // No entry has this pair: the open panel is still hidden, and nothing takes its place.
    switcher.ChangePanel(Overlay, LosePanel);
    EXPECT_THAT(shown(), ElementsAre(false, false, false));
}

}  // namespace
}  // namespace blorvik
