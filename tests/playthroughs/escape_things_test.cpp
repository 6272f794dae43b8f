/*
 * Plays the escape game as a player would: a first-person helper is teleported to named things,
 * buttons are tapped, game time runs on, and the tests check what then shows, sounds or has moved.
 * The fixture starts the house and switches the patrol off, and its helpers build on each other,
 * from using a thing to picking one up. GoogleTest builds a new fixture for each test, so each
 * begins in a newly started house. Where an ad or an offer would interrupt, a test sets the stored
 * flags before it uses the thing.
 */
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
        game.start("House");
        boy.getToPlay();
        game.node("On patrol").setActive(false);
    }

    // Adds no wait of its own after the tap, so a caller that needs a movement to finish waits for
    // it, as pickUp does.
    void goAndUse(Node& thing) {
        boy.teleportTo(thing);
        game.tap("Use");
    }
    void goAndUse(std::string_view name) { goAndUse(game.node(name)); }

    // The wait gives the thing time to reach the hand before the caller goes on, often straight to
    // a throw.
    void pickUp(std::string_view name) {
        goAndUse(name);
        boy.wait(0.4F);
    }

    // He is moved before he is turned, because the direction to `target` depends on where he
    // stands.
    void throwAt(Vec3 from, Vec3 target) {
        boy.teleport(from);
        boy.lookAt(target);
        game.tap("Throw");
    }

    // Returns the node of the last marker in the list, or null if the hint set none, as happens
    // offline. The ad is closed first, since the hint comes with one.
    Node* hinted() {
        game.tap("Hint");
        game.closeAd();
        return TargetMarker::all().empty() ? nullptr : &TargetMarker::all().back()->node();
    }

    // Declared before `boy`, who is built from a reference to it: members are constructed in this
    // order and destroyed in reverse.
    Harness game;
    FirstPerson boy{game};
};

TEST_F(EscapeThings, ADoorSwingsAwayFromWhoeverOpensItAndOnlyTheMotherPassesALock) {
    Door& door = game.node("Doors/Storeroom door").require<Door>();
    const float closedYaw = door.node().yaw();
    // Has `who` use the door from one side and returns its angle from closed in whole degrees,
    // once it has come to rest. The door keeps its state between calls, so each expected angle
    // builds on the one before: 90 after the mother opens it from side B, then 0 when she closes
    // it from side A.
    const auto swingAfter = [&](const char* side, const char* who) {
        door.node().require(side).require<DoorSiders>().InteractWithDoor(who);
        // One frame sets the door moving, so that the next call meets it in mid-swing.
        game.step();
        door.InteractEnemyDoor(0);  // Ignored while it moves.
        boy.wait(0.6F);
        return std::lround(deltaAngle(closedYaw, door.node().yaw()));
    };

    EXPECT_EQ(swingAfter("Side A", "Player"), 0);
    EXPECT_EQ(game.textOf("Info"), "Door is Locked.");
    EXPECT_EQ(game.played("boy/find_key"), 1);
    EXPECT_EQ(game.textOf("Subtitle/Words"), "Locked. I need a key.");
    EXPECT_EQ(swingAfter("Side B", "Enemy"), 90);
    EXPECT_EQ(swingAfter("Side A", "Enemy"), 0);

    door.UnlockDoor();
    // Even an unlocked door stays shut to the player while a lock is counted on it; at zero it
    // opens, and from side A it goes the other way, to -90.
    door.locksCount = 1;
    EXPECT_EQ(swingAfter("Side A", "Player"), 0);
    door.locksCount = 0;
    EXPECT_EQ(swingAfter("Side A", "Player"), -90);
    EXPECT_EQ(swingAfter("Side B", "Player"), 0);
}

