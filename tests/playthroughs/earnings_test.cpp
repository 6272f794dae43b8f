// What the player has earned stays earned: through a kill at any moment, a quit, or a scene left halfway.

#include <array>
#include <memory>

#include "content/models/creatures/creature_kinds.h"
#include "engine/scene/scenes.h"
#include "services/ads/remove_ads.h"
#include "steal/base/player_base.h"
#include "steal/creatures/creature.h"
#include "steal/economy.h"
#include "steal/entitlements.h"
#include "steal/player/player_hub.h"
#include "steal/world_mode.h"
#include "support/disk_moments.h"
#include "support/saved_slots.h"
#include "support/steal_play.h"

namespace blorvik {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr int kYardSlots = 20;

float money() {
    return GameEconomy::Instance->GetMoney();
}

class Earnings : public testing::Test {
protected:
    /// Without the rivals and the ad break, which would interrupt a walk.
    void start() {
        kRemoveAds.set(1);
        play.start();
        game.node("Rivals").setActive(false);
    }

    /// Starts the game again from each moment that `disk` has seen, as a kill at that moment would have left it.
    void fromEachMoment(const DiskMoments& disk, const std::function<void(std::size_t moment)>& check) {
        ASSERT_GE(disk.moments().size(), 2U) << "nothing was written";
        for (std::size_t moment = 0; moment < disk.moments().size() && !HasFailure(); ++moment) {
            SCOPED_TRACE(fmt::format("killed after write {} of {}", moment, disk.moments().size() - 1));
            game.kill();
            disk.restore(disk.moments()[moment]);
            game.launch();
            start();
            game.run(0.2F);
            check(moment);
        }
    }

    [[nodiscard]] bool walkToOffer(std::string_view name, std::string_view button = "RewardAd") {
        const Vec3 spot = game.node(name).position();
        return play.walkUntil([&] { return spot; },
                              [&] { return glm::distance(play.player().position(), spot) < 1.3F; }) &&
               game.canTap(button);
    }

    /// Watches the ad of an offer on the street, and keeps every state of the disk from the tap until `seconds`
    /// later; none if the offer could not be reached.
    std::unique_ptr<DiskMoments> watchAdOf(std::string_view offer, float seconds) {
        if (!walkToOffer(offer)) return nullptr;
        game.tap("RewardAd");
        auto disk = std::make_unique<DiskMoments>(game.dataFolder());
        game.watchAd();
        game.run(seconds);
        disk->stop();
        return disk;
    }

    /// What stands in a slot of the player's base, creature or car.
    static BlorvikCharacter* occupant(int slot) {
        const BasedHandler& base = *playerBase();
        return (base.holdsCars() ? base.CarSlots : base.BlorvikCharSlot).at(slot)->getInChildren<BlorvikCharacter>();
    }

    /// Every creature at home, so that one shown twice would be listed twice.
    static std::vector<std::string> owned() {
        std::vector<std::string> names;
        for (Node* slot : playerBase()->BlorvikCharSlot) {
            for (const BlorvikCharacter* creature : slot->getAllInChildren<BlorvikCharacter>()) {
                if (creature->isOwned && creature->isAtPlayerBase) names.push_back(creature->characterName);
            }
        }
        return names;
    }

