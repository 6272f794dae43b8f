/*
 * Spins the prize wheel in simulated time and compares what it pays with what the player can see.
 * The tests open the wheel from the menu with an empty wallet, so the balance afterwards is what
 * the spins have paid. A spin runs until its started flag drops, by which time the prize is in the
 * wallet; the popup follows, and then the window closes itself. Around this path the tests cover
 * the free spin and the ads, closing in the middle of a spin, the needle, how often the menu
 * offers the wheel, and the layout.
 */
#include <set>

#include "engine/ui/text.h"
#include "engine/ui/ui.h"
#include "frontend/menu_fixture.h"
#include "frontend/rewards/spin_wheel.h"

namespace blorvik {
namespace {

using Korvanne::SpinWheelController;

class Wheel : public MenuFixture {
protected:
    // The length of a frame in most runs here. An end can be noticed a frame late, so time limits
    // allow for it.
    static constexpr float kStep = 0.1F;

    void openWheel() {
        openMenu();
        wallet().SetMoney(0);
        press({"Spin"});
    }

    SpinWheelController& wheel() { return game.the<SpinWheelController>(); }

    // False if the wheel still turns after 10 seconds, which is more than the longest spin takes.
    [[nodiscard]] bool stops() {
        return game.runUntil([&] { return !wheel()._started(); }, 10, kStep);
    }

    // Waits longer than stops(), because the popup has its time between the end of the spin and
    // the closing.
    [[nodiscard]] bool closes() {
        return game.runUntil([&] { return !wheel().isLive(); }, 14, kStep);
    }

