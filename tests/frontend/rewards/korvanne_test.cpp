/*
 * Plays the rewards scene by tapping named controls and checks what then shows, sounds and is
 * stored. Each test gets a freshly started scene with its ads ready and opens the windows from the
 * menu through their own buttons. Claims go through a shared wait, because the prize popup stays
 * up for a while, and quest rows are looked up by key. The tests of the list and the sounds call
 * the objects directly, since neither the reuse of a row nor the choice of a source shows on the
 * screen.
 */
#include "engine/ui/controls.h"
#include "engine/ui/layout.h"
#include "frontend/menu_fixture.h"
#include "frontend/rewards/quests.h"
#include "frontend/rewards/sign_up_rewards.h"
#include "frontend/rewards/sound_controller.h"

namespace blorvik::Korvanne {
namespace {

using namespace std::chrono;

class RewardsScene : public MenuFixture {
protected:
    RewardsScene() {
        game.start("Rewards");
        game.waitForAds();
    }

    // The popup must still stand after 3 seconds and be gone by 3.4, so call this straight after
    // the claim.
    void waitForPopup() {
        game.run(3, 0.1F);
        EXPECT_TRUE(game.visible("PrizePopup"));
        game.run(0.4F, 0.1F);
        EXPECT_FALSE(game.visible("PrizePopup"));
    }