    Harness game;
    StealPlay play{game};
};

class KilledSale : public Earnings, public testing::WithParamInterface<WorldMode> {};

TEST_P(KilledSale, LeavesTheCreatureOrItsPriceNeverBothNorNeither) {
    const bool cars = GetParam() == WorldMode::Cars;
    kSelectedMode.set(static_cast<int>(GetParam()));
    cars ? stockBaseWithCars(2) : stockBase(2);
    start();
    const std::string kind = occupant(0)->characterName;
    const auto price = static_cast<float>(occupant(0)->sellValue);
    ASSERT_TRUE(play.walkTo(occupant(0)->node()));
    settings().flush();  // What the visit collected, as the flusher would have written it by now.
    const float before = money();

    DiskMoments disk(game.dataFolder());
    game.tap("Sell");
    disk.stop();
    ASSERT_FALSE(occupant(0));

    fromEachMoment(disk, [&](std::size_t moment) {
        const BlorvikCharacter* back = occupant(0);
        EXPECT_EQ(money(), back ? before : before + price);
        if (back) {
            EXPECT_EQ(back->characterName, kind);
        }
        if (moment == 0) {
            EXPECT_TRUE(back) << "not sold before anything is written";
        } else if (moment + 1 == disk.moments().size()) {
            EXPECT_FALSE(back) << "sold once everything is";
        }
        ASSERT_TRUE(occupant(1)) << "the other one stays";
    });
    EXPECT_THAT(game.problems(), IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(CreaturesAndCars, KilledSale, testing::Values(WorldMode::Day, WorldMode::Cars),
                         [](const auto& mode) { return mode.param == WorldMode::Cars ? "Cars" : "Creatures"; });

TEST_F(Earnings, AWonDisplayIsAtHomeOrStillOnOfferAfterAKillAtAnyMoment) {
    start();
    const std::unique_ptr<DiskMoments> disk = watchAdOf("RexoloDisplay", 0.5F);
    ASSERT_TRUE(disk) << "the offer is out of reach";
    ASSERT_THAT(owned(), ElementsAre("Rexolo"));

    fromEachMoment(*disk, [&](std::size_t /*moment*/) {
        if (game.visible("RexoloDisplay")) {
            EXPECT_THAT(owned(), IsEmpty());
        } else {
            EXPECT_THAT(owned(), ElementsAre("Rexolo"));
        }
    });
    EXPECT_FALSE(game.visible("RexoloDisplay")) << "won, once every write is done";
}

/// The reveal of a lucky box lasts 1.8 s, and the player may go in the middle of it.
enum class WayOut { MainMenu, Quit, Kill };

class LeftReveal : public Earnings, public testing::WithParamInterface<WayOut> {};

TEST_P(LeftReveal, StillBringsThePrizeHomeOnce) {
    stockBase(1);
    start();
    const std::vector<std::string> before = owned();
    std::vector<std::string> inTheBox;
    for (const BlorvikCharacter* each :
         game.node("LuckyBox 1").getAllInChildren<BlorvikCharacter>(Search::IncludeInactive)) {
        inTheBox.push_back(each->characterName);
    }
    ASSERT_TRUE(walkToOffer("LuckyBox 1"));
    game.tap("RewardAd");
    game.watchAd();
    game.run(0.8F);
    ASSERT_EQ(owned(), before) << "the reveal is not over";

    switch (GetParam()) {
        case WayOut::MainMenu:
            game.tap("Settings");
            ASSERT_TRUE(game.runUntil([&] { return game.canTap("MainMenu"); }, 1));
            game.tap("MainMenu");
            ASSERT_TRUE(game.runUntil([] { return currentSceneName() != "Steal"; }));
            loadScene("Steal");
            ASSERT_TRUE(game.reaches("Steal"));
            game.node("Rivals").setActive(false);
            break;
        case WayOut::Quit:
            game.restart();
            start();
            break;
        case WayOut::Kill:
            game.kill();
            game.launch();
            start();
            break;
    }
    game.run(0.5F);
    const std::vector<std::string> now = owned();
    ASSERT_EQ(now.size(), before.size() + 1);
    EXPECT_THAT(inTheBox, testing::Contains(now.back()));
    EXPECT_FALSE(game.visible("LuckyBox 1/Present")) << "the box that gave it stays open in this scene";

    game.restart();
    start();
    EXPECT_EQ(owned(), now);
    EXPECT_TRUE(game.visible("LuckyBox 1/Present")) << "and later ones are shut again";
    EXPECT_THAT(savedSlots(), testing::SizeIs(now.size()));
    EXPECT_THAT(game.problems(), IsEmpty());
}

std::string nameOf(const testing::TestParamInfo<WayOut>& way) {
    constexpr std::array kNames{"MainMenu", "Quit", "Kill"};
    return kNames.at(static_cast<std::size_t>(way.param));
}

INSTANTIATE_TEST_SUITE_P(Ways, LeftReveal, testing::Values(WayOut::MainMenu, WayOut::Quit, WayOut::Kill), nameOf);

TEST_F(Earnings, ALuckyBoxThatHasPaidGivesItsPrizeOnceAfterAKillAtAnyMoment) {
    start();
    const std::unique_ptr<DiskMoments> disk = watchAdOf("LuckyBox 0", 2.5F);
    ASSERT_TRUE(disk) << "the offer is out of reach";
    ASSERT_EQ(owned().size(), 1U);

    // Once a moment has the prize at home, every later one has it too, and none has it twice.
    std::size_t got = 0;
    fromEachMoment(*disk, [&](std::size_t /*moment*/) {
        EXPECT_GE(owned().size(), got);
        got = owned().size();
        game.run(2.5F);
        EXPECT_EQ(owned().size(), got) << "nothing more comes of it";
        EXPECT_LE(got, 1U);
    });
    EXPECT_EQ(got, 1U);
}

struct Unlock {
    const char* name;
    std::vector<std::string_view> taps;  ///< The last asks for an ad.
};

class UpperStoreyUnlock : public Earnings, public testing::WithParamInterface<Unlock> {};

TEST_P(UpperStoreyUnlock, BringsBackTheCreaturesThatItHeld) {
    // The upper storey was used in a mode that opens it, and is shut in this one.
    constexpr int kStocked = kYardSlots + 2;
    stockBase(kStocked);
    start();
    ASSERT_FALSE(play.inSlot(kYardSlots));
    ASSERT_TRUE(walkToOffer("RexoloDisplay"));
    for (const std::string_view button : GetParam().taps) {
        ASSERT_TRUE(game.runUntil([&] { return game.canTap(button); }, 2)) << button;
        game.tap(button);
    }
    game.watchAd();
    game.run(0.2F);

    const auto kinds = commonCreatures();
    for (int slot = kYardSlots; slot < kStocked; ++slot) {
        ASSERT_TRUE(play.inSlot(slot)) << slot;
        EXPECT_EQ(play.inSlot(slot)->characterName, kinds[slot % kinds.size()].name) << slot;
    }
    for (const char* close : {"NoThanks", "ShopPanel/Close"}) {
        if (game.canTap(close)) game.tap(close);
    }
    ASSERT_TRUE(walkToOffer("RexoloDisplay"));
    game.tap("RewardAd");
    game.watchAd();
    game.run(0.2F);
    ASSERT_TRUE(play.inSlot(kStocked));
    EXPECT_EQ(play.inSlot(kStocked)->characterName, "Rexolo") << "the next one takes the next free slot";

    const std::vector<std::string> held = owned();
    game.restart();
    start();
    EXPECT_EQ(owned(), held);
    EXPECT_THAT(game.problems(), IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(HudAndShop, UpperStoreyUnlock,
                         testing::Values(Unlock{"Hud", {"RewardAd", "UnlockUpperStorey"}},
                                         Unlock{"Shop", {"Shop", "UNLOCKS", "MORE FLOORS/Get"}}),
                         [](const auto& unlock) { return std::string(unlock.param.name); });

}  // namespace
}  // namespace blorvik