    /// As the player sees it: the label on the screen that is straight below the needle.
    Text* labelAtNeedle() {
        // The tip gives the column and the hub the height: a label counts if its centre is below
        // the hub and less than 2 pixels to the side of the tip. If the needle points between two
        // labels the result is null.
        const float needle = game.pixelOf("NeedleTip").x;
        const float axle = game.pixelOf("Hub").y;
        for (const auto& label : wheel().rewardItemComponents) {
            const Vec2 at = game.pixelOf(label->CountText->node());
            if (at.y < axle && std::abs(at.x - needle) < 2) return label->CountText;
        }
        return nullptr;
    }
};

TEST_F(Wheel, EverySegmentPaysWhatTheLabelUnderTheNeedleSays) {
    openWheel();
    std::set<Text*> seen;
    // Ends early once each segment has come up. If all ten were equally likely, 100 spins would
    // miss one of them in about 3 runs out of 10000.
    for (int spin = 0; spin < 100 && seen.size() < wheel().rewards.size(); ++spin) {
        wallet().SetMoney(0);
        // The last round ended with the window closed, so it has to be woken before it can spin.
        wheel().node().setActive(true);
        wheel().spoinit();
        const double began = gameTime();
        ASSERT_TRUE(stops());
        // A spin takes 5 to 9 seconds, give or take two frames.
        EXPECT_NEAR(gameTime() - began, 7, 2 + 2 * kStep);

        Text* label = labelAtNeedle();
        ASSERT_TRUE(label);
        seen.insert(label);
        EXPECT_EQ(wheel().ResultCount->text(), "x" + label->text());
        ASSERT_TRUE(closes());
        // The label holds formatted text, so the balance is formatted the same way before the two
        // are compared.
        EXPECT_EQ(FormatNumber(wallet().currentMoney), label->text());
    }
    EXPECT_EQ(seen.size(), 10U);
}

TEST_F(Wheel, TheFirstSpinIsFreeAndLaterOnesTakeAnAdThatPays) {
    openWheel();
    EXPECT_TRUE(game.showsMediumRectangle());
    EXPECT_FALSE(game.visible("ForAd"));
    press({"SpinNow"});
    // A second turn during a spin is ignored: it opens no ad, and the spin sound below is heard
    // just once.
    wheel().TurnWheel();
    EXPECT_FALSE(game.adOpens());
    ASSERT_TRUE(closes());
    EXPECT_EQ(game.played("ui/spin"), 1);
    EXPECT_FALSE(game.showsMediumRectangle());

    press({"Spin"});
    EXPECT_TRUE(game.visible("ForAd"));
    // Neither a press without a connection nor an ad left early may start the wheel, so the count
    // of spin sounds stays at 1.
    game.setOnline(false);
    press({"SpinNow"});
    game.run(1.5F, kStep);
    game.setOnline(true);
    press({"SpinNow"});
    game.leaveAd();
    game.run(1, kStep);
    EXPECT_EQ(game.played("ui/spin"), 1);

    watchAdFor("SpinNow");
    game.run(1, kStep);
    EXPECT_EQ(game.played("ui/spin"), 2);
    wheel().TurnWheel();
    EXPECT_FALSE(game.adOpens());
}

TEST_F(Wheel, ASpinForAnInterstitialDoesNotWaitForTheAd) {
    openWheel();
    game.waitForAds();
    wheel().forRewardAd();
    EXPECT_TRUE(wheel()._started());
    ASSERT_TRUE(game.adOpens());
    // The wheel was already turning when the ad opened, and it must still finish and pay after the
    // ad.
    game.closeAd();
    ASSERT_TRUE(stops());
    EXPECT_GT(wallet().currentMoney, 0);
}

TEST_F(Wheel, ClosingItNeitherLosesASpinNorPaysOneTwice) {
    openWheel();
    press({"SpinNow", "Close"});
    // Longer than any spin, so a wheel that went on turning behind the closed window would have
    // paid by now.
    game.run(10, kStep);
    EXPECT_EQ(wallet().currentMoney, 0);

    press({"Spin"});
    // The spin that was cut short goes on when the window opens again, and no new one can be
    // started over it.
    EXPECT_FALSE(game.canTap("SpinNow"));
    ASSERT_TRUE(stops());
    const float prize = wallet().currentMoney;
    EXPECT_GT(prize, 0);

    // Closes the window while the popup is still due. Opening it again must neither show the popup
    // nor pay the prize a second time.
    press({"Close", "Spin"});
    EXPECT_FALSE(game.visible("PrizePopup"));
    game.run(5, kStep);
    EXPECT_EQ(wallet().currentMoney, prize);
    press({"SpinNow"});
    EXPECT_TRUE(game.adOpens()) << "the free spin has paid, and the guard is down";
}

TEST_F(Wheel, ASpinEndsWhereverItBegan) {
    openWheel();
    // For a few of these, start + (end - start) rounds to just short of the end.
    for (float start = 200; start < 360; start += 1.37F) {
        wheel().node().setActive(true);
        // Starts run from 200 to just under 360 degrees in steps of 1.37, which makes 117
        // different roundings of the end angle.
        wheel().Wheel->setLocalRotation(euler(0, 0, start));
        wheel().spoinit();
        // Frames of a whole second keep so many spins quick.
        ASSERT_TRUE(game.runUntil([&] { return !wheel()._started(); }, 11, 1)) << start;
        wheel().Close();
    }
}

TEST_F(Wheel, ThePegsKickTheNeedleAndItComesToRest) {
    openWheel();
    const Node& needle = game.node("Needle");
    press({"SpinNow"});
    // The angle has to be signed first: a needle at 350 degrees is 10 degrees to the other side,
    // not a kick of more than 20.
    EXPECT_TRUE(game.runUntil([&] { return deltaAngle(0, eulerAnglesOf(needle.localRotation()).z) > 20; }, 2));
    EXPECT_GT(game.played("ui/tick"), 0);
    ASSERT_TRUE(stops());
    game.run(2, kStep);
    EXPECT_LT(angleBetween(needle.localRotation(), kNoRotation), 0.1F);
}

TEST_F(Wheel, WithoutAPopupItPaysNothingButStillCloses) {
    openWheel();
    wheel().ResultPanel = nullptr;
    press({"SpinNow"});
    ASSERT_TRUE(closes());
    EXPECT_EQ(wallet().currentMoney, 0);
    // The spin counts as taken although it paid nothing.
    EXPECT_EQ(stored("Spin_Wheel"), 1);
}

TEST_F(Wheel, TheMenuOpensItOnItsSecondShowingAndOnEveryFifth) {
    openMenu();
    // Set to zero once the menu is up, so that only the showings in the loop are counted.
    settings().set("SpinWheelOpenCount", 0);
    std::vector<int> openings;
    for (int showing = 1; showing <= 11; ++showing) {
        press({"Like", "Later"});
        if (!game.visible("SpinWheel")) continue;
        openings.push_back(showing);
        EXPECT_TRUE(game.showsMediumRectangle());
        press({"Close"});
    }
    EXPECT_THAT(openings, testing::ElementsAre(2, 5, 10));
}

/// The board with its ribbon, at every shape, lies clear of the rim, so that no prize is hidden under it.
TEST_F(Wheel, TheBoardLeavesTheWholeRimInView) {
    openWheel();
    for (const auto& [width, height] : {std::pair{720, 1280}, {1280, 720}, {1024, 768}, {2560, 1080}}) {
        SCOPED_TRACE(fmt::format("at {}x{}", width, height));
        game.resize(width, height);
        game.run(0.5F, kStep);
        std::optional<Area> rim;
        std::vector<Area> board;
        for (const Ui::Placed& placed : ui().arrange()) {
            const std::string path = placed.node->path();
            // Each frame has coordinates of its own, so the areas can be compared only on the
            // screen.
            const Area area = placed.frame.toScreen(placed.frame.area);
            if (path.ends_with("SpinWheel/Stand/Rim")) rim = area;
            if (path.ends_with("SpinWheel/Window") || path.ends_with("SpinWheel/Window/Ribbon")) board.push_back(area);
        }
        ASSERT_TRUE(rim);
        // If a path no longer matched, the loop below would have less to check and could still
        // pass.
        ASSERT_EQ(board.size(), 2U);
        const Vec2 middle = (rim->min + rim->max) / 2.0F;
        const float radius = rim->size().x / 2;
        for (const Area& part : board) {
            // Clamping the centre to a rectangle gives the point of it nearest to the centre. For
            // a centre at (5, 5) and a part from (8, 0) to (12, 10) that is (8, 5), 3 away, so a
            // rim with a radius of up to 3 is clear of it.
            const Vec2 nearest = glm::clamp(middle, part.min, part.max);
            EXPECT_GE(glm::distance(nearest, middle), radius) << part.min.x << ", " << part.min.y;
        }
    }
}

}  // namespace
}  // namespace blorvik
