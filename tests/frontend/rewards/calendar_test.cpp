/*
 * Checks the daily rewards against a clock that the tests set: the streak, damaged stored dates,
 * the fitting of the reward list, the window and its opening by itself. Creating a manager already
 * counts as a look at the calendar and can move the streak on, so open() makes a new one for each
 * visit. What a claim pays is measured by the change in the wallet. Dates are stored as whole
 * numbers in the order year, month, day, as in 2033'03'01.
 */
#include "frontend/menu_fixture.h"
#include "platform/device/device.h"

namespace blorvik {
namespace {

using namespace std::chrono;

class DailyCalendar : public MenuFixture {
protected:
    // Moves the local clock by the distance between the wanted and the present UTC time, which
    // leaves the zone's offset alone. If it is 10:00 UTC and 12:00 local, asking for 12:00 sets
    // the local clock to 14:00.
    void setUtc(year_month_day date, minutes time = 12h) {
        game.setLocalTime(localNow() + (sys_days{date} + time - device().utcNow()));
    }

    /// A new manager, as each visit to the menu has.
    DailyRewardsManager& open(const std::function<void(DailyRewardsManager&)>& tune = [](auto&) {}) {
        if (!GameEconomy::Instance) game.build("Wallet", [](Node& node) { node.add<GameEconomy>(); });
        // The old manager must go before the new one is made, with a step between them. The wallet
        // is kept if there is one, so its balance carries over.
        if (DailyRewardsManager::Instance) DailyRewardsManager::Instance->node().destroy();
        game.step();
        // tune runs as soon as the component is added, so that its values are there when the
        // manager fits the rewards to the cycle.
        game.build("Calendar", [&](Node& node) { tune(node.add<DailyRewardsManager>()); });
        return *DailyRewardsManager::Instance;
    }

