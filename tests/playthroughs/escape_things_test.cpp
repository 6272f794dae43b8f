#include <map>
#include <queue>

#include "content/house/plan.h"
#include "engine/anim/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/scenes.h"
#include "engine/ui/target_pointer.h"
#include "escape/doors/door.h"
#include "escape/doors/puzzle.h"
#include "escape/family/mother.h"
#include "escape/items/interact.h"
#include "escape/items/inventory.h"
#include "escape/quests/hints.h"
#include "escape/quests/quest_manager.h"
#include "escape/toys/locked_toys.h"
#include "escape/toys/mouse_machine.h"
#include "escape/toys/pickables.h"
#include "frontend/coins.h"
#include "services/ads/remove_ads.h"
#include "support/first_person.h"

namespace blorvik {
namespace {

/// The house with the mother out of the way.
struct EscapeThings : testing::Test {
    EscapeThings() {
        h.start("House");
        boy.getToPlay();
        h.node("On patrol").setActive(false);
    }

    void goAndUse(Node& thing) {
        boy.teleportTo(thing);
        h.tap("Use");
    }
    void goAndUse(std::string_view name) { goAndUse(h.node(name)); }

    void pickUp(std::string_view name) {
        goAndUse(name);
        boy.wait(0.4F);
    }

    void throwAt(Vec3 from, Vec3 target) {
        boy.teleport(from);
        boy.lookAt(target);
        h.tap("Throw");
    }

    Node* hinted() {
        h.tap("Hint");
        h.closeAd();
        return TargetMarker::all().empty() ? nullptr : &TargetMarker::all().back()->node();
    }