TEST_F(EscapeThings, ADoorOpensFromItsFrameAsFromItsLeafButNotFromTheWallBeyond) {
    using namespace house;
    Door& door = game.node("Doors/Kitchen door").require<Door>();
    const float closedYaw = door.node().yaw();
    // The kitchen door faces east: its right-hand jamb is to the south, and the hall is in front of it.
    const Vec3 jamb{7, 1.3F, 12 - 0.7F - 0.12F};
    // Returns text so that one comparison covers both outcomes: the angle from closed, or "no use"
    // if the button is not offered. As the door stays as it was left, the calls come in pairs, one
    // to open and one to close.
    const auto openedBy = [&](Vec3 standing, Vec3 aim) {
        boy.teleport(standing);
        boy.lookAt(aim);
        if (!game.visible("Use")) return std::string("no use");
        game.tap("Use");
        boy.wait(0.6F);
        return std::to_string(std::lround(deltaAngle(closedYaw, door.node().yaw())));
    };

    EXPECT_EQ(openedBy({8.2F, 0, 11.6F}, jamb + kRight * 0.2F), "90") << "from the hall, at the jamb";
    EXPECT_EQ(openedBy({8.2F, 0, 11.6F}, jamb + kRight * 0.2F), "0") << "and again, to close it";
    EXPECT_EQ(openedBy({5.8F, 0, 12.4F}, Vec3{6.8F, kDoorHeight + 0.1F, 12}), "-90")
        << "from the kitchen, at the lintel";
    EXPECT_EQ(openedBy({5.8F, 0, 12.4F}, Vec3{6.8F, kDoorHeight + 0.1F, 12}), "0");
    // The jamb is at z = 12 - 0.7 - 0.12 = 11.18, so this aim at 10.75 is 0.43 further south, past
    // the frame.
    EXPECT_EQ(openedBy({8.2F, 0, 10.6F}, Vec3{7.2F, 1.3F, 10.75F}), "no use") << "at the wall beyond the frame";
}

TEST_F(EscapeThings, AnItemWithoutARecordGoesToTheFirstHandWithAWarning) {
    auto& inventory = game.the<Inventory>();
    goAndUse("Book");
    // The id must change before the cup is used, because taking it is what looks up the record.
    game.node("Cup").require<Item>().itemID = 99;
    goAndUse("Cup");
    EXPECT_EQ(inventory.CurrentItem->parent(), inventory.handsPos[0].get());
    EXPECT_THAT(game.problems(), testing::ElementsAre(testing::HasSubstr("no record for Cup")));
}

TEST_F(EscapeThings, AMessageGoesThreeSecondsAfterTheFirstOfSeveral) {
    // Lets a message from the start of the scene run out, so that it cannot start the three
    // seconds early.
    boy.wait(3);
    showInfo("One");
    boy.wait(2);
    showInfo("Two");
    // This is 2.9 seconds after "One" and the next check is at 3.1. Had "Two" started the time
    // again, the message would stay until 5.
    boy.wait(0.9F);
    EXPECT_TRUE(game.visible("Info"));
    boy.wait(0.2F);
    EXPECT_FALSE(game.visible("Info"));
}

TEST_F(EscapeThings, TheHintLeadsFromEachThingToTheNextAndNeedsTheNetwork) {
    game.setOnline(false);
    EXPECT_EQ(hinted(), nullptr);
    EXPECT_EQ(game.toast(), "No Internet Connection!");
    EXPECT_EQ(game.reported("Hint"), 0);
    game.setOnline(true);

    const HintManager& hints = *HintManager::instance;
    // The order is the rule under test: each hint must point to the next thing only once the one
    // before has been used. The pointers are all read before the first is used.
    for (Node* next : {hints.key_hint.get(), hints.sleeping_hint.get(), hints.mainkey_hint.get(),
                       &game.node("Father's drink"), &game.node("Padlock")}) {
        ASSERT_EQ(hinted(), next) << next->name();
        goAndUse(*next);
        EXPECT_FALSE(game.visible("HintArrow"));
    }
    EXPECT_EQ(hinted(), &game.node("Freedom"));
    // Five hints in the loop and the one for "Freedom"; the request made offline is not reported.
    EXPECT_EQ(game.reported("Hint"), 6);
}

TEST_F(EscapeThings, TheHintArrowShowsTheNextOpeningUntilTheThingIsInTheRoom) {
    using namespace house;
    // The cases show the pills and the sideboard to be downstairs and the drawers upstairs, so
    // that routes use the stairs both ways.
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
        {{10, 0, 2}, kFreedom.center, kMainDoor.middle.at},
    };
    for (const auto& [from, thing, shown] : cases) {
        boy.teleport(from);
        // Asks the pointer for its route directly, so no hint has to be bought for each case. The
        // answer is the next opening on the way, or the thing itself when he is in the room with
        // it, as with the sideboard from z = 9.
        const Vec3 sign = game.node("HintArrow").require<TargetPointer>().route(thing);
        EXPECT_LT(glm::distance(sign, shown), 1.2F) << "from " << from.x << ", " << from.z;
    }
}

