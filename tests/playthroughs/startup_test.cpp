/*
 * Runs the start-up scene on the game's clock and checks when it hands over to the menu, and what
 * consent, ads, updates and toasts do on the way. Each test first sets the stored consents and the
 * simulated desktop or served switches, and only then starts a scene, so that the scene finds them
 * from its first frame. It then advances the game in small steps and reads what is visible, logged
 * or recorded. `secondsToMenu` does the timing for the tests that measure or wait for the
 * hand-over.
 */
#include "engine/scene/scenes.h"
#include "platform/ads/house_ads.h"
#include "services/ads/placements.h"
#include "services/device/toast.h"
#include "services/remote_configuration.h"
#include "services/review_and_update.h"
#include "services/services_fixture.h"
#include "services/startup/startup_controllers.h"
#include "support/test_switches.h"

namespace blorvik {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Fine enough for the timings below: the tolerance of 0.4 s is eight such steps.
constexpr float kStep = 0.05F;

/// Game seconds until the start-up scene has handed over to the menu.
double secondsToMenu(Harness& game) {
    // If the menu is not reached within 12 s, the expectation fails without ending the test, and
    // the caller still gets the time that passed.
    const double from = gameTime();
    EXPECT_TRUE(game.reaches("Menu", 12, kStep));
    return gameTime() - from;
}

// Each case answers the other consent beforehand and leaves its own open, so the panel has to come
// from the one under test. The second half starts again with the consent stored: no panel, and the
// same time to the menu.
TEST(Startup, EachControllerAsksForConsentOnceAndThenHandsOver) {
    const struct {
        bool splashAsksForAd;
        const Setting<int>& otherConsent;
        double seconds;
    } cases[] = {{true, kConsentAd, 9}, {false, kConsentCheck, 7}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.seconds);
        Harness game;
        c.otherConsent.set(1);
        desktop().config.splashAsksForAd = c.splashAsksForAd;
        game.start("Startup");
        // Longer than either hand-over takes (9 or 7 s), so a splash that is still not showing is
        // really waiting for the answer.
        game.run(12, 0.5F);
        EXPECT_FALSE(game.visible("SplashScreen"));
        game.tap("ConsentPanel/Privacy");
        EXPECT_THAT(desktop().device.history.links, ElementsAre(appConfig().links.privacyPolicy));
        game.tap("ConsentPanel/Accept");
        EXPECT_NEAR(secondsToMenu(game), c.seconds, 0.4);

        game.restart();
        // Set again, so that the case does not depend on the configuration lasting through a
        // restart.
        desktop().config.splashAsksForAd = c.splashAsksForAd;
        game.start("Startup");
        EXPECT_TRUE(game.visible("SplashScreen"));
        EXPECT_FALSE(game.visible("ConsentPanel"));
        EXPECT_NEAR(secondsToMenu(game), c.seconds, 0.4);
        EXPECT_EQ(kGameId.get(), "blorvik");
        EXPECT_THAT(game.problems(), IsEmpty());
    }
}

TEST(Startup, TheSplashFillsItsBarAndAsksForAnAppOpenAd) {
    ServicesHarness game;
    game.serve("AdAppopen");
    kConsentCheck.set(5);
    // The bar has to fill and the ad has to come even with game time scaled to nothing.
    setTimeScale(0);  // As a paused game leaves it.
    game.start("Startup");
    game.run(5, kStep);
    EXPECT_EQ(game.textOf("Percent"), "<size=25>60%</size>");
    // 5 + 2.9 = 7.9 s: no ad yet. The next 0.2 s take it to 8.1 s, by when one is expected.
    game.run(2.9F, kStep);
    EXPECT_FALSE(game.adOpens());
    game.run(0.2F, kStep);
    game.leaveAd();
    game.run(0.5F, kStep);
    EXPECT_EQ(game.textOf("Percent"), "100");
}

