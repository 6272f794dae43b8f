/*
 * Interstitial, rewarded and app-open ads are requested here under many combinations of switches
 * and troubles, to check which network answers, what is paid and when loads are repeated. Tests
 * prepare the answers in the shared stock before the harness begins, because beginning already
 * loads ads. They then ask through a placement function or the ads manager, leave or close what
 * opens, and compare the counters of loads, shows and rewards. Tables hold most of the cases, and
 * the trace names the row that failed.
 */
#include "engine/core/lifecycle.h"
#include "services/ads/placements.h"
#include "services/ads/remove_ads.h"
#include "services_fixture.h"

namespace blorvik {
namespace {

using namespace std::chrono_literals;
using enum AdFormat;
using enum HouseAds::Answer;
using testing::ElementsAre;
using testing::HasSubstr;

/// What is amiss when an ad is asked for.
enum Trouble : unsigned {
    // Each value is a bit of its own, so troubles combine with |: both networks empty is 1 | 2 =
    // 3. The cases keep the result as unsigned, since a combination need not be a named value.
    kNone = 0,
    kMaxEmpty = 1,
    kAdmobEmpty = 2,
    kOffline = 4,
    kRemoved = 8,
    kSmallDevice = 16,
    kNoAdapter = 32,
};

// Answers, adapters and memory are set before the start because loading and starting depend on
// them. Removal and the lost connection come after it, when ads are already in stock, so that only
// the gate at the request can stop them.
void beginWith(ServicesHarness& game, const std::string& switches, AdFormat format, unsigned trouble) {
    if (trouble & kMaxEmpty) stock(kMax, format).answer = NoFill;
    if (trouble & kAdmobEmpty) stock(kAdmob, format).answer = Empty;
    // The entry marked true belongs to another adapter and the house one is marked false, so
    // accepting just any true entry would wrongly let the ad through.
    if (trouble & kNoAdapter) desktop().admob.adapters = {{"other.Ads", "", true}, {"house.MobileAds", "", false}};
    // These values lie on either side of the limit: 1024 still counts as a small device, and 1025
    // does not.
    desktop().device.memory = trouble & kSmallDevice ? 1024 : 1025;
    game.begin(switches);
    if (trouble & kRemoved) kRemoveAds.set(1);
    game.setOnline(!(trouble & kOffline));
    // Loads made at the start are forgotten, so the cases count only those that the request
    // causes.
    stock(kMax, format).loads = stock(kAdmob, format).loads = 0;
}

// A row with both networks empty expects one load on each: the first misses, reloads and passes
// the request on, then the second misses and reloads. It does not go back to the first, although
// both fallback switches are on, or the first would load twice.
TEST(Interstitials, GatesAndFallbacks) {
    const std::string both = "AdInter AdmobIntertital";
    const std::string passing = both + " InterMaxMissAdmob InterAdmobMissMax";
    const struct {
        AdNetwork asked;
        std::string switches;
        unsigned trouble;
        std::optional<AdNetwork> shown;
        int maxLoads = 0;
        int admobLoads = 0;
    } cases[] = {
        {kMax, passing, kNone, kMax},
        {kAdmob, passing, kNone, kAdmob},
        {kMax, passing, kSmallDevice, kMax},
        // A miss reloads, and passes the request on only by its own switch.
        {kMax, both + " InterAdmobMissMax", kMaxEmpty, kNoAd, 1, 0},
        {kAdmob, both + " InterMaxMissAdmob", kAdmobEmpty, kNoAd, 0, 1},
        {kMax, passing, kMaxEmpty, kAdmob, 1, 0},
        {kAdmob, passing, kAdmobEmpty, kMax, 0, 1},
        {kMax, passing, kMaxEmpty | kAdmobEmpty, kNoAd, 1, 1},
        {kAdmob, passing, kMaxEmpty | kAdmobEmpty, kNoAd, 1, 1},
        // A gate ends the request, with no fallback.
        {kMax, "AdmobIntertital InterMaxMissAdmob", kNone, kNoAd},
        {kAdmob, "AdInter InterAdmobMissMax", kNone, kNoAd},
        {kMax, passing, kOffline, kNoAd},
        {kAdmob, passing, kOffline, kNoAd},
        {kMax, passing, kRemoved, kNoAd},
        {kAdmob, passing, kRemoved, kNoAd},
        {kAdmob, passing, kSmallDevice, kNoAd},
        {kAdmob, passing, kNoAdapter, kNoAd},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(&c - cases);
        ServicesHarness game;
        // The third placement is switched on in all rows, and the extra switch makes it ask Admob
        // instead of Max. Nothing switches on the first placement, which therefore must stay
        // silent.
        beginWith(game, c.switches + " IsShowThirdIntertital" + (c.asked == kAdmob ? " AdmobIntertitalThird" : ""),
                  Interstitial, c.trouble);
        showInterstitial(placement::kFirst);  // Its own switch is off.
        ASSERT_FALSE(game.adOpens());

        showInterstitial(placement::kThird);
        EXPECT_EQ(game.opened(), c.shown);
        EXPECT_EQ(stock(kMax, Interstitial).loads, c.maxLoads);
        EXPECT_EQ(stock(kAdmob, Interstitial).loads, c.admobLoads);
    }
}

// Requests begin at Max, which neither removed ads nor a small device can stop. Admob as the
// fallback also ignores the removal but refuses a small device. The notice follows a miss on Max
// even when Admob then opens an ad, as in the row with kMaxEmpty | kRemoved.
TEST(RewardedAds, GatesAndFallbacks) {
    const std::string passing = "AdmobRewarded RewardedMaxMissAdmob RewardedAdmobMissMax";
    const struct {
        std::string switches;
        unsigned trouble;
        std::optional<AdNetwork> shown;
        bool notice;
        int loads;
    } cases[] = {
        {"", kNone, kMax, false, 0},
        {"", kRemoved | kSmallDevice, kMax, false, 0},
        {passing, kOffline, kNoAd, true, 0},
        {"AdmobRewarded", kMaxEmpty, kNoAd, true, 1},
        {passing, kMaxEmpty | kRemoved, kAdmob, true, 1},
        {passing, kMaxEmpty | kSmallDevice, kNoAd, true, 1},
        {passing, kMaxEmpty | kAdmobEmpty, kNoAd, true, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(&c - cases);
        ServicesHarness game;
        beginWith(game, c.switches, Rewarded, c.trouble);
        showRewardedAd(game.reward());
        EXPECT_EQ(game.opened(), c.shown);
        EXPECT_EQ(game.visible("NoAdLoaded"), c.notice);
        // The sum is enough here: one for a miss on Max alone, and two when Admob is asked and
        // misses as well.
        EXPECT_EQ(stock(kMax, Rewarded).loads + stock(kAdmob, Rewarded).loads, c.loads);
        if (c.shown) game.watchAd();
        EXPECT_EQ(game.rewards, c.shown ? 1 : 0);
    }
}

TEST(RewardedAds, HoldTheGameAndPayOnlyWhenWatchedToTheEnd) {
    ServicesHarness game;
    game.begin("");
    setTimeScale(0.5F);
    showRewardedAd(game.reward());
    game.step();
    // Taken a step after the request, when the hold is in force, so that the next 2.8 seconds must
    // leave game time exactly here.
    const double heldAt = gameTime();
    game.run(2.8F);
    EXPECT_EQ(gameTime(), heldAt);
    EXPECT_FALSE(game.canTap("HouseAd/Finish"));
    // Closing before the end pays nothing and brings back the time scale of 0.5 that was set
    // before the ad.
    game.tap("HouseAd/Close");
    game.run(1);
    EXPECT_FALSE(lifecycle().held);
    EXPECT_EQ(game.rewards, 0);
    EXPECT_EQ(timeScale(), 0.5F);

    showRewardedAd(game.reward());
    // The second ad counts from its own start. The finish button was out of reach after 2.8
    // seconds and can be tapped after 3.1. Finishing leaves the time scale at 1, not at the
    // earlier 0.5.
    game.run(3.1F);
    game.tap("HouseAd/Finish");
    game.step();
    EXPECT_EQ(game.rewards, 1);
    EXPECT_EQ(timeScale(), 1);
    EXPECT_FALSE(findNode("HouseAd"));
}

TEST(RewardedAds, PayAlthoughTheDeviceWasOfflineAtTheStart) {
    ServicesHarness game;
    game.setOnline(false);
    game.begin("AdBanner");
    game.setOnline(true);
    showRewardedAd(game.reward());  // Finds nothing, and loads.
    ASSERT_FALSE(game.adOpens());
    showRewardedAd(game.reward());
    game.watchAd();
    EXPECT_EQ(game.rewards, 1);
    // Coming online brings back rewarded ads through the request above, but the banner, though
    // switched on, was never loaded.
    EXPECT_EQ(stock(kMax, Banner).loads, 0);
}

TEST(RewardedAds, TheNoticeStaysASecondOfGameTimeAfterTheLastRequest) {
    ServicesHarness game;
    game.startServices();  // No network has started yet.
    showRewardedAd(game.reward());
    game.setOnline(false);
    game.run(0.5F);
    // The second request starts the second anew. After 0.9 more the notice is 1.4 old by the first
    // request but still due to stay. The 2 spent at time scale 0 do not count, and the last 0.2
    // brings it to 1.1, past its end.
    showRewardedAd(game.reward());
    game.run(0.9F);
    setTimeScale(0);
    game.run(2);
    EXPECT_TRUE(game.visible("NoAdLoaded"));
    setTimeScale(1);
    game.run(0.2F);
    EXPECT_FALSE(game.visible("NoAdLoaded"));
}

TEST(Interstitials, ARewardedOnePaysOnceAndNotAfterAFailedShow) {
    ServicesHarness game;
    game.begin("AdInter");
    setTimeScale(0);
    game.ads().ShowInterstitial(game.reward());
    game.leaveAd();
    EXPECT_EQ(game.rewards, 1);
    EXPECT_EQ(timeScale(), 1);

    // The reward of a failed show must be dropped. The interstitial after it carries no reward, so
    // a count of 2 at the end would mean that the old one had been kept and paid.
    stock(kMax, Interstitial).showFails = true;
    game.ads().ShowInterstitial(game.reward());
    ASSERT_FALSE(game.adOpens());
    stock(kMax, Interstitial).showFails = false;
    showInterstitial();  // The failure has reloaded at once.
    game.leaveAd();
    EXPECT_EQ(game.rewards, 1);
}

TEST(MaxAds, FailedLoadsBackOffUntilOneSucceeds) {
    for (const AdFormat format : {Interstitial, Rewarded}) {
        ServicesHarness game;
        HouseAds::Stock& max = stock(kMax, format);
        // Measures the wait until the load counter next rises. The lambda given to runUntil copies
        // the count at the start and reads the live one by reference. The limit of 70 leaves room
        // for the longest wait of 64, and rounding removes the error of the 0.125 steps.
        const auto secondsToNextLoad = [&] {
            const double from = gameTime();
            EXPECT_TRUE(game.runUntil([&max, loads = max.loads] { return max.loads > loads; }, 70, 0.125F));
            return static_cast<int>(std::lround(gameTime() - from));
        };
        max.answer = NoFill;
        game.begin("AdInter");
        // The wait doubles with each failure in a row and stops growing at 64, which is why 64
        // appears twice.
        for (const int wait : {2, 4, 8, 16, 32, 64, 64}) EXPECT_EQ(secondsToNextLoad(), wait);

        game.step();
        // One more wait ends in a load that succeeds. The ad is then used up with the network
        // empty again, so its replacement fails, and a wait of 2 instead of 64 shows that the
        // success has reset the back-off.
        max.answer = Fill;
        secondsToNextLoad();
        game.step();
        max.answer = NoFill;
        format == Rewarded ? showRewardedAd({}) : showInterstitial();
        game.leaveAd();
        EXPECT_EQ(secondsToNextLoad(), 2);
    }
}

TEST(AdmobAds, AnUnansweredLoadIsNotRepeatedAndAClosedAdIsReplaced) {
    // With no answer, the load from the start stays pending and two requests add none, so the
    // count is 1. With a fill there is the first load and one after each of the two closed ads,
    // which makes 3.
    for (const auto& [answer, shows, loads] : {std::tuple{Silence, 0, 1}, {Fill, 2, 3}}) {
        ServicesHarness game;
        stock(kAdmob, Interstitial).answer = answer;
        game.begin("AdmobIntertital");
        for (int request = 0; request < 2; ++request) {
            game.ads().ShowAdmobInterstitial();
            // In the silent case nothing is open here, so this has to be a call that accepts that.
            game.closeAd();
        }
        EXPECT_EQ(stock(kAdmob, Interstitial).shows, shows);
        EXPECT_EQ(stock(kAdmob, Interstitial).loads, loads);
    }
}

TEST(AdNetworks, EachLoadsItsOwnKindsWhenItStarts) {
    const std::string allOn = "AdBanner AdBanner2 AdMrec AdInter AdAppopen AdAppopen2";
    const std::string onAdmob = allOn + " AdmobBanner AdmobMediumBanner AdmobIntertital AdmobRewarded AdmobAppOpen";
    using Loads = std::array<int, 5>;  // Banners, rectangles, interstitials, rewarded, app-open.
    // Admob's switches take banners, rectangles and app-open ads away from Max, whose counts drop
    // to 0, while interstitials and rewarded ads load on both. An adaptive banner leaves one
    // banner load where there were two. Removing ads leaves only the rewarded ones.
    const struct {
        std::string switches;
        int removeAds;
        Loads max, admob;
    } cases[] = {
        {"", 0, {0, 0, 0, 1, 0}, {}},
        {allOn, 0, {2, 1, 1, 1, 1}, {}},
        {allOn + " AdBannerAdaptive", 0, {1, 1, 1, 1, 1}, {}},
        {onAdmob, 0, {0, 0, 1, 1, 0}, {2, 1, 1, 1, 2}},
        {onAdmob + " AdBannerAdaptive", 0, {0, 0, 1, 1, 0}, {1, 1, 1, 1, 2}},
        {allOn, 1, {0, 0, 0, 1, 0}, {}},
        {onAdmob, 1, {0, 0, 0, 1, 0}, {0, 0, 0, 1, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(&c - cases);
        ServicesHarness game;
        // Set before the start, since the flag decides what gets loaded at all.
        kRemoveAds.set(c.removeAds);
        game.begin(c.switches);
        // The index is cast to the format, so the columns of Loads must keep the order of the
        // AdFormat values.
        for (int format = 0; format < 5; ++format) {
            EXPECT_EQ(stock(kMax, AdFormat(format)).loads, c.max[format]) << format;
            EXPECT_EQ(stock(kAdmob, AdFormat(format)).loads, c.admob[format]) << format;
        }
        EXPECT_EQ(game.logged("dummy"), 0) << "a key or a unit id is in the log";
    }
}

// App-open ads

int appOpenShows() {
    return stock(kMax, AppOpen).shows + stock(kAdmob, AppOpen).shows;
}

/// Leaves the app for `away`, comes back, closes what opens, and tells how many app-open ads that was.
int returnAfter(ServicesHarness& game, std::chrono::seconds away) {
    // The result is a difference, so ads shown earlier in the test do not count. The clock moves
    // while the app is out of focus and is never set back, so the times of successive returns add
    // up.
    const int before = appOpenShows();
    game.setFocus(false);
    game.setLocalTime(localNow() + away);
    game.setFocus(true);
    while (game.adOpens()) game.leaveAd();
    return appOpenShows() - before;
}

TEST(AppOpenAds, OnlyTheFirstLoadOfEachUnitShowsByItself) {
    const struct {
        std::string switches;
        int max, admob;
    } cases[] = {
        {"AdAppopen", 0, 0},
        {"AdAppopen FirstAppOpen", 1, 0},
        {"AdmobAppOpen AdAppopen AdAppopen2 FirstAppOpen", 0, 1},
        {"AdmobAppOpen AdAppopen2 FirstAppOpen2", 0, 1},
        {"AdmobAppOpen AdAppopen AdAppopen2 FirstAppOpen FirstAppOpen2", 0, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.switches);
        ServicesHarness game;
        game.begin(c.switches);
        // Four closes are more than the two shows that any row expects, so a replacement that
        // wrongly opened by itself would be counted too.
        for (int ad = 0; ad < 4; ++ad) game.closeAd();
        EXPECT_EQ(stock(kMax, AppOpen).shows, c.max);
        EXPECT_EQ(stock(kAdmob, AppOpen).shows, c.admob);
        EXPECT_FALSE(lifecycle().held);
    }
}

TEST(AppOpenAds, ReturnsArePacedAndTheOneAfterAnAdClickIsSkipped) {
    ServicesHarness game;
    game.begin("AdAppopen InGameAppOpen AdInter AdBanner");
    EXPECT_EQ(returnAfter(game, 0s), 1);
    // Ten seconds after the last ad is too soon. The next return adds 1 second to them, and 11 are
    // enough, so a return that shows nothing does not restart the pause.
    EXPECT_EQ(returnAfter(game, 10s), 0);
    EXPECT_EQ(returnAfter(game, 1s), 1);

    // The click makes the next return show nothing, even after 60 seconds. The return after that
    // shows an ad with no more time gone by, so the click uses up one return only.
    game.tap("AdViews/Banner");
    game.step();
    EXPECT_EQ(returnAfter(game, 60s), 0);
    EXPECT_EQ(returnAfter(game, 0s), 1);

    // The pause is over before the interstitial opens, so pacing cannot be the reason that no
    // app-open ad follows it.
    game.setLocalTime(localNow() + 60s);
    showInterstitial();
    game.leaveAd();
    EXPECT_FALSE(game.adOpens()) << "coming back from the interstitial";
    EXPECT_EQ(returnAfter(game, 0s), 1);
}

// The limit of age is exact: an ad is still shown at one second under four hours and is stale at
// four hours. The second unit adds its ad only with InGameAppOpen2, which turns 1 into 2.
TEST(AppOpenAds, ReturnsShowWhatTheSwitchesAndTheStockAllow) {
    const std::string admob = "AdAppopen AdAppopen2 InGameAppOpen AdmobAppOpen";
    const struct {
        std::string switches;
        std::chrono::seconds away;
        int shows;
        int showsNextTime;
    } cases[] = {
        {"AdAppopen", 1min, 0, 0},
        {admob, 4h - 1s, 1, 1},
        {admob + " InGameAppOpen2", 1min, 2, 2},
        {admob, 4h, 0, 1},                                                     // Stale, and replaced.
        {"AdAppopen2 InGameAppOpen InGameAppOpen2 AdmobAppOpen", 1min, 0, 0},  // The first unit never loads.
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(&c - cases);
        ServicesHarness game;
        game.begin(c.switches);
        EXPECT_EQ(returnAfter(game, c.away), c.shows);
        EXPECT_EQ(returnAfter(game, 1min), c.showsNextTime);
    }
}

// An app-open ad follows only if InGameAppOpen is on and so is the switch of the network whose ad
// was closed. The other network's switch has no effect.
TEST(AppOpenAds, FollowAClosedAdByThatNetworksSwitch) {
    const struct {
        AdNetwork closed;
        std::string switches;
        int shows;
    } cases[] = {
        {kMax, "InGameAppOpen InterMaxCloseAppOpen", 1},
        {kMax, "InGameAppOpen InterAdmobCloseAppOpen", 0},
        {kAdmob, "InGameAppOpen InterAdmobCloseAppOpen", 1},
        {kAdmob, "InGameAppOpen InterMaxCloseAppOpen", 0},
        {kMax, "InterMaxCloseAppOpen", 0},
        {kAdmob, "InterAdmobCloseAppOpen", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(&c - cases);
        ServicesHarness game;
        game.begin(c.switches + " AdAppopen AdInter AdmobIntertital");
        c.closed == kMax ? game.ads().ShowInterstitial() : game.ads().ShowAdmobInterstitial();
        game.leaveAd();
        // Closes the app-open ad that may have followed, and does nothing in the rows that expect
        // none.
        game.closeAd();
        EXPECT_EQ(appOpenShows(), c.shows);
    }
}

TEST(AdRevenue, EveryPaidMaxAdIsReportedOnceToBothServices) {
    ServicesHarness game;
    game.begin("AdBanner AdBanner2 AdMrec AdInter AdAppopen AdmobIntertital");
    showMediumRectangle();
    showInterstitial();
    showRewardedAd({});
    game.ads().ShowAppOpen();
    game.ads().ShowAdmobInterstitial();
    // Four full-screen ads were requested above, the interstitial, rewarded, app-open and Admob
    // ones, and each needs to be left.
    for (int ad = 0; ad < 4; ++ad) game.leaveAd();

    // The six are two banners, the rectangle, the interstitial, the rewarded and the app-open ad,
    // all from Max. Admob's interstitial is paid as well, as the log line at the end shows, but it
    // is not among them.
    EXPECT_EQ(game.reported("ad_impression"), 6);
    EXPECT_EQ(game.analyticsLines("ad_revenue").size(), 6U);
    // The matcher wants exactly two lines in this order, one in the form of each service, so a
    // repeated report would fail.
    EXPECT_THAT(game.analyticsLines("REWARDED"),
                ElementsAre(HasSubstr(R"({"ad_platform":"AppLovin","ad_source":"House","ad_unit_name":)"
                                      R"("dummy-max-rewarded","ad_format":"REWARDED","value":0.01,"currency":"USD"})"),
                            HasSubstr(R"("network":"House","mediation":"max","revenue":0.01,"currency":"USD",)"
                                      R"("extras":{"ad_unit":"dummy-max-rewarded","ad_type":"REWARDED"})")));
    EXPECT_EQ(game.logged("Interstitial ad received a paid event. (currency: USD, value: 2500"), 1);
}

}  // namespace
}  // namespace blorvik