    /// What a claim pays; -1 when it is refused.
    static float claim(DailyRewardsManager& calendar) {
        const float before = wallet().currentMoney;
        // -1 keeps a refusal apart from a claim that is granted but pays 0.
        return calendar.TryClaimToday() ? wallet().currentMoney - before : -1;
    }
};

TEST_F(DailyCalendar, TheStreakFollowsTheUtcDate) {
    constexpr float kRefused = -1;
    constexpr float kOnlyLooks = 0;
    // The seven days pay 100, 150, 200, 300, 400, 600 and 1000. After the 200 of 31 December the
    // look at 1:00 moves the streak to the fourth day; the visit at 2:00 must not move it again,
    // so it pays 300, not 400. A look does not replace a claim either: after the one on 7 January
    // the next day starts over at 100.
    const struct {
        const char* story;
        year_month_day date;
        minutes time;
        float pays;
    } visits[]{
        {"the first claim", 2031y / 12 / 29, 0min, 100},
        {"the same day's end", 2031y / 12 / 29, 23h + 59min, kRefused},
        {"just before midnight", 2031y / 12 / 30, 23h + 59min, 150},
        {"two minutes later", 2031y / 12 / 31, 1min, 200},
        {"a look that moves the streak on", 2032y / 1 / 1, 1h, kOnlyLooks},
        {"over the year's end, moved on once", 2032y / 1 / 1, 2h, 300},
        {"nearly 48 hours on is still the next day", 2032y / 1 / 2, 23h + 59min, 400},
        {"the sixth day", 2032y / 1 / 3, 12h, 600},
        {"the seventh", 2032y / 1 / 4, 12h, 1000},
        {"the eighth begins again", 2032y / 1 / 5, 12h, 100},
        {"the ninth", 2032y / 1 / 6, 12h, 150},
        {"a look without a claim", 2032y / 1 / 7, 12h, kOnlyLooks},
        {"is a day missed", 2032y / 1 / 8, 12h, 100},
        {"weeks missed", 2032y / 2 / 28, 12h, 100},
        {"a leap day", 2032y / 2 / 29, 12h, 150},
        {"and that month's end", 2032y / 3 / 1, 12h, 200},
        {"a clock moved back repeats the day of the cycle", 2032y / 2 / 27, 12h, 200},
        {"once", 2032y / 2 / 27, 13h, kRefused},
        {"and goes on from there", 2032y / 2 / 28, 12h, 300},
        {"the leap day missed", 2032y / 3 / 1, 12h, 100},
        {"a year missed", 2033y / 2 / 28, 12h, 100},
        {"a February without a leap day", 2033y / 3 / 1, 12h, 150},
    };
    for (const auto& visit : visits) {
        game.kill();  // Whatever counts must be on the disk already.
        game.launch();
        setUtc(visit.date, visit.time);
        DailyRewardsManager& calendar = open();
        if (visit.pays == kOnlyLooks) continue;
        EXPECT_EQ(claim(calendar), visit.pays) << visit.story;
    }
    EXPECT_EQ(stored("DR_LastClaimYMD"), 2033'03'01);
}

TEST_F(DailyCalendar, AStoredDateThatIsNoDateReadsAsNeverClaimed) {
    setUtc(2031y / 3 / 3);
    // The first would be yesterday if its days ran over into March.
    for (const int date : {2031'02'30, 2031'13'01, 7, -2031'03'02, std::numeric_limits<int>::max()}) {
        settings().set("DR_LastClaimYMD", date);
        settings().set("DR_ClaimedToday", 1);
        settings().set("DR_StreakIndex", 2);
        EXPECT_EQ(claim(open()), 200) << date;
    }
}

TEST_F(DailyCalendar, TheRewardsAreFittedToTheCycle) {
    const std::vector<float> week = DailyRewardsManager().rewardsForDay;
    // Ten days add three zeros to the standard week, while {5, 6} over four days repeats its 6. A
    // cycle of 0 days becomes one day, and an empty list pays nothing.
    const struct {
        int days;
        std::vector<float> given, fitted;
    } cases[]{
        {10, week, {100, 150, 200, 300, 400, 600, 1000, 0, 0, 0}},
        {3, week, {100, 150, 200}},
        {0, week, {100}},
        {4, {5, 6}, {5, 6, 6, 6}},
        {2, {}, {0, 0}},
    };
    for (const auto& test : cases) {
        // Clears the claim of the case before, which would otherwise make this one a second claim
        // on the same day.
        settings().clear();
        // Past the end of each cycle here, so the index must be brought back to the last day,
        // whose reward is then paid.
        settings().set("DR_StreakIndex", 99);
        DailyRewardsManager& calendar = open([&](DailyRewardsManager& fresh) {
            fresh.daysInCycle = test.days;
            fresh.rewardsForDay = test.given;
        });
        EXPECT_EQ(calendar.rewardsForDay, test.fitted);
        EXPECT_EQ(claim(calendar), test.fitted.back());
    }
}

TEST_F(DailyCalendar, TheWindowPaysWhatTodaysCardSaysOnceOrThreeTimesThatForAnAd) {
    setUtc(2031y / 3 / 3);
    // The index counts from 0, so today is Day 2.
    settings().set("DR_StreakIndex", 1);
    openMenu();
    press({"Daily"});
    EXPECT_TRUE(game.visible("Day 1/Claimed") && game.visible("Day 2/Spotlight") && game.visible("Day 3/lock"));
    EXPECT_FALSE(game.canTap("Day 1") || game.canTap("Day 3"));
    EXPECT_EQ(game.textOf("Day 2/Amount"), "$150");

    // Game time stands still from here on, and the window must work all the same.
    setTimeScale(0);
    press({"Triple"});
    game.leaveAd();
    // The ad left early pays nothing, the first tap pays 150 on top of the starting 1000, and the
    // second pays nothing more.
    press({"Day 2", "Day 2"});
    EXPECT_EQ(wallet().currentMoney, 1150);
    EXPECT_EQ(game.played("ui/reward"), 1);
    EXPECT_TRUE(game.visible("DailyShower"));
    game.run(2.1F, 0.1F);
    EXPECT_TRUE(game.visible("Day 2/Claimed"));
    EXPECT_FALSE(game.visible("DailyShower") || game.visible("Triple") || game.canTap("Day 2"));

    // The menu is left open overnight.
    setUtc(2031y / 3 / 4);
    press({"Close", "Daily"});
    watchAdFor("Triple");
    game.run(0.2F);
    // Day 3 is worth 200, and the ad triples it to 600.
    EXPECT_EQ(wallet().currentMoney, 1150 + 600);
    EXPECT_FALSE(game.canTap("Day 3"));
}

TEST_F(DailyCalendar, ItOpensByItselfOnceADayWhileThereIsSomethingToClaim) {
    const auto opensOn = [&](year_month_day date) {
        setUtc(date);
        // Starts the scene directly, because openMenu() stores today as already shown and so keeps
        // the calendar shut.
        game.restart("Menu");
        game.step();
        return game.visible("DailyRewards");
    };
    EXPECT_TRUE(opensOn(2031y / 3 / 3));
    EXPECT_FALSE(opensOn(2031y / 3 / 3));

    setUtc(2031y / 3 / 4);
    // With the 4th already claimed there is nothing to open for, so the stored date of the last
    // showing has to stay at the 3rd.
    ASSERT_TRUE(DailyRewardsManager::Instance->TryClaimToday());
    EXPECT_FALSE(opensOn(2031y / 3 / 4));
    EXPECT_EQ(stored("DR_LastAutoShowYMD"), 2031'03'03);
    EXPECT_TRUE(opensOn(2031y / 3 / 5));
}

}  // namespace
}  // namespace blorvik