TEST(Startup, AnUpdateIsInstalledWhenItsDownloadOutlastsTheFirstScene) {
    for (const char* scene : {"Startup", "Menu"}) {
        SCOPED_TRACE(scene);
        ServicesHarness game;
        game.serve("");
        kConsentCheck.set(1);
        // The download reports after 15 s, later than the hand-over to the menu, and the run of 20
        // s leaves time to complete it. Exactly one completion is expected from either scene.
        desktop().store.script = {.update = {.available = true, .flexibleAllowed = true}, .reportSeconds = 15};
        game.start(scene);
        game.run(20, kStep);
        EXPECT_EQ(currentSceneName(), "Menu");
        EXPECT_EQ(desktop().store.history.updates, std::vector{UpdateKind::Flexible});
        EXPECT_EQ(desktop().store.history.completions, 1);
        EXPECT_EQ(game.logged("Update downloaded; completing update to restart app."), 1);
    }
}

TEST(Startup, ItsServicesOutliveItAndASecondPassDoublesNothing) {
    ServicesHarness game;
    game.serve("AdBanner");
    kConsentCheck.set(1);
    game.start("Startup");
    // Kept to show after the second pass that the one manager found is this same object.
    const Ref<Ads_Manager> first = Ads_Manager::instance;
    secondsToMenu(game);

    // Different switches for the second pass, so that the second fetch shows in the manager that
    // was kept.
    game.serve("AdBanner AdmobAppOpen");
    loadScene(0);
    // Lets the load take effect. Otherwise the old menu could still be current, and the wait below
    // would end at once.
    game.step();
    secondsToMenu(game);
    EXPECT_THAT(findComponents<Ads_Manager>(), ElementsAre(first));
    EXPECT_TRUE(first->isAdmobAppOpen);
    EXPECT_TRUE(RemoteConfigurationSetting::instance->AdmobAppOpen);
    EXPECT_EQ(game.logged("Fetched value"), 2);
    EXPECT_EQ(game.logged("InitSuccess"), 1);
    EXPECT_TRUE(game.visible("AdViews/Banner"));

    // A service doubled by the second pass could pay the reward twice.
    showRewardedAd(game.reward());
    game.watchAd();
    EXPECT_EQ(game.rewards, 1);

    GoogleReviewAndUpdate::Instace->RequestReview();
    ToastUtils::Instance->ToggleToastLength();
    game.setOnline(false);
    EXPECT_FALSE(requireNetwork());
    // The toast must still show after 1.5 s and be gone after 2.5 s.
    game.run(1.5F, kStep);
    EXPECT_EQ(game.logged("Review completed"), 1);
    EXPECT_EQ(game.textOf("Toast"), "No Internet Connection!");
    EXPECT_TRUE(game.visible("Toast"));
    game.run(1, kStep);
    EXPECT_FALSE(game.visible("Toast"));
}

TEST(Startup, WithTheShippedSwitchesAnAppOpenAdGreetsThePlayerAndWelcomesHimBack) {
    Harness game;
    desktop().config.remoteConfig.address = kBundledSwitches;
    kConsentCheck.set(1);
    game.start("Startup");
    const auto appOpenOpens = [&game] {
        // The order matters: the ad's format is read only once an ad is known to be open.
        return game.adOpens() && houseAds().fullScreen()->format == AdFormat::AppOpen;
    };
    game.run(0.3F, kStep);
    EXPECT_TRUE(appOpenOpens()) << "the first that loads";
    game.closeAd();
    game.run(8, kStep);
    EXPECT_TRUE(appOpenOpens()) << "the splash's own";
    game.closeAd();
    ASSERT_TRUE(game.reaches("Menu", 2, kStep));
    EXPECT_TRUE(game.visible("AdViews/Banner"));

    // The frame between losing and regaining focus lets the game notice that it was left.
    const auto comeBackAfter = [&](float seconds) {
        game.run(seconds, kStep);
        game.setFocus(false);
        game.step();
        game.setFocus(true);
        return appOpenOpens();
    };
    EXPECT_TRUE(comeBackAfter(11));
    game.closeAd();
    // Only about 5 s after the last ad, against 11 s before, so none may open.
    EXPECT_FALSE(comeBackAfter(5)) << "ten seconds apart at least";
    EXPECT_THAT(game.problems(), IsEmpty());
}

}  // namespace
}  // namespace blorvik
