/*
 * Follows touches on the main menu through to their outcome: links and vibrations in the device's
 * history, stored settings, the wallet, ads and loading pages. How an ad ends matters to the
 * tests: leaveAd() stands for one left early, watchAd() for one seen to its end, and closeAd()
 * clears one away before the next tap. Most tests start with openMenu() after storing what they
 * need; the one about settings in play builds a player and a dialog without the menu. Several
 * tests store a value outside the expected range first, to see that it is not taken at its word.
 */
#include "content/ui/shared_panels.h"
#include "engine/audio/audio_source.h"
#include "engine/core/lifecycle.h"
#include "engine/scene/scenes.h"
#include "engine/ui/controls.h"
#include "frontend/menu/loading_panels.h"
#include "frontend/menu/mode_selection.h"
#include "frontend/menu_fixture.h"
#include "platform/app_config.h"
#include "platform/desktop_platform.h"
#include "services/remote_configuration.h"
#include "steal/audio_manager.h"
#include "steal/player/player_hub.h"
#include "steal/player/third_person_controller.h"

namespace blorvik {
namespace {

using testing::ElementsAre;
using Menu = MenuFixture;

TEST_F(Menu, LinksShareAndExitReachThePhone) {
    openMenu();
    press({"Privacy", "MoreGames", "Rate", "Share"});
    EXPECT_FALSE(game.visible("RatePanel"));
    press({"Like", "RateNow"});
    EXPECT_TRUE(game.showsMediumRectangle());

    const AppConfig::Links& links = appConfig().links;
    const DesktopDevice::History& history = desktop().device.history;
    // The links come in the order of the taps: Privacy, MoreGames, Rate and RateNow. The last two
    // both lead to the store page, Rate without opening a panel first.
    EXPECT_THAT(history.links, ElementsAre(links.privacyPolicy, links.developerPage, links.storePage, links.storePage));
    EXPECT_THAT(history.sharedTexts, ElementsAre(testing::EndsWith("try this now...\n" + links.storePage)));

    press({"Later", "Exit"});
    game.leaveAd();
    press({"Stay"});
    EXPECT_FALSE(game.showsMediumRectangle());
    EXPECT_EQ(game.reported("Active_MainMenu_UIPannel"), 3);
    press({"Exit"});
    game.closeAd();
    press({"Quit"});
    EXPECT_TRUE(lifecycle().quitRequested);
}

TEST_F(Menu, RewardsArePaidOnlyForAnAdWatchedToItsEnd) {
    openMenu();
    press({"FreeCash"});
    // Left early, the ad pays nothing: the wallet stays at its starting 1000. The one watched to
    // the end makes it 2000.
    game.leaveAd();
    EXPECT_EQ(game.textOf("Money"), "$ 1K");

    watchAdFor("FreeCash");
    EXPECT_TRUE(game.visible("CashShower"));
    game.run(2.1F);
    EXPECT_FALSE(game.visible("CashShower"));
    EXPECT_EQ(game.textOf("Money"), "$ 2K");

    press({"MoreMoney"});
    // Gives the first tab that is fully opaque, after a tenth of a second for the change to
    // finish. Tabs that are still fading have another alpha, so the result can be empty.
    const auto tabInView = [this] {
        game.run(0.1F);
        for (const char* tab : {"MONEY", "UNLOCKS", "SPECIALS"}) {
            if (game.node(tab).require<Widget>().alpha == 1) return std::string(tab);
        }
        return std::string();
    };
    EXPECT_EQ(tabInView(), "MONEY");
    watchAdFor("$ 500/Get");
    watchAdFor("$ 10K/Get");
    // 2000 from before, plus 500 and 10000.
    EXPECT_EQ(wallet().currentMoney, 12500);
    press({"SPECIALS"});
    EXPECT_EQ(tabInView(), "SPECIALS");
    // The pass brings the removal of ads with it, yet the rewarded ad for the golden base must
    // still open afterwards.
    watchAdFor("ROYAL PASS/Get");
    EXPECT_TRUE(game.visible("NO ADS/Owned"));
    press({"UNLOCKS"});
    EXPECT_EQ(tabInView(), "UNLOCKS");
    watchAdFor("GOLDEN BASE/Get");
    EXPECT_EQ(stored("GoldenBased"), 1);
}

TEST_F(Menu, TheOfflineNoticeFollowsTheNetworkAndBlocksNothing) {
    openMenu();
    game.setOnline(false);
    // The notice may lag behind the network, but by no more than this.
    game.run(0.55F);
    EXPECT_TRUE(game.visible("NoInternet"));
    // All four taps have to go through while the notice is up.
    press({"Play", "PlaySteal", "Next", "Levels"});
    game.setOnline(true);
    game.run(0.55F);
    EXPECT_FALSE(game.visible("NoInternet"));
}

TEST_F(Menu, SettingsSwapAtOnceAndSurviveACrash) {
    // Neither the 0 nor the 1 that the switches store. Sound must still end up off after the taps
    // below.
    settings().set("SoundsEnabled", 5);
    openMenu();
    press({"Settings", "SoundsOn", "SoundsOff", "MusicOff", "MusicOn", "VibrationOff", "VibrationOn"});
    EXPECT_EQ(AudioManager::Instance->sfxSource->volume, 0);
    EXPECT_FLOAT_EQ(AudioManager::Instance->musicSource->volume, 0.3F);
    EXPECT_EQ(desktop().device.history.vibrations, 1);
    EXPECT_TRUE(game.showsMediumRectangle());

    game.tapAt(game.pixelOf("Sensitivity"));
    EXPECT_NEAR(settings().getFloat("Sensitivity"), 0.5F, 0.02F);
    press({"Close"});
    EXPECT_FALSE(game.showsMediumRectangle());

    // A kill leaves no time for saving, so each switch must have reached the disk when it was
    // tapped.
    game.kill();
    game.launch();
    EXPECT_EQ(stored("SoundsEnabled"), 0);
    EXPECT_EQ(stored("MusicEnabled"), 1);
}

TEST_F(Menu, TheSettingsInPlaySteerTheCameraAndLeadHomeByTheSplash) {
    settings().set("Sensitivity", 70.0F);  // The escape mode's scale.
    game.startServices();
    game.waitForAds();
    const Node& player = game.build("Player", [](Node& node) {
        // Both components are there to be found and read by the dialog; disabled, they do not run
        // without the rest of a player.
        node.add<MainPlayerRef>().setEnabled(false);
        node.add<ThirdPersonController>().setEnabled(false);
        addSettingsDialog(addScreen(node, "Hud"), true);
    });
    game.node("SettingsPanel").setActive(true);
    game.run(0.4F);
    const auto& controller = player.require<ThirdPersonController>();
    // 70 is off this mode's scale and must not reach the camera, which gets 4. The tap on the
    // slider, which stores about 0.5 in the test above, then gives about 5.
    EXPECT_FLOAT_EQ(controller.mousesentitivy, 4);
    game.tapAt(game.pixelOf("Sensitivity"));
    EXPECT_NEAR(controller.mousesentitivy, 5, 0.2F);

    press({"MainMenu"});
    // Leaving the ad early must not hold up the way home.
    game.leaveAd();
    EXPECT_TRUE(game.reaches("Startup"));
    EXPECT_FALSE(game.showsMediumRectangle());
}

TEST_F(Menu, TheMoneyDisplayIgnoresRoundingNoiseAndSurvivesWithoutAWallet) {
    openMenu();
    // Rounded by themselves these two amounts would read 100 and 101. They differ by about
    // 0.00002, which is too little to change the display.
    wallet().SetMoney(100.49999F);
    game.run(0.15F);
    wallet().SetMoney(100.50001F);
    game.run(0.15F);
    EXPECT_EQ(game.textOf("Money"), "$ 100");
    // With the wallet gone the display has to fall back to zero instead of reading a destroyed
    // object.
    wallet().node().destroy();
    game.run(0.15F);
    EXPECT_EQ(game.textOf("Money"), "$ 0");
}

TEST_F(Menu, OnlyDayIsOpenUntilTheOfferIsTaken) {
    // 2 does not count as unlocked, so the stored choice of mode 3 must fall back to 0.
    settings().set("UnlockAllModes", 2);
    settings().set("SelectedMode", 3);
    openMenu();
    press({"Modes", "GALAXY"});
    // Goes past the locked tile straight to the selection, which has to refuse by itself.
    game.the<ModeSelection>().OnModeSelected(3);
    EXPECT_EQ(stored("SelectedMode"), 0);
    EXPECT_TRUE(game.visible("DAY/Chosen"));
    EXPECT_TRUE(game.visible("GALAXY/Lock"));

    watchAdFor("UnlockModes");
    EXPECT_FALSE(game.visible("GALAXY/Lock"));
    press({"YIN-YANG"});
    EXPECT_EQ(stored("SelectedMode"), 5);
    EXPECT_EQ(game.reported("CurrentMode5"), 1);
    EXPECT_TRUE(game.visible("LoadingPanel"));
}

TEST_F(Menu, ALockedWorldShakesAndPointsAtItsOfferWhenTapped) {
    openMenu();
    press({"Modes"});
    // tap() does not wait for its target as press() does, so the tile must be on the screen first.
    ASSERT_TRUE(game.runUntil([&] { return game.visible("GALAXY"); }, 3));
    // Compares the tile's turn from upright with one degree, so that tiny leftovers of the shake
    // do not count.
    const auto tilted = [this](std::string_view tile) {
        return glm::degrees(glm::angle(game.node(tile).localRotation())) > 1;
    };
    EXPECT_FALSE(game.visible("AllModes/Highlight"));
    // Drops the sounds of the way here, so that the single error sound counted below belongs to
    // this tap.
    game.clearSounds();
    game.tap("GALAXY");
    // Short enough to catch the tile in mid-shake; two seconds later it must be upright again.
    game.run(0.05F);
    EXPECT_TRUE(tilted("GALAXY"));
    EXPECT_FALSE(tilted("NIGHT"));
    EXPECT_TRUE(game.visible("AllModes/Highlight"));
    EXPECT_EQ(game.played("ui/error"), 1);
    EXPECT_TRUE(game.visible("ModePanel")) << "nothing else happens";
    EXPECT_FALSE(game.visible("LoadingPanel"));

    game.run(2);
    EXPECT_FALSE(tilted("GALAXY"));
    EXPECT_FALSE(game.visible("AllModes/Highlight"));
    EXPECT_TRUE(game.canTap("UnlockModes"));
}

TEST_F(Menu, EachInterstitialPlacementObeysItsOwnSwitch) {
    bool RemoteSwitches::*const switches[] = {&RemoteSwitches::IsShowFirstIntertital,
                                              &RemoteSwitches::IsShowSecondIntertital,
                                              &RemoteSwitches::IsShowThirdIntertital};
    // Each round has one switch on and the others off, so an ad at the wrong place shows that a
    // placement reads another's switch.
    for (const auto on : switches) {
        game.restart();
        openMenu();
        // The star on the left binds tighter than the member pointer, so this reads as
        // (*instance).*each. It comes after restart() and openMenu(), which begin each round anew.
        for (const auto each : switches) *RemoteConfigurationSetting::instance.*each = each == on;
        const auto expectAdIf = [&](bool expected) {
            EXPECT_EQ(game.adOpens(), expected);
            // An ad left open would cover the next button.
            game.closeAd();
        };

        press({"Play"});
        EXPECT_EQ(game.visible("PlaySteal/ad"), on == switches[0]);
        press({"PlaySteal"});
        expectAdIf(on == switches[0]);
        press({"Next"});
        ASSERT_TRUE(game.runUntil([&] { return game.visible("ModePanel"); }, 2));
        expectAdIf(on == switches[1]);
        press({"DAY"});
        expectAdIf(on == switches[2]);
        EXPECT_FALSE(game.the<LoadingPanel>().iSShowAD);
    }
}

TEST_F(Menu, LoadingPicturesChangeInTurnBehindBlack) {
    openMenu();
    auto& loading = game.the<LoadingPanel>();
    // Set before the page is activated, and far longer than the test, so that loading does not
    // finish while the pictures are being watched.
    game.node("LoadingPanel").require<LoadingTimer>().duration = 100;
    loading.fadeDuration = 2;
    loading.bgSprites = {"a", "b"};
    loading.node().setActive(true);

    game.run(0.45F);
    EXPECT_EQ(loading.blackFadeImage->color.a, 0);
    // The second "a" shows that the list of two starts over. At each change the black must be more
    // than nine tenths opaque, or the player would see the swap.
    for (const char* picture : {"a", "b", "a"}) {
        ASSERT_TRUE(game.runUntil([&] { return loading.bg->sprite == picture; }, 2.7F));
        EXPECT_GT(loading.blackFadeImage->color.a, 0.9F);
    }
}

TEST_F(Menu, LevelsOpenByAdAndKeepOneMark) {
    // Keys count from 0 and names from 1, so this is Level 3. Its 2 does not count as open, and
    // the tap below leaves the mark on Level 1.
    settings().set("Level_2_Unlocked", 2);
    openMenu();
    // One character for each level from 1 to 5, so "...x." means that Level 4 alone is marked and
    // a second mark would show at once.
    const auto marked = [&] {
        std::string marks;
        for (int n = 1; n <= 5; ++n) marks += game.visible(fmt::format("Level {}/Chosen", n)) ? 'x' : '.';
        return marks;
    };
    press({"Modes", "Levels", "Level 3"});
    EXPECT_EQ(marked(), "x....");
    watchAdFor("Level 4/Open");
    EXPECT_EQ(marked(), "...x.");
    EXPECT_EQ(stored("Level_3_Unlocked"), 1);
    press({"Level 1"});
    EXPECT_EQ(marked(), "x....");
    watchAdFor("OpenAll");
    EXPECT_EQ(marked(), "....x");

    press({"Start"});
    EXPECT_TRUE(game.visible("LoadingPanel"));
    EXPECT_FALSE(game.adOpens());
}

}  // namespace
}  // namespace blorvik