/// The tiles to push, in order, by a search over every arrangement; empty if there is no solution.
std::vector<int> solutionOf(const Puzzle& puzzle) {
    using Cells = std::array<char, 9>;  // Where each tile lies; the last is the gap.
    // The search runs outwards from the solved arrangement until it meets the puzzle's own, and
    // notes for each arrangement which tile to push to come one step nearer. A push undoes itself,
    // so the notes can be followed from `start` to the end. The result is also empty for a puzzle
    // that is already solved.
    Cells start;
    for (int tile = 0; tile < 9; ++tile) start[tile] = static_cast<char>(puzzle.blocks[tile]->ID);
    Cells state{0, 1, 2, 3, 4, 5, 6, 7, 8};
    std::map<Cells, int> nextPush{{state, -1}};
    for (std::queue<Cells> open({state}); !open.empty() && !nextPush.contains(start); open.pop()) {
        for (int tile = 0; tile < 8; ++tile) {
            Cells moved = open.front();
            // Only a tile beside the gap can move, which means one step apart by column and row
            // together. Cells 4 and 5 are (1, 1) and (2, 1), so 1 apart; cells 2 and 3 are (2, 0)
            // and (0, 1), so 3 apart, though their numbers are neighbours.
            if (std::abs(moved[tile] % 3 - moved[8] % 3) + std::abs(moved[tile] / 3 - moved[8] / 3) != 1) continue;
            std::swap(moved[tile], moved[8]);
            // emplace keeps the first entry, which breadth-first order makes the shortest way, and
            // each arrangement is queued once, so the search ends.
            if (nextPush.emplace(moved, tile).second) open.push(moved);
        }
    }
    std::vector<int> pushes;
    // The check with contains comes first because operator[] would add an entry of 0 for an
    // unreachable start, and that would read as a push of tile 0. The solved arrangement holds -1
    // and ends the walk.
    for (state = start; nextPush.contains(state) && nextPush[state] >= 0; std::swap(state[pushes.back()], state[8])) {
        pushes.push_back(nextPush[state]);
    }
    return pushes;
}

TEST_F(EscapeThings, ThePuzzleStartsShuffledAndPaysOnceAcrossASave) {
    Puzzle& puzzle = game.the<Puzzle>();
    const std::vector<int> pushes = solutionOf(puzzle);
    // More than one push rules out a puzzle that is solved, has no solution or is a single push
    // from done.
    ASSERT_GT(pushes.size(), 1);
    puzzle.LoadState();
    EXPECT_EQ(game.played("house/puzzle_solved"), 0);
    for (const int tile : pushes) goAndUse(puzzle.blocks[tile]->node());
    EXPECT_EQ(game.played("house/puzzle_solved"), 1);
    // Tile 7 lies next to the gap at 8 and would slide if the puzzle still moved; the check below
    // shows that it no longer does.
    goAndUse(puzzle.blocks[7]->node());
    EXPECT_TRUE(puzzle.CheckBlocks());
    puzzle.LoadState();
    EXPECT_EQ(game.played("house/puzzle_solved"), 2) << "a solved puzzle reports again when asked";

    const int coins = kCoins.get();
    goAndUse("Prize");
    EXPECT_EQ(kCoins.get(), coins + 500);

    game.tap("Pause");
    game.closeAd();
    game.tap("SaveAndExit");
    ASSERT_TRUE(game.reaches("MainMenu"));
    game.tap("Continue");
    boy.getToPlay();
    // The puzzle is looked up again, since `puzzle` refers to the one in the house that was left.
    EXPECT_TRUE(game.the<Puzzle>().activated);
    // With the prize gone after loading, it cannot be collected for coins a second time.
    EXPECT_EQ(game.node("Chest").find("Prize"), nullptr);
}