    // Finds the row by its key, not by its place. The key has to be in the list, since GetItem
    // gives null for an unknown one.
    QuestItem& row(int key) { return game.the<DataList>().GetItem(key)->node().require<QuestItem>(); }
};

TEST_F(RewardsScene, EachWindowLeadsBackToTheMenu) {
    for (const auto* door : {"Gifts", "Quests", "Spin"}) {
        press({door});
        EXPECT_FALSE(game.visible("HostMenu")) << door;
        press({"Close"});
    }
    // Goal 3 opens the gifts over the quests, so it takes two closes to get back. The wheel gets
    // none: it must close by itself after its spin.
    press({"Quests", "Goal 3", "GiftWindow/Close", "Close", "Spin", "SpinNow"});
    EXPECT_TRUE(game.runUntil([&] { return game.visible("HostMenu"); }, 14, 0.1F));
    EXPECT_THAT(game.problems(), testing::IsEmpty());
}

TEST_F(RewardsScene, DaysAreCountedWholeFromTheSignUp) {
    // It is 18:00 on 1 March of a leap year. 18:00:00 on 29 February is 24 hours ago and counts as
    // 1 day, one second later as 0. From 31 December it is 31 + 29 + 1 = 61 days. Dates that lie
    // ahead, do not exist or cannot be read count as 0.
    game.setLocalTime(local_days{2032y / 3 / 1} + 18h);
    const struct {
        const char* signUp;
        int days;
    } cases[]{{"2032-02-29 18:00:01", 0}, {"2032-02-29 18:00:00", 1}, {"2031-12-31 09:30:00", 61},
              {"2032-03-02 06:00:00", 0}, {"2031-02-30 00:00:00", 0}, {"last Tuesday", 0}};
    for (const auto& test : cases) {
        settings().set("sign_up_time", test.signUp);
        EXPECT_EQ(game.the<DailyRewardsWindow>().GetDaysSinceSignUp(), test.days) << test.signUp;
        // Counting the days leaves the stored text alone, even when it is no date.
        EXPECT_EQ(settings().getString("sign_up_time"), test.signUp);
    }
}

TEST_F(RewardsScene, GiftsAreClaimedLatestFirstAndTheResetForgetsOnlyThem) {
    press({"Gifts"});
    EXPECT_FALSE(game.canTap("Claim"));
    game.setLocalTime(localNow() + 24h);
    press({"NextDay"});
    EXPECT_TRUE(game.visible("Day 2/Spotlight"));
    EXPECT_FALSE(game.visible("Day 1/Spotlight") || game.visible("Day 3/Ready"));

    // One button claims both waiting gifts, so the order of the prizes gives away the order of the
    // days.
    for (const auto* prize : {"x5", "x100"}) {
        press({"Claim"});
        EXPECT_EQ(game.textOf("GiftWindow/PrizePopup/Count"), prize);
        waitForPopup();
    }
    EXPECT_TRUE(game.visible("Day 1/Claimed") && game.visible("Day 2/Claimed"));
    EXPECT_FALSE(game.canTap("Claim"));
    EXPECT_EQ(game.played("ui/collection"), 2);

    press({"Reset"});
    EXPECT_FALSE(game.visible("Day 1/Claimed") || game.visible("Day 1/Ready") || game.visible("Day 1/Spotlight"));
    // The progress of a quest outlives the reset of the gifts.
    EXPECT_EQ(stored("quest_value_3"), 1);
    EXPECT_EQ(settings().getFloat("PlayerMoney"), 1000) << "gifts pay nothing, and the wallet is not theirs to clear";
}

TEST_F(RewardsScene, AQuestFillsUpIsClaimedOnceAndStaysSoUntilTheReset) {
    press({"Quests", "Goal 1"});
    game.run(1);
    // One tap towards a goal of three fills a third of the bar.
    EXPECT_NEAR(row(1).ProgressBar->slider->value(), 0.33F, 0.001F);
    EXPECT_FALSE(row(1).ClaimButton->isLive());
    game.tap(*row(1).GoButton);
    EXPECT_EQ(game.logged("DESTROY_ENEMY"), 1);

    // With these it is four taps: quest 1 stops at its goal of 3, while quest 5 counts all 4.
    press({"Goal 1", "Goal 1", "Goal 1"});
    EXPECT_EQ(stored("quest_value_1"), 3);
    EXPECT_EQ(stored("quest_value_5"), 4);
    EXPECT_FALSE(row(1).GoButton->isLive());
    game.tap(*row(1).ClaimButton);
    EXPECT_EQ(game.textOf("QuestWindow/PrizePopup/Count"), "x5");
    waitForPopup();

    // After a restart the claim can only be known from what was stored.
    game.restart("Rewards");
    press({"Quests"});
    EXPECT_TRUE(row(1).ClaimedLabel->isActive());
    EXPECT_FALSE(row(1).ClaimButton->isLive() || row(1).GoButton->isLive() || row(1).ProgressBar->isLive());
    press({"Reset"});
    EXPECT_TRUE(row(1).GoButton->isLive() && row(1).ProgressBar->isLive());
    EXPECT_EQ(stored("quest_value_5"), 0);
}

TEST_F(RewardsScene, AListReusesItsRowsAndTakesTheirHeight) {
    press({"Quests"});
    auto& list = game.the<DataList>();
    const UIBehaviour* first = list.GetItem(0);
    // The layout gets a few frames to take up a change before the height is read.
    const auto settledHeight = [&] {
        game.run(0.2F);
        return list.rectTransform->size.y;
    };
    const float full = settledHeight();

    list.Remove(0);
    list.UpdateHeight();
    // A removed row takes its own height and one gap with it. Its size can still be read here
    // because the list keeps the object for reuse.
    EXPECT_EQ(full - settledHeight(), first->rectTransform->size.y + list.node().require<Layout>().style.spacing.y);

    // No quest has the key 40, so the refresh must put this row out of sight, and it may add
    // nothing to the height.
    list.AddItem({.index = 40}, QuestWindow::instance->QuestItemPrefab);
    EXPECT_FALSE(row(40).GetQuest());
    QuestWindow::instance->Refresh();
    EXPECT_EQ(list.GetItem(0), first);
    EXPECT_FALSE(row(40).isLive() || list.GetItem(41));
    EXPECT_EQ(settledHeight(), full);
}

TEST_F(RewardsScene, SoundsTakeTurnsOnTheSources) {
    SoundController& player = *SoundController::instance;
    EXPECT_FALSE(player.PlaySoundEffect("", false, 1) || player.PlaySoundEffect("unheard", false, 1));
    EXPECT_FALSE(player.GetAudioSource("unheard"));

    AudioSource* first = player.PlaySoundEffect("collection", true, 1);
    EXPECT_EQ(player.GetAudioSource("collection"), first);
    // The first call took one source, so size - 1 more use up the others, and the call after them
    // comes round to the first again. With 4 slots that would be the fifth call.
    for (std::size_t i = 1; i < player.audioSourceSlots.size(); ++i) {
        EXPECT_NE(player.PlaySoundEffect("collection", true, 1), first);
    }
    EXPECT_EQ(player.PlaySoundEffect("collection", true, 1), first);
    player.StopAllSounds();
    for (const AudioSource* source : player.audioSourceSlots) EXPECT_FALSE(source->isPlaying());
}

}  // namespace
}  // namespace blorvik::Korvanne
