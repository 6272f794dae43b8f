/*
 * Switches, connectivity, the remove-ads flag and a restart of the manager decide which banner
 * views are on screen, and these tests compare the result with network and position pairs. A
 * harness takes a space-separated list of switches, either through begin or through serve,
 * startServices and waitForAds when something must be set in between. The views and load counters
 * are then read from the shared house ads.
 */
#include "services/ads/placements.h"
#include "services/ads/remove_ads.h"
#include "services_fixture.h"

namespace blorvik {
namespace {

using enum AdPosition;
using testing::IsEmpty;
using testing::UnorderedElementsAre;
using Shown = std::pair<AdNetwork, AdPosition>;

// Views become plain pairs so that cases can ignore their order. The matchers still check the
// number, so a view shown twice fails.
std::vector<Shown> shown() {
    std::vector<Shown> views;
    for (const auto& view : houseAds().viewsOnScreen()) views.emplace_back(view->network, view->position);
    return views;
}

TEST(Banners, PlacementsShowTheirViewsOnTheChosenNetworkWhileTheGatesAllow) {
    for (const AdNetwork network : {kMax, kAdmob}) {
        ServicesHarness game;
        game.begin(std::string("AdBanner AdBanner2 AdMrec") +
                   (network == kAdmob ? " AdmobBanner AdmobMediumBanner" : ""));
        const Shown top{network, TopCenter}, bottom{network, BottomCenter}, rectangle{network, BottomLeft};
        EXPECT_THAT(shown(), UnorderedElementsAre(top, bottom)) << "banners show as they load";

        Node& panel = game.build("Panel", [](Node& node) {
            node.add<Banner2Ads>();
            node.add<CustomMediumBanner>();
        });
        // Switching the panel off and on makes its placements react to the gates as they are at
        // that moment. No frame passes before the views are read, so the change must be immediate.
        const auto reopened = [&panel] {
            panel.setActive(false).setActive(true);
            return shown();
        };
        EXPECT_THAT(reopened(), UnorderedElementsAre(top, bottom, rectangle));
        game.step();
        EXPECT_EQ(game.pixelOf("AdViews/MediumRectangle"), Vec2(160, 585));

        game.setOnline(false);
        EXPECT_THAT(reopened(), IsEmpty());
        game.setOnline(true);
        // Set only after the device is online again, so that the empty screen can have no other
        // cause than this flag.
        kRemoveAds.set(1);
        EXPECT_THAT(reopened(), IsEmpty());
        game.step();
        EXPECT_FALSE(game.visible("AdViews/Banner"));
    }
}

TEST(Banners, WaitForAShowCallUnlessTheyShowOnLoad) {
    for (const char* switches : {"AdBanner", "AdBanner AdmobBanner"}) {
        ServicesHarness game;
        game.serve(switches);
        game.startServices();
        // Must come after the services start, which is when the manager is used, and before the
        // wait in which the loads finish. Otherwise the banner could appear on load.
        game.ads().isShowBanner = false;
        game.waitForAds();
        EXPECT_THAT(shown(), IsEmpty());
        game.build("Panel", [](Node& node) { node.add<Banner2Ads>(); });
        EXPECT_EQ(shown().size(), 1U);
    }
}

TEST(Banners, AnAdaptiveMaxBannerIsWideAndBlackAndStaysPut) {
    for (const bool adaptive : {false, true}) {
        ServicesHarness game;
        game.begin(adaptive ? "AdBanner AdBannerAdaptive" : "AdBanner");
        // The call moves the plain banner from the top to the bottom right, while the adaptive one
        // ignores it.
        game.ads().ResetBannerPos(BottomRight);
        const HouseAds::View& banner = *houseAds().viewsOnScreen().at(0);
        EXPECT_EQ(banner.size.x, adaptive ? 400 : 300);
        EXPECT_EQ(banner.background.a, adaptive ? 1 : 0);
        EXPECT_EQ(banner.position, adaptive ? TopCenter : BottomRight);
    }
}

TEST(Banners, AnAdmobBannerThatFailedLoadsAgainOnlyAfterTheManagerWasDisabled) {
    ServicesHarness game;
    HouseAds::Stock& banners = stock(kAdmob, AdFormat::Banner);
    banners.answer = HouseAds::Answer::NoFill;
    game.begin("AdBanner AdmobBanner");
    // From here a load would succeed, so the count of one below proves that the show call did not
    // try again.
    banners.answer = HouseAds::Answer::Fill;
    game.ads().ShowAdmobSmallBanner();
    EXPECT_EQ(banners.loads, 1);
    EXPECT_FALSE(game.ads().IsAdmobSmallBannerReady());

    game.ads().setEnabled(false);
    game.ads().setEnabled(true);
    game.ads().ShowAdmobSmallBanner(BannerPos::TopLeft);
    game.waitForAds();
    EXPECT_TRUE(game.ads().IsAdmobSmallBannerReady());
    EXPECT_THAT(shown(), UnorderedElementsAre(Shown{kAdmob, TopLeft}));
}

// The plain harness starts no ad services, so every call here has to return quietly and report no
// problem.
TEST(Placements, CopeWithoutTheServices) {
    Harness game;
    showRewardedAd({});
    showInterstitial();
    showInterstitial(placement::kThird);
    game.build("Panel",
               [](Node& node) {
                   node.add<Banner2Ads>();
                   node.add<CustomMediumBanner>();
               })
        .setActive(false);
    game.setOnline(false);
    EXPECT_FALSE(requireNetwork());
    EXPECT_THAT(game.problems(), IsEmpty());
}

TEST(Banners, ShownAdsAllocateNothingInASteadyFrame) {
    ServicesHarness game;
    game.begin("AdBanner AdMrec");
    showMediumRectangle();
    // Loading and the first layout may allocate, so they get time to finish before the count
    // starts.
    game.run(2);
    EXPECT_EQ(game.allocationsIn(30), 0);
}

}  // namespace
}  // namespace blorvik