TEST_F(EscapeThings, SwitchesBellsAndPropsAnswer) {
    const Node& lamp = game.node("Building/Study/Light");
    // The lamp starts lit, so the first use puts it out and the second lights it.
    for (const bool lit : {false, true}) {
        goAndUse("Study switch");
        EXPECT_EQ(lamp.isActive(), lit);
    }

    for (const char* furniture : {"Piano", "Tap", "Clock"}) {
        game.clearSounds();
        goAndUse(game.node("Things").require(furniture));
        EXPECT_EQ(game.played(game.node("Things").require(furniture).require<AudioSource>().clip.name()), 1)
            << furniture;
    }

    pickUp("Kettle");
    throwAt({10, 0, 3}, {10, 0, 6});
    boy.wait(1.5F);
    // At least once, not exactly, as a thrown thing may strike more than one surface.
    EXPECT_GE(game.played("house/clatter2"), 1);

    const Vec3 stand = flat(game.node("Flower vase").position());
    boy.teleport(stand - kRight);
    boy.stepTo(stand, 0.58F);
    boy.wait(1.5F);
    EXPECT_GE(game.played("house/clatter3"), 1);

    Interact::instance->DoorBellPlay(game.node("Door bell"));
    EXPECT_EQ(game.played("house/bell"), 1);

    // The mother has to be about for the bell to send her to the door.
    game.node("On patrol").setActive(true);
    goAndUse("Door bell");
    EXPECT_EQ(game.textOf("Info"), "Mom is going to check main door.");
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
        // An open offer stops game time, and closing it must start time again.
        EXPECT_EQ(timeScale(), 0);
        game.tap(game.node(offer).require("Close"));
        EXPECT_EQ(timeScale(), 1);

        goAndUse(toy);
        // Without a network the offer stays open and nothing is unlocked, so the same button can
        // be tried again once online.
        game.setOnline(false);
        game.tap("Unlock");
        EXPECT_TRUE(game.visible(offer));
        EXPECT_EQ(flag.get(), 0);

        game.setOnline(true);
        game.tap("Unlock");
        game.closeAd();
        EXPECT_FALSE(game.visible(offer));
        EXPECT_EQ(flag.get(), 1);
    }
    // No further use follows the unlocking, so the ad itself must have set the cleaner and the bag
    // going.
    EXPECT_TRUE(RobotCleaner::instance->startMoving);
    EXPECT_EQ(game.played("toys/punch_bag"), 1);

    EXPECT_FALSE(game.visible("Beam"));
    pickUp("Laser");
    EXPECT_TRUE(game.visible("Beam"));
    game.tap("Throw");
    EXPECT_FALSE(game.visible("Beam"));
}

TEST_F(EscapeThings, TheCleanerDrivesItsRouteOnceAndCanGoAgain) {
    kCleanerUnlocked.set(1);
    kRemoveAds.set(1);
    RobotCleaner& cleaner = *RobotCleaner::instance;
    for (const int tour : {1, 2}) {
        goAndUse(cleaner.node());
        // A second start while it is already under way must not count: the starting sound is
        // checked below to have played once for each tour.
        cleaner.StartMovingObject();
        ASSERT_TRUE(game.runUntil([&] { return game.played("toys/cleaner_off") == tour; }, 60));
        // It switches off at the third waypoint from the end, and only then makes its way back to
        // where it stood.
        EXPECT_LT(glm::distance(cleaner.node().position(), cleaner.waypoints.rbegin()[2]->position()), 0.5F);
        ASSERT_TRUE(game.runUntil([&] { return !cleaner.startMoving; }, 60));
        EXPECT_LT(glm::distance(cleaner.node().position(), house::kRobotCleaner.at), 0.5F);
        EXPECT_EQ(game.played("toys/cleaner"), tour);
    }
}