    Harness h;
    FirstPerson boy{h};
};

TEST_F(EscapeThings, ADoorSwingsAwayFromWhoeverOpensItAndOnlyTheMotherPassesALock) {
    Door& door = h.node("Doors/Storeroom door").require<Door>();
    const float closedYaw = door.node().yaw();
    const auto swingAfter = [&](const char* side, const char* who) {
        door.node().require(side).require<DoorSiders>().InteractWithDoor(who);
        h.step();
        door.InteractEnemyDoor(0);  // Ignored while it moves.
        boy.wait(0.6F);
        return std::lround(deltaAngle(closedYaw, door.node().yaw()));
    };

    EXPECT_EQ(swingAfter("Side A", "Player"), 0);
    EXPECT_EQ(h.textOf("Info"), "Door is Locked.");
    EXPECT_EQ(h.played("boy/find_key"), 1);
    EXPECT_EQ(swingAfter("Side B", "Enemy"), 90);
    EXPECT_EQ(swingAfter("Side A", "Enemy"), 0);

    door.UnlockDoor();
    door.locksCount = 1;
    EXPECT_EQ(swingAfter("Side A", "Player"), 0);
    door.locksCount = 0;
    EXPECT_EQ(swingAfter("Side A", "Player"), -90);
    EXPECT_EQ(swingAfter("Side B", "Player"), 0);
}

TEST_F(EscapeThings, AnItemWithoutARecordGoesToTheFirstHandWithAWarning) {
    auto& inventory = h.the<Inventory>();
    goAndUse("Book");
    h.node("Cup").require<Item>().itemID = 99;
    goAndUse("Cup");
    EXPECT_EQ(inventory.CurrentItem->parent(), inventory.handsPos[0].get());
    EXPECT_THAT(h.problems(), testing::ElementsAre(testing::HasSubstr("no record for Cup")));
}

TEST_F(EscapeThings, AMessageGoesThreeSecondsAfterTheFirstOfSeveral) {
    boy.wait(3);
    showInfo("One");
    boy.wait(2);
    showInfo("Two");
    boy.wait(0.9F);
    EXPECT_TRUE(h.visible("Info"));
    boy.wait(0.2F);
    EXPECT_FALSE(h.visible("Info"));
}

TEST_F(EscapeThings, TheHintLeadsFromEachThingToTheNextAndNeedsTheNetwork) {
    h.setOnline(false);
    EXPECT_EQ(hinted(), nullptr);
    EXPECT_EQ(h.toast(), "No Internet Connection!");
    EXPECT_EQ(h.reported("Hint"), 0);
    h.setOnline(true);

    const HintManager& hints = *HintManager::instance;
    for (Node* next : {hints.key_hint.get(), hints.sleeping_hint.get(), hints.mainkey_hint.get(),
                       &h.node("Father's drink"), &h.node("Padlock")}) {
        ASSERT_EQ(hinted(), next) << next->name();
        goAndUse(*next);
        EXPECT_FALSE(h.visible("HintArrow"));
    }
    EXPECT_EQ(hinted(), &h.node("Freedom"));
    EXPECT_EQ(h.reported("Hint"), 6);
}

TEST_F(EscapeThings, TheHintArrowShowsTheNextOpeningUntilTheThingIsInTheRoom) {
    using namespace house;
    const Vec3 pills = kPillSpots[1].at, sideboard = kMainKeySpots[1].at, drawers = kStoreroomKeySpots[0].at;
    const Vec3 stairsFoot{12.95, 0, 4}, stairsHead{12.95, kUpstairs, 10};
    const struct {
        Vec3 from, thing, shown;
    } cases[]{
        {kPlayerStart.at, pills, {7, kUpstairs, 2.2}},
        {{8, kUpstairs, 3}, pills, {kStairwell.west, kUpstairs + 1, kStairwell.north}},
        {{9, kUpstairs, 12}, pills, stairsHead},
        {{13, 1.8, 7}, pills, stairsFoot},
        {{10, 0, 2}, drawers, stairsFoot},
        {{16, 0, 10}, pills, {16, 0, 7}},  // They lie just behind this wall.
        {{5.4, 0, 4}, sideboard, {5.4, 0, 7}},
        {{5.4, 0, 9}, sideboard, sideboard},
        {{10, 0, 2}, kFreedom.centre, kMainDoor.middle.at},
    };
    for (const auto& [from, thing, shown] : cases) {
        boy.teleport(from);
        const Vec3 sign = h.node("HintArrow").require<TargetPointer>().route(thing);
        EXPECT_LT(glm::distance(sign, shown), 1.2F) << "from " << from.x << ", " << from.z;
    }
}

/// The tiles to push, in order, by a search over every arrangement; empty if there is no solution.
std::vector<int> solutionOf(const Puzzle& puzzle) {
    using Cells = std::array<char, 9>;  // Where each tile lies; the last is the gap.
    Cells start;
    for (int tile = 0; tile < 9; ++tile) start[tile] = static_cast<char>(puzzle.blocks[tile]->ID);
    Cells state{0, 1, 2, 3, 4, 5, 6, 7, 8};
    std::map<Cells, int> nextPush{{state, -1}};
    for (std::queue<Cells> open({state}); !open.empty() && !nextPush.contains(start); open.pop()) {
        for (int tile = 0; tile < 8; ++tile) {
            Cells moved = open.front();
            if (std::abs(moved[tile] % 3 - moved[8] % 3) + std::abs(moved[tile] / 3 - moved[8] / 3) != 1) continue;
            std::swap(moved[tile], moved[8]);
            if (nextPush.emplace(moved, tile).second) open.push(moved);
        }
    }
    std::vector<int> pushes;
    for (state = start; nextPush.contains(state) && nextPush[state] >= 0; std::swap(state[pushes.back()], state[8])) {
        pushes.push_back(nextPush[state]);
    }
    return pushes;
}

TEST_F(EscapeThings, ThePuzzleStartsShuffledAndPaysOnceAcrossASave) {
    Puzzle& puzzle = h.the<Puzzle>();
    const std::vector<int> pushes = solutionOf(puzzle);
    ASSERT_GT(pushes.size(), 1);
    for (const int tile : pushes) goAndUse(puzzle.blocks[tile]->node());
    EXPECT_EQ(h.played("house/puzzle_solved"), 1);
    goAndUse(puzzle.blocks[7]->node());
    EXPECT_TRUE(puzzle.CheckBlocks());

    const int coins = kCoins.get();
    goAndUse("Prize");
    EXPECT_EQ(kCoins.get(), coins + 500);

    h.tap("Pause");
    h.closeAd();
    h.tap("SaveAndExit");
    ASSERT_TRUE(h.reaches("MainMenu"));
    h.tap("Continue");
    boy.getToPlay();
    EXPECT_TRUE(h.the<Puzzle>().activated);
    EXPECT_EQ(h.node("Chest").find("Prize"), nullptr);
}

TEST_F(EscapeThings, SwitchesBellsAndPropsAnswer) {
    const Node& lamp = h.node("Building/Study/Light");
    for (const bool lit : {false, true}) {
        goAndUse("Study switch");
        EXPECT_EQ(lamp.isActive(), lit);
    }

    for (const char* furniture : {"Piano", "Tap", "Clock"}) {
        h.clearSounds();
        goAndUse(h.node("Things").require(furniture));
        EXPECT_EQ(h.played(h.node("Things").require(furniture).require<AudioSource>().clip.name()), 1) << furniture;
    }

    pickUp("Kettle");
    throwAt({10, 0, 3}, {10, 0, 6});
    boy.wait(1.5F);
    EXPECT_GE(h.played("house/clatter2"), 1);

    const Vec3 stand = flat(h.node("Flower vase").position());
    boy.teleport(stand - kRight);
    boy.stepTo(stand, 0.58F);
    boy.wait(1.5F);
    EXPECT_GE(h.played("house/clatter3"), 1);

    h.node("On patrol").setActive(true);
    goAndUse("Door bell");
    EXPECT_EQ(h.textOf("Info"), "Mom is going to check main door.");
}

TEST_F(EscapeThings, ALockedToyIsOfferedUntilAnAdUnlocksItForGood) {
    const struct {
        const char* toy;
        const char* offer;
        const Setting<int>& flag;
    } toys[]{{"Robot cleaner", "CleanerOffer", kCleanerUnlocked},
             {"Punching bag", "BagOffer", kPunchingBagUnlocked},
             {"Laser", "LaserOffer", kLaserUnlocked}};
    for (const auto& [toy, offer, flag] : toys) {
        SCOPED_TRACE(toy);
        goAndUse(toy);
        EXPECT_EQ(timeScale(), 0);
        h.tap(h.node(offer).require("Close"));
        EXPECT_EQ(timeScale(), 1);

        goAndUse(toy);
        h.setOnline(false);
        h.tap("Unlock");
        EXPECT_TRUE(h.visible(offer));
        EXPECT_EQ(flag.get(), 0);

        h.setOnline(true);
        h.tap("Unlock");
        h.closeAd();
        EXPECT_FALSE(h.visible(offer));
        EXPECT_EQ(flag.get(), 1);
    }
    EXPECT_TRUE(RobotCleaner::instance->startMoving);
    EXPECT_EQ(h.played("toys/punch_bag"), 1);

    EXPECT_FALSE(h.visible("Beam"));
    pickUp("Laser");
    EXPECT_TRUE(h.visible("Beam"));
    h.tap("Throw");
    EXPECT_FALSE(h.visible("Beam"));
}

TEST_F(EscapeThings, TheCleanerDrivesItsRouteOnceAndCanGoAgain) {
    kCleanerUnlocked.set(1);
    kRemoveAds.set(1);
    RobotCleaner& cleaner = *RobotCleaner::instance;
    for (const int tour : {1, 2}) {
        goAndUse(cleaner.node());
        cleaner.StartMovingObject();
        ASSERT_TRUE(h.runUntil([&] { return h.played("toys/cleaner_off") == tour; }, 60));
        EXPECT_LT(glm::distance(cleaner.node().position(), cleaner.waypoints.rbegin()[2]->position()), 0.5F);
        ASSERT_TRUE(h.runUntil([&] { return !cleaner.startMoving; }, 60));
        EXPECT_LT(glm::distance(cleaner.node().position(), house::kRobotCleaner.at), 0.5F);
        EXPECT_EQ(h.played("toys/cleaner"), tour);
    }
}

TEST_F(EscapeThings, ABallFliesStraightThroughTheNetAndSwingsOnlyAnUnlockedBag) {
    const Node& ball = h.node("Ball");
    const Vec3 court = house::kBall.at - kForward;
    pickUp("Ball");
    EXPECT_EQ(h.textOf("Info"), "Throw this ball into the net");
    throwAt(court, h.node("Hoop").position() + kUp * 0.3F);
    ASSERT_TRUE(h.runUntil([&] { return h.visible("Hoop/Confetti"); }, 1));
    boy.wait(6);
    EXPECT_FALSE(h.visible("Hoop/Confetti"));
    EXPECT_LT(ball.position().y, house::kUpstairs + 1);

    for (const int unlocked : {0, 1}) {
        kPunchingBagUnlocked.set(unlocked);
        pickUp("Ball");
        throwAt(house::kPunchingBag.at - kRight * 2.0F, house::kPunchingBag.at + kUp * 1.2F);
        boy.wait(0.5F);
        EXPECT_EQ(MousePunchingBag::instance->animator->isIn("Rest"), !unlocked);
        boy.wait(6);
    }
}

TEST_F(EscapeThings, ADartSticksOnlyInTheBoardAndDropsAfterFiveSeconds) {
    const Vec3 line = flat(house::kDartBoard.at) + Vec3{-3, house::kUpstairs, 0};
    const Node& miss = h.node("Dart 1");
    pickUp("Dart 1");
    throwAt(line, house::kDartBoard.at + kForward * 1.2F);

    // Picked up while the first is still in the air: the landing of one must not be taken for the other's.
    Node& hit = h.node("Dart 2");
    hit.require<Pickable>().PikBox(*Interact::instance->holdingPositions[1]);
    boy.wait(1.5F);
    EXPECT_LT(miss.position().y, house::kUpstairs + 1);
    throwAt(line, house::kDartBoard.at);

    boy.wait(1);
    EXPECT_TRUE(h.visible("Dart board/Confetti"));
    boy.wait(3.9F);
    EXPECT_FALSE(h.visible("Dart board/Confetti"));
    EXPECT_LT(glm::distance(hit.position(), house::kDartBoard.at), 0.4F);
    EXPECT_FALSE(hit.hasTag("Interact"));
    boy.wait(1.5F);
    EXPECT_LT(hit.position().y, house::kUpstairs + 1);
    EXPECT_TRUE(hit.hasTag("Interact"));
}

TEST_F(EscapeThings, OneToyIsHeldAtATimeAndNeverThrownThroughAWall) {
    pickUp("Dart 1");
    boy.lookAt(h.node("Dart 2").position());
    h.pressKey(Hotkey::E);
    boy.wait(0.4F);
    EXPECT_EQ(Interact::instance->ItemPiked, &h.node("Dart 1"));
    EXPECT_EQ(h.textOf("Info"), "Throw the object you're holding to grab another.");
    h.tap("Throw");

    pickUp("Ball");
    throwAt({house::kFootprint.east - 0.42F, house::kUpstairs, 7}, {30, house::kUpstairs + 1.3F, 7});
    boy.wait(2);
    EXPECT_LT(h.node("Ball").position().x, house::kFootprint.east);
}

TEST_F(EscapeThings, TheDuckCostsAnAdEachTime) {
    Node& duck = h.node("Rubber duck");
    boy.teleportTo(duck);
    EXPECT_FALSE(h.visible("Use"));
    h.setOnline(false);
    h.tap("VideoPick");
    EXPECT_FALSE(Interact::instance->handsAreFull());

    h.setOnline(true);
    h.tap("VideoPick");
    h.leaveAd();
    boy.wait(0.4F);
    EXPECT_EQ(Interact::instance->ItemPiked, &duck);
    h.tap("Throw");
    EXPECT_FALSE(h.visible("Rubber duck/Glitter"));
    boy.wait(5.1F);
    EXPECT_TRUE(h.visible("Rubber duck/Glitter"));
}

TEST_F(EscapeThings, TheMiceRunUntilTheClockCallsThemHome) {
    kRemoveAds.set(1);
    const auto& machine = h.the<MouseMachine>();
    const auto farthest = [&machine] {
        float metres = 0;
        for (const Node* mouse : machine.Mouse) {
            metres = std::max(metres, glm::distance(mouse->position(), machine.node().position()));
        }
        return metres;
    };

    goAndUse(machine.node());
    h.run(5);
    h.tap("StartMice");
    EXPECT_EQ(h.textOf("MouseTimer"), "00:40");
    EXPECT_TRUE(h.runUntil([&] { return farthest() > 3; }));
    ASSERT_TRUE(h.runUntil([&] { return !machine.isPlaying; }, 41));
    h.run(3);
    EXPECT_LT(farthest(), 0.5F);
    EXPECT_FALSE(h.visible("MouseTimer"));

    // A game that is never started ends too, and takes its start button along.
    goAndUse(machine.node());
    h.run(45.5F);
    EXPECT_FALSE(h.visible("MouseTutorial"));
}

}  // namespace
}  // namespace blorvik
