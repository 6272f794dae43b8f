/*
 * Plays the offers of the stealing game as a player would: walk up to a pad, box or display, tap
 * its button, watch or leave the ad, then look at what the base holds. The fixture supplies the
 * steps, with walkToOffer() beneath takeOffer() and owned() to read the result, and the tests
 * string them together. What must last is checked by restarting and looking again. Settings and
 * stock are put in place before start(), so that the scene comes up with them.
 */
#include "content/steal/layout.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/image.h"
#include "engine/ui/ui.h"
#include "services/ads/remove_ads.h"
#include "steal/base/golden_base.h"
#include "steal/base/player_base.h"
#include "steal/creatures/creature.h"
#include "steal/economy.h"
#include "steal/entitlements.h"
#include "steal/grants.h"
#include "steal/hud/hud.h"
#include "steal/player/player_hub.h"
#include "steal/player/third_person_controller.h"
#include "steal/world/wave_hazard.h"
#include "steal/world_mode.h"
#include "support/steal_play.h"

namespace blorvik {
namespace {

using testing::ElementsAreArray;
using testing::IsEmpty;

// The yard takes slots 0 to 19. Slot 20 is the first that the upper storey adds, and 30 fill the
// whole base.
constexpr int kYardSlots = 20;
constexpr int kAllSlots = 30;

class Offers : public testing::Test {
protected:
    /// Without the rivals and the ad break, which would interrupt a long walk.
    void start() {
        // This stops the ad break only: the ads behind the offers' buttons still open, which
        // takeOffer() relies on.
        kRemoveAds.set(1);
        play.start();
        // The node belongs to the scene, so this has to follow play.start() and be done again
        // after a restart.
        game.node("Rivals").setActive(false);
    }

    void restart() {
        game.restart();
        start();
    }

    // The spot is read once, so this suits offers that stay put. Arriving is not enough: the
    // button must also be ready to tap from there.
    [[nodiscard]] bool walkToOffer(std::string_view name, std::string_view button = "RewardAd") {
        const Vec3 spot = game.node(name).position();
        return play.walkUntil([&] { return spot; },
                              [&] { return glm::distance(play.player().position(), spot) < 1.3F; }) &&
               game.canTap(button);
    }

    // A failed ASSERT leaves only this helper, not the test that called it. The step after the ad
    // gives the button a frame in which to go.
    void takeOffer(std::string_view name, std::string_view button = "RewardAd") {
        ASSERT_TRUE(walkToOffer(name, button)) << name;
        game.tap(button);
        game.watchAd();
        game.step();
        EXPECT_FALSE(game.visible(button)) << name;
    }

    // The node must have a creature beneath it, as the result is dereferenced at once.
    BlorvikCharacter& creatureAt(std::string_view name) { return *game.node(name).getInChildren<BlorvikCharacter>(); }

    /// Every creature in the base's slots, so that one shown twice would be listed twice.
    std::vector<std::string> owned() const {
        std::vector<std::string> names;
        for (Node* slot : playerBase()->BlorvikCharSlot) {
            for (const BlorvikCharacter* creature : slot->getAllInChildren<BlorvikCharacter>()) {
                // A creature counts only with both flags set, not merely for being under a slot.
                // Names come in slot order, which the exact comparisons below depend on.
                if (creature->isOwned && creature->isAtPlayerBase) names.push_back(creature->characterName);
            }
        }
        return names;
    }

    bool baseIsGolden() const {
        // A part that is not live passes, and so does one without renderers, as all_of is true for
        // an empty range.
        return std::ranges::all_of(playerBase()->BasesParts, [](const MakeItGolden* part) {
            if (!part->isLive()) return true;
            const auto renderers = part->node().getAllInChildren<MeshRenderer>();
            return std::ranges::all_of(renderers, [](const MeshRenderer* each) { return each->material.metal == 1; });
        });
    }