TEST_F(EscapeThings, ABallFliesStraightThroughTheNetAndSwingsOnlyAnUnlockedBag) {
    const Node& ball = game.node("Ball");
    const Vec3 court = house::kBall.at - kForward;
    pickUp("Ball");
    EXPECT_EQ(game.textOf("Info"), "Throw this ball into the net");
    throwAt(court, game.node("Hoop").position() + kUp * 0.3F);
    ASSERT_TRUE(game.runUntil([&] { return game.visible("Hoop/Confetti"); }, 1));
    boy.wait(6);
    EXPECT_FALSE(game.visible("Hoop/Confetti"));
    EXPECT_LT(ball.position().y, house::kUpstairs + 1);

    // The locked case comes first, when the bag must still be at rest half a second after the
    // throw; unlocked, it must have left it.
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
    const Node& miss = game.node("Dart 1");
    pickUp("Dart 1");
    // Aims 1.2 m to one side of the board, so that this dart misses.
    throwAt(line, house::kDartBoard.at + kForward * 1.2F);

    // Picked up while the first is still in the air: the landing of one must not be taken for the other's.
    Node& hit = game.node("Dart 2");
    hit.require<Pickable>().PikBox(*Interact::instance->holdingPositions[1]);
    boy.wait(1.5F);
    EXPECT_LT(miss.position().y, house::kUpstairs + 1);
    throwAt(line, house::kDartBoard.at);

    boy.wait(1);
    EXPECT_TRUE(game.visible("Dart board/Confetti"));
    // The dart landed within the second before, so 4.9 seconds after the throw it must still
    // stick. The 1.5 seconds that follow bring it to 6.4, past five seconds from any such landing.
    boy.wait(3.9F);
    EXPECT_FALSE(game.visible("Dart board/Confetti"));
    EXPECT_LT(glm::distance(hit.position(), house::kDartBoard.at), 0.4F);
    EXPECT_FALSE(hit.hasTag("Interact"));
    boy.wait(1.5F);
    EXPECT_LT(hit.position().y, house::kUpstairs + 1);
    EXPECT_TRUE(hit.hasTag("Interact"));
}

TEST_F(EscapeThings, OneToyIsHeldAtATimeAndNeverThrownThroughAWall) {
    pickUp("Dart 1");
    boy.lookAt(game.node("Dart 2").position());
    game.pressKey(Hotkey::E);
    boy.wait(0.4F);
    EXPECT_EQ(Interact::instance->ItemPiked, &game.node("Dart 1"));
    EXPECT_EQ(game.textOf("Info"), "Throw the object you're holding to grab another.");
    game.tap("Throw");

    pickUp("Ball");
    // He stands 0.42 m inside the east edge of the house and throws at a point far beyond it, so a
    // ball let go past the wall would end up outside.
    throwAt({house::kFootprint.east - 0.42F, house::kUpstairs, 7}, {30, house::kUpstairs + 1.3F, 7});
    boy.wait(2);
    EXPECT_LT(game.node("Ball").position().x, house::kFootprint.east);
}

TEST_F(EscapeThings, TheDuckCostsAnAdEachTime) {
    Node& duck = game.node("Rubber duck");
    boy.teleportTo(duck);
    EXPECT_FALSE(game.visible("Use"));
    game.setOnline(false);
    game.tap("VideoPick");
    EXPECT_FALSE(Interact::instance->handsAreFull());

    game.setOnline(true);
    game.tap("VideoPick");
    game.leaveAd();
    boy.wait(0.4F);
    EXPECT_EQ(Interact::instance->ItemPiked, &duck);
    game.tap("Throw");
    EXPECT_FALSE(game.visible("Rubber duck/Glitter"));
    // The glitter stays away after the throw and must be back within 5.1 seconds.
    boy.wait(5.1F);
    EXPECT_TRUE(game.visible("Rubber duck/Glitter"));
}

TEST_F(EscapeThings, TheMiceRunUntilTheClockCallsThemHome) {
    kRemoveAds.set(1);
    const auto& machine = game.the<MouseMachine>();
    // The greatest distance serves both checks: above 3 at least one mouse has run off, and below
    // 0.5 all of them are home.
    const auto farthest = [&machine] {
        float metres = 0;
        for (const Node* mouse : machine.Mouse) {
            metres = std::max(metres, glm::distance(mouse->position(), machine.node().position()));
        }
        return metres;
    };

    goAndUse(machine.node());
    game.run(5);
    game.tap("StartMice");
    EXPECT_EQ(game.textOf("MouseTimer"), "00:40");
    EXPECT_TRUE(game.runUntil([&] { return farthest() > 3; }));
    // One second more than the 40 on the clock.
    ASSERT_TRUE(game.runUntil([&] { return !machine.isPlaying; }, 41));
    game.run(3);
    EXPECT_LT(farthest(), 0.5F);
    EXPECT_FALSE(game.visible("MouseTimer"));

    // A game that is never started ends too, and takes its start button along.
    goAndUse(machine.node());
    game.run(45.5F);
    EXPECT_FALSE(game.visible("MouseTutorial"));
}

}  // namespace
}  // namespace blorvik