    Harness game;
    StealPlay play{game};
};

struct PrizeRound {
    WorldMode mode;
    const char* display;
    const char* otherModesDisplay;
};

class Prizes : public Offers, public testing::WithParamInterface<PrizeRound> {};

// The expected list grows in the order in which the offers are taken: the stocked creature, the
// box's prize, then three more, which makes five names for slots 0 to 4.
TEST_P(Prizes, EachComesHomeOnceAndIsThereAfterARestart) {
    const auto [mode, display, otherModesDisplay] = GetParam();
    kSelectedMode.set(static_cast<int>(mode));
    // Cars are stocked apart from the other modes' creatures, so the stock has to match the mode
    // that was just set.
    mode == WorldMode::Cars ? stockBaseWithCars(1) : stockBase(1);
    start();
    EXPECT_FALSE(game.visible(otherModesDisplay));
    std::vector<std::string> expected = owned();

    ASSERT_TRUE(walkToOffer("LuckyBox 1"));
    game.tap("RewardAd");
    game.leaveAd();
    EXPECT_TRUE(game.visible("LuckyBox 1/Present")) << "an ad that was left pays nothing";
    takeOffer("LuckyBox 1");
    game.run(1.5F);
    EXPECT_FALSE(play.inSlot(1)) << "six candidates flick for 1.8 s";
    // With the 1.5 s above this makes 2.5 s, which is past the 1.8 s of flicking.
    game.run(1);
    ASSERT_TRUE(play.inSlot(1));
    // Which candidate wins is known only now, so the name is read from the slot and not from the
    // box beforehand.
    expected.push_back(play.inSlot(1)->characterName);
    EXPECT_NEAR(play.inSlot(1)->node().worldScale().y, play.inSlot(0)->node().worldScale().y, 1e-3);
    EXPECT_FALSE(game.node("LuckyBox 1").getInChildren<BlorvikCharacter>());
    EXPECT_TRUE(game.visible("LuckyBox 0/Present"));

    for (const char* offer : {"GrantCreature", "RewardCreature 1", display}) {
        // Read before the offer is taken, because the creature then leaves its display for the
        // base.
        expected.push_back(creatureAt(offer).characterName);
        ASSERT_TRUE(walkToOffer(offer));
        EXPECT_FALSE(game.visible("Steal")) << offer;
        takeOffer(offer);
        // The wait also ends if a creature arrives twice; the comparison of names after the loop
        // then catches it.
        ASSERT_TRUE(game.runUntil([&] { return owned().size() >= expected.size(); }, 12)) << offer;
        EXPECT_FALSE(game.visible(std::string(offer) + "/OnOffer"));
    }
    EXPECT_THAT(owned(), ElementsAreArray(expected));

    // At home they are creatures like any other.
    for (int slot = 1; slot < std::ssize(expected); ++slot) {
        ASSERT_TRUE(play.walkTo(play.inSlot(slot)->node()));
        EXPECT_TRUE(game.canTap("Sell")) << slot;
        EXPECT_FALSE(game.visible("RewardAd")) << slot;
    }

    restart();
    EXPECT_THAT(owned(), ElementsAreArray(expected));
    EXPECT_FALSE(game.visible(display));
    // In the first round the key is "BlorvikCharRexoloDisplay".
    EXPECT_EQ(settings().getInt(std::string("BlorvikChar") + display), 1);
    EXPECT_EQ(settings().getInt("LuckyBox"), 1);
    EXPECT_THAT(game.problems(), IsEmpty());
}

// The display's name doubles as the test's name, for which GoogleTest accepts only letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(CreaturesAndCars, Prizes,
                         testing::Values(PrizeRound{WorldMode::Day, "RexoloDisplay", "VroomletDisplay"},
                                         PrizeRound{WorldMode::Cars, "VroomletDisplay", "RexoloDisplay"}),
                         [](const auto& round) { return round.param.display; });

TEST_F(Offers, TheForecourtsOffersLastOrEndWithTheSceneAsPromised) {
    start();
    EXPECT_FALSE(baseIsGolden());
    takeOffer("GoldenBasePad");
    EXPECT_TRUE(baseIsGolden());

    ASSERT_TRUE(play.walkUntil([] { return layout::kSpeedShop.at; }, [&] { return game.visible("SpeedShopWindow"); }));
    EXPECT_EQ(game.textOf("ZIPPY/Buy"), "1.4K");
    // Greying is read from the placed frame, so the window is laid out afresh first.
    ui().arrange();
    EXPECT_TRUE(ui().find(game.node("ZIPPY/Buy"))->frame.greyed) << "more than the player has";
    EXPECT_FALSE(ui().find(game.node("QUICK/Buy"))->frame.greyed);
    // A greyed button still takes the tap, but answers with a notice and leaves the 1000
    // untouched.
    game.tap("ZIPPY/Buy");
    game.run(0.4F);
    game.tap("NotEnoughMoney/Ok");
    EXPECT_EQ(GameEconomy::Instance->GetMoney(), 1000);
    game.tap("QUICK/Buy");
    game.run(0.5F);
    // The upgrade costs 750, and 1000 - 750 = 250.
    EXPECT_EQ(GameEconomy::Instance->GetMoney(), 250);
    EXPECT_EQ(game.the<ThirdPersonController>().MoveSpeed, 6);
    EXPECT_FALSE(game.visible("SpeedShopWindow")) << "it opens once a visit";

    ASSERT_TRUE(play.walkUntil([] { return layout::kSpinnerPad.at; }, [&] { return game.visible("SpinWheel"); }));
    game.tap("SpinNow");
    ASSERT_TRUE(game.runUntil([&] { return !game.visible("SpinWheel"); }, 20));
    // Kept to compare after the restart, since the test does not fix what the wheel pays.
    const float money = GameEconomy::Instance->GetMoney();
    EXPECT_GT(money, 250);

    ASSERT_TRUE(walkToOffer("GalaxyPad", "PadUnlock"));
    game.tap("PadUnlock");
    game.leaveAd();
    EXPECT_FALSE(game.visible("PadUnlock")) << "until the next visit";
    // Steps off to four units in front of the pad, so that takeOffer() arrives on a new visit.
    ASSERT_TRUE(play.walkTo(layout::kGalaxyPad.toWorld(kForward * 4.0F)));
    takeOffer("GalaxyPad", "PadUnlock");
    EXPECT_TRUE(game.visible("GalaxyLight"));
    EXPECT_FALSE(game.visible("Daylight"));

    takeOffer("HoveringRide");
    ASSERT_TRUE(play.walkTo({0, 0.45F, 20}));
    game.tap("BackToHome");  // To a pose that was noted on foot.
    game.watchAd();
    game.run(1);
    // Height is left out here, because the rider floats; it is checked on its own below.
    EXPECT_LT(glm::distance(flat(play.player().position()), layout::kPlayerStart.at), 0.2F);
    EXPECT_FALSE(game.visible("Jump"));
    EXPECT_TRUE(game.node("Hoverboard").isInside(play.player()));
    EXPECT_NEAR(play.player().position().y, 0.45F, 0.1F);
    EXPECT_TRUE(game.the<ThirdPersonController>().Grounded) << "or it would fall ever faster";

    // The golden base, the speed, the money and the galaxy outlast the scene. The ride does not,
    // as the return of the Jump button shows.
    restart();
    EXPECT_TRUE(baseIsGolden());
    EXPECT_FALSE(game.visible("GoldenBasePad/OnOffer"));
    EXPECT_EQ(game.the<ThirdPersonController>().MoveSpeed, 6);
    EXPECT_EQ(GameEconomy::Instance->GetMoney(), money);
    EXPECT_EQ(selectedMode(), WorldMode::Galaxy);
    EXPECT_FALSE(game.visible("GalaxyPad"));
    EXPECT_TRUE(game.visible("Jump"));
    EXPECT_THAT(game.problems(), IsEmpty());
}

TEST_F(Offers, TheGoldenPadTakesBackOnlyItsOwnButtonWhenTheShopGivesTheSame) {
    for (const auto& [pad, buttonStays] : {std::pair{"GoldenBasePad", false}, std::pair{"LuckyBox 0", true}}) {
        // Without this the grant from the first round would still be saved in the second.
        kGoldenBased.set(0);
        restart();
        ASSERT_TRUE(walkToOffer(pad));
        // Gives the gold without a tap on the pad. Both pads use a button of the same name, so it
        // may go only where the pad itself offered the gold.
        ApplyGrant(GrantKind::GoldenBase);
        game.run(0.1F);
        EXPECT_EQ(game.visible("RewardAd"), buttonStays) << pad;
    }
}

TEST_F(Offers, TheGateOpensOnlyForAWholeWaitAndAWholeAd) {
    const Vec3 mat = layout::kRewardGarden.gate.toWorld(kForward);
    const Vec3 street = layout::kRewardGarden.gate.toWorld(kForward * 4.0F);
    const auto waiting = [] { return hud().adloading->fill() > 0; };
    start();

    // Stops as soon as the ring begins to fill, so that leaving for the street cuts the wait
    // short.
    ASSERT_TRUE(play.walkUntil([&] { return mat; }, waiting));
    ASSERT_TRUE(play.walkTo(street));
    // A wait on the mat must open the ad within two seconds, as checked below, so one that ran on
    // after the player left would show here.
    game.run(2);
    EXPECT_FALSE(waiting());
    EXPECT_FALSE(game.adOpens());

    ASSERT_TRUE(play.walkTo(mat));
    ASSERT_TRUE(game.runUntil([&] { return game.adOpens(); }, 2));
    game.leaveAd();
    BlorvikCharacter& prize = creatureAt("VipPrize 0");
    EXPECT_FALSE(play.walkTo(prize.node(), 1, 3)) << "the bars hold";

    ASSERT_TRUE(play.walkTo(street));
    ASSERT_TRUE(play.walkTo(mat));
    ASSERT_TRUE(game.runUntil([&] { return game.adOpens(); }, 2));
    game.watchAd();
    ASSERT_TRUE(play.steal(prize));
    EXPECT_FALSE(waiting());
    ASSERT_TRUE(play.walkHome());

    // The stolen prize is saved, but the gate's opening ends with the scene.
    restart();
    EXPECT_THAT(owned(), testing::ElementsAre("Kingorb"));
    EXPECT_TRUE(game.visible("VipGate"));
}

TEST_F(Offers, AWaveSendsThePlayerAndItsPrizeBackButCanBeDodged) {
    start();
    const auto& waves = game.the<WaterWavesHandler>();
    BlorvikCharacter& prize = creatureAt("WavePrize");
    const Vec3 pedestal = prize.node().position();
    const Vec3 shore{layout::kWaveStrip.min.x - 1, 0, pedestal.z};
    // Two passes of the slowest take as long as three and four of the others, so this moment comes every 12 s.
    const auto allHavePassed = [&] {
        // The waves run towards smaller z, so a wave two units below the pedestal's z has gone by.
        const auto hasJustPassed = [&](const Node* wave) { return wave->position().z < pedestal.z - 2; };
        return hasJustPassed(waves.waveEasy) && hasJustPassed(waves.waveMedium) && hasJustPassed(waves.waveHard);
    };

    ASSERT_TRUE(play.walkTo(shore));
    game.run(6);
    // The waves pass every 6, 4 and 3 s, which first coincide after 12 s; the limit adds one
    // second to that.
    ASSERT_TRUE(game.runUntil(allHavePassed, 13));
    ASSERT_TRUE(play.steal(prize));
    // One whole cycle, in which even the slowest wave passes the pedestal twice.
    game.run(12);
    ASSERT_EQ(play.carried(), &prize) << "the pedestal is out of the waves' reach";

    const Vec3 lane{waves.waveHard->position().x, 0, pedestal.z};
    ASSERT_TRUE(play.walkUntil([&] { return lane; }, [&] { return !play.carried(); }));
    EXPECT_EQ(prize.node().position(), pedestal);
    // The prize goes back first, while the player is still out in the strip; the player's own
    // return is given another 0.8 s.
    EXPECT_GT(play.player().position().x, shore.x);
    game.run(0.8F);
    EXPECT_LT(glm::distance(play.player().position(), layout::kPlayerStart.at), 0.2F);
}

TEST_F(Offers, AFullBaseAnswersBeforeAnyAdIsAskedFor) {
    const auto offers = {"LuckyBox 0", "GrantCreature", "RewardCreature 1", "RexoloDisplay"};
    stockBase(kYardSlots);
    start();
    for (const char* offer : offers) {
        ASSERT_TRUE(walkToOffer(offer)) << offer;
        game.tap("RewardAd");
        EXPECT_FALSE(game.adOpens()) << offer;
        game.run(0.4F);
        ASSERT_TRUE(game.canTap("UnlockUpperStorey")) << offer;
        // Both take E, and only the one that it presses says so.
        EXPECT_NE(game.visible("UnlockUpperStorey/KeyCap"), game.visible("RewardAd/KeyCap")) << offer;
        // Both pointers come from the same list, so comparing them is enough to find the last
        // offer. There the window stays open for the tap after the loop.
        if (offer != offers.end()[-1]) game.tap("NoThanks");
    }
    game.tap("UnlockUpperStorey");
    game.watchAd();
    game.waitForAds();
    EXPECT_TRUE(game.visible("UpperStorey"));
    takeOffer("RexoloDisplay");
    // The stock fills indexes 0 to 19, so the prize lands in the first slot upstairs.
    EXPECT_TRUE(play.inSlot(kYardSlots));

    // The fixture's restart() would start the scene before the base could be stocked.
    game.restart();
    stockBase(kAllSlots);
    start();
    for (const char* offer : {"LuckyBox 0", "GrantCreature", "RewardCreature 1", "GlimmothDisplay"}) {
        ASSERT_TRUE(walkToOffer(offer)) << offer;
        game.tap("RewardAd");
        EXPECT_FALSE(game.adOpens()) << offer;
        EXPECT_TRUE(game.visible("AllSlotsFull")) << offer;
        // Waits the notice out, so that the next offer's check cannot be met by the old one.
        game.run(2.1F);
        EXPECT_FALSE(game.visible("AllSlotsFull")) << offer;
    }
}

class LateForTheLastSlot : public Offers, public testing::WithParamInterface<const char*> {};

TEST_P(LateForTheLastSlot, APrizeWaitsToBeCarriedIn) {
    stockBase(kYardSlots - 1);
    start();
    // Gathered before the ad, inactive ones included, because only afterwards is it clear which of
    // them is the prize.
    const auto candidates = game.node(GetParam()).getAllInChildren<BlorvikCharacter>(Search::IncludeInactive);
    ASSERT_TRUE(walkToOffer(GetParam()));
    game.tap("RewardAd");
    // Fills the last free slot after the tap, when there was still room, and before the ad pays.
    // The child need not be a creature to take the place.
    Node& latecomer = playerBase()->BlorvikCharSlot[kYardSlots - 1]->addChild("Latecomer");
    game.watchAd();
    game.run(10);
    EXPECT_EQ(owned().size(), kYardSlots - 1U);

    latecomer.destroy();
    const auto prize = std::ranges::find_if(candidates, [](const BlorvikCharacter* each) { return each->isLive(); });
    ASSERT_NE(prize, candidates.end());
    ASSERT_TRUE(play.walkTo({0, 0, layout::kForecourtZ}));
    ASSERT_TRUE(play.steal(**prize));
    ASSERT_TRUE(play.walkTo({0, 0, layout::kForecourtZ}));
    ASSERT_TRUE(play.walkHome());
    // Compares addresses: it must be the very creature that was left waiting, not a copy.
    EXPECT_EQ(play.inSlot(kYardSlots - 1), prize->get());
}

INSTANTIATE_TEST_SUITE_P(Prizes, LateForTheLastSlot,
                         testing::Values("LuckyBox 0", "GrantCreature", "RewardCreature 1", "RexoloDisplay"));

}  // namespace
}  // namespace blorvik
