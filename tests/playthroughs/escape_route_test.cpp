/*
 * Plays the escape from the house from start to finish, and checks that a saved game can be
 * continued and won. Escaper bundles the game with a player who reads the objective line and does
 * what it says, so a test can bring about any awkward situation and then let followObjectives show
 * that a win is still possible. One test keeps the mother in play and steers around her by
 * comparing walking distances; the others send her away. The LevelSave tests leave through the
 * pause menu, change or keep the file, and load the house again.
 */
#include <fstream>
#include <set>

#include "content/house/plan.h"
#include "content/house/stagecraft.h"
#include "engine/anim/animator.h"
#include "engine/core/random.h"
#include "engine/nav/queries.h"
#include "engine/scene/scenes.h"
#include "engine/storage/data_folder.h"
#include "escape/doors/door.h"
#include "escape/family/mother.h"
#include "escape/items/inventory.h"
#include "escape/level/level_controller.h"
#include "escape/quests/hints.h"
#include "escape/save/level_save.h"
#include "support/first_person.h"

namespace blorvik {
namespace {

using testing::ContainsRegex;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

/// A player who knows the way out.
struct Escaper {
    // The seed decides where the items lie, so a test that needs another layout passes another
    // seed.
    explicit Escaper(std::uint64_t seed = 1) : game(seed) {}

    /// For the tests that are not about her.
    void sendMotherAway() { game.node("On patrol").setActive(false); }

    // The mother belongs to the house, so she can be sent away only once that scene has started.
    void startAlone() {
        game.start("House");
        boy.getToPlay();
        sendMotherAway();
    }

    // A next step goes before the main objective. With the main key taken first, for instance, the
    // objective already speaks of the father's drinks, while the next step still asks for the
    // storeroom key. The wait gives the lines time to change after the last action.
    std::string objective() {
        boy.wait(1.1F);
        return game.textOf(game.visible("NextStep") ? "NextStep/Line" : "Objective/Line");
    }

    // These look the items up at each call, so they still work after the scene has been loaded
    // again. The storeroom key's hint is null in a continued game whose storeroom was unlocked, so
    // don't ask for that key there.
    Node& storeroomKey() { return *HintManager::instance->key_hint; }
    Node& pills() { return *HintManager::instance->sleeping_hint; }
    Node& mainKey() { return *HintManager::instance->mainkey_hint; }
    Door& storeroom() { return game.node("Doors/Storeroom door").require<Door>(); }
    void unlockStoreroom() { boy.use(storeroom().node().require("Side B")); }

    /// From behind the father's back.
    void spikeDrink() {
        boy.walkTo(flat(house::kDrink.at) + kRight * 1.7F);
        boy.use("Father's drink");
    }

    // Expects the padlock to be open already. The half second lets the gate move before he steps
    // through.
    void walkOut() {
        boy.stepTo(house::kGate.middle.at + kForward * 1.2F);
        boy.lookAt(house::kGate.middle.at + kUp);
        game.tap("Use");
        boy.wait(0.5F);
        boy.stepTo(house::kFreedom.center);
    }

    /// Does whatever the objective line says, until the win.
    void followObjectives() {
        // The full way takes five steps: storeroom key, pills, main key, drink and gate. The limit
        // ends a run whose line never changes, and the caller then misses the win panel.
        for (int steps = 0; steps < 8; ++steps) {
            const std::string line = objective();
            if (line == "Find Storeroom Key") {
                boy.use(storeroomKey());
            } else if (line == "Find Sleeping Pills") {
                // A continued game may have the storeroom open already, and then there is no key
                // left to use on it.
                if (storeroom().locked) unlockStoreroom();
                boy.use(pills());
            } else if (line == "Find MainGate Key") {
                boy.use(mainKey());
            } else if (line == "Add Pills in Father's Drinks") {
                spikeDrink();
            } else {
                // Any other line is taken to mean the gate. The padlock may have been opened
                // before, so it is used only while it is shut.
                if (!game.node("Padlock").require<Lock>().isOpen) boy.use("Padlock");
                return walkOut();
            }
        }
    }

    void saveAndExit() {
        game.tap("Pause");
        game.closeAd();
        game.tap("SaveAndExit");
    }

    // Waits for the main menu first, so the save is over before the kill. After the launch nothing
    // is left in memory, and whatever the continued game knows has to come from the disk.
    void restartAndContinue() {
        ASSERT_TRUE(game.reaches("MainMenu"));
        game.kill();
        game.launch();
        game.start("MainMenu");
        randomFloat();  // The same seed would draw the same spots as before.
        game.tap("Continue");
        boy.getToPlay();
        sendMotherAway();
    }

    // Gives an empty string if there is no file.
    std::string savedText() const {
        std::ifstream file(game.dataFolder() / kLevelSaveFile);
        return {std::istreambuf_iterator<char>(file), {}};
    }

    // Must stay above the player, who is built from it.
    Harness game;
    FirstPerson boy{game};
};

// Adds up the legs between the corners: legs of 3 m and 4 m give 7. With fewer than two corners
// the result is 0.
float walkingDistance(Vec3 from, Vec3 to) {
    std::vector<Vec3> corners;
    findNavPath(from, to, corners);
    float metres = 0;
    for (std::size_t i = 1; i < corners.size(); ++i) metres += glm::distance(corners[i - 1], corners[i]);
    return metres;
}

/// The least lead, in metres, that the player has over the next part of a walk if the mother runs to cut him off.
float leadOnTheWay(Vec3 from, Vec3 to, Vec3 mother) {
    // For every metre that he walks she covers 0.6 m. If she is 4 m away from the point that he
    // reaches after 5 m, his lead there is 4 - 3 = 1.
    constexpr float kHerPace = 0.6F;  // Of his.
    std::vector<Vec3> corners;
    findNavPath(from, to, corners);
    float lead = kInfinity;
    std::size_t next = 0;
    // Looks at the next eight metres, one at a time. If the path ends sooner he stays at its end
    // while her share keeps growing, so a short walk into a corner near her does not look safe.
    for (float walked = 1; walked < 9; ++walked) {
        while (next + 1 < corners.size() && glm::distance(from, corners[next]) < 0.5F) ++next;
        from = moveTowards(from, corners[next], 1);
        lead = std::min(lead, walkingDistance(mother, from) - walked * kHerPace);
    }
    return lead;
}

/// Heads for the goal while that is safe, and otherwise for whichever room is safest.
void keepClearOfMother(Escaper& run) {
    run.boy.steer = [&run](Vec3 goal) {
        const Vec3 here = run.boy.feet();
        // Her position is at the height of her pivot, and the path search wants the floor below
        // it.
        const Vec3 mother = run.game.the<Enemy>().node().position() + kDown * house::kPivotHeight;
        const auto lead = [&](Vec3 to) { return leadOnTheWay(here, to, mother); };
        // The goal needs more than 2 m of lead. Otherwise the patrol point with the greatest lead
        // is taken, even if that lead is small too. As this is decided anew from where both of
        // them are, he turns back to the goal once she has moved off.
        return lead(goal) > 2 ? goal : std::ranges::max(house::kPatrolPoints, {}, lead);
    };
}

TEST(EscapeRoute, CanBeWonFromTheMenuPastTheFamilyWhereverTheItemsLie) {
    using Spot = std::array<float, 3>;
    // Each game covers one spot of each kind, so it takes several wins to cover them all.
    const std::size_t spotCount =
        std::size(house::kStoreroomKeySpots) + std::size(house::kPillSpots) + std::size(house::kMainKeySpots);
    std::set<Spot> wonFrom;

    // The player is not clever, and some games end in the mother's arms.
    for (std::uint64_t seed = 1; seed <= 150 && wonFrom.size() < spotCount; ++seed) {
        SCOPED_TRACE(seed);
        Escaper run(seed);
        run.game.start("EscapeMenu");
        run.game.tap("Play");
        run.boy.getToPlay();

        std::set<Spot> withThese = wonFrom;
        for (const Node* item : {&run.storeroomKey(), &run.pills(), &run.mainKey()}) {
            // The set needs an order, which arrays have and vectors do not.
            withThese.insert({item->position().x, item->position().y, item->position().z});
        }
        // A layout without a new spot is skipped before the walk, which is the slow part.
        if (withThese == wonFrom) continue;

        keepClearOfMother(run);
        try {
            run.followObjectives();
        } catch (const FirstPerson::Caught&) {
            // The spots of a lost game are not counted, so a later seed has to win from them.
            continue;
        }
        ASSERT_TRUE(run.game.visible("WinPanel"));
        EXPECT_THAT(run.game.problems(), IsEmpty());
        wonFrom = withThese;
    }
    // Fails if the seeds run out while some spot has not been won from.
    EXPECT_EQ(wonFrom.size(), spotCount);
}

TEST(EscapeRoute, NoOrderOfFindingAndDroppingLosesTheWay) {
    Escaper run;
    run.startAlone();
    run.boy.use(run.mainKey());
    EXPECT_EQ(run.objective(), "Find Storeroom Key");
    EXPECT_EQ(run.game.textOf("Objective/Line"), "Add Pills in Father's Drinks");

    // The gate has to wait for the father's nap.
    run.boy.use("Padlock guard");
    EXPECT_THAT(run.game.textOf("Info"), HasSubstr("sleep"));

    run.boy.use(run.storeroomKey());
    // Drops the storeroom key, the item taken last. The objective has to go back to it, and the
    // main key must not be lost along with it.
    run.game.tap("Drop");
    EXPECT_TRUE(run.game.visible("KeySlot")) << "the main key is still collected";
    EXPECT_EQ(run.objective(), "Find Storeroom Key");
    run.boy.use(run.storeroomKey());
    run.unlockStoreroom();
    run.boy.use(run.pills());

    // These take the place of the pills and the key as the current item.
    run.boy.use("Book");
    run.boy.use("Cup");
    // Taking the cup has put the book down, so it no longer hangs on a hand.
    EXPECT_EQ(run.game.node("Book").parent(), nullptr);
    run.followObjectives();
    EXPECT_TRUE(run.game.visible("WinPanel"));
}

TEST(EscapeRoute, TheBookInHandCostsNeitherThePillsNorTheKey) {
    Escaper run;
    run.startAlone();
    run.boy.use(run.storeroomKey());
    run.unlockStoreroom();
    run.boy.use(run.pills());
    run.boy.use(run.mainKey());
    // The hand beside the one that holds the book.
    Node& reachingHand = run.game.node("BookHand").parent()->require("Pocket");

    run.boy.use("Book");
    run.spikeDrink();
    EXPECT_TRUE(run.game.node("Father's drink").require<Lock>().isOpen);
    EXPECT_TRUE(reachingHand.require<ClipPlayer>().isPlaying()) << "the pills go in by the hand that held them";
    EXPECT_FALSE(run.game.visible("PillsSlot"));
    EXPECT_TRUE(run.game.visible("KeySlot")) << "the main key is still collected";

    run.boy.use("Book");
    run.boy.use("Padlock");
    EXPECT_TRUE(run.game.node("Padlock").require<Lock>().isOpen);
    EXPECT_TRUE(reachingHand.require<ClipPlayer>().isPlaying());
    run.walkOut();
    EXPECT_TRUE(run.game.visible("WinPanel"));
    EXPECT_THAT(run.game.problems(), IsEmpty());
}

TEST(EscapeRoute, SlippingIntoTheLockedStoreroomShutsInNeitherThePlayerNorTheKey) {
    Escaper run;
    run.startAlone();
    run.boy.use(run.storeroomKey());
    // The middle of the opening, 0.7 m from the door's origin along its own x axis. He is put 0.33
    // m in front of it first, and then 0.35 m behind it.
    const Vec3 doorway = run.storeroom().node().toWorld({0.7F, 0, 0});
    run.boy.teleport(doorway - kForward * 0.33F);
    run.boy.wait(0.1F);
    EXPECT_TRUE(run.storeroom().locked) << "he only leans on it";

    run.boy.teleport(doorway + kForward * 0.35F);
    run.saveAndExit();
    run.restartAndContinue();
    run.followObjectives();
    EXPECT_TRUE(run.game.visible("WinPanel"));
}

TEST(LevelSave, AGameIsContinuedAfterARestartAndWon) {
    // Each row goes further than the one before and names the objective after continuing. A key in
    // hand is not kept: the second row has to find the storeroom key again, and the last one the
    // main key, although its drink stays spiked.
    const struct {
        const char* objective;
        bool takesKey, unlocks, findsTheRest;
    } moments[]{
        {"Find Storeroom Key", false, false, false},
        {"Find Storeroom Key", true, false, false},
        {"Find Sleeping Pills", true, true, false},
        {"Find MainGate Key", true, true, true},
    };
    std::uint64_t seed = 0;
    for (const auto& moment : moments) {
        SCOPED_TRACE(++seed);
        Escaper run(seed);
        run.startAlone();
        if (moment.takesKey) run.boy.use(run.storeroomKey());
        if (moment.unlocks) run.unlockStoreroom();
        if (moment.findsTheRest) {
            run.boy.use(run.pills());
            run.boy.use(run.mainKey());
            run.spikeDrink();
        }
        // A new game has three lives, so two can only come from the file.
        run.game.the<GameControll>().lifeCount = 2;
        const Vec3 mainKeyAt = run.mainKey().position();
        run.saveAndExit();

        run.restartAndContinue();
        EXPECT_EQ(run.game.logged("GameLoaded!"), 1);
        EXPECT_EQ(run.game.the<GameControll>().lifeCount, 2);
        EXPECT_EQ(run.objective(), moment.objective);
        EXPECT_EQ(run.storeroom().locked, !moment.unlocks);
        EXPECT_EQ(HintManager::instance->key_hint == nullptr, moment.unlocks);
        // The height is ignored, and a small shift is allowed.
        EXPECT_LT(glm::length(flat(run.mainKey().position() - mainKeyAt)), 0.2F);

        run.followObjectives();
        EXPECT_TRUE(run.game.visible("WinPanel"));
        // A won game must not be offered again by Continue.
        EXPECT_EQ(kHasSaveGame.get(), 0);
        EXPECT_EQ(kLoadGame.get(), 0);
    }
}

TEST(LevelSave, ADamagedFileIsSetAsideAndNoneOfItIsApplied) {
    Escaper run;
    run.startAlone();
    // Both values differ from those of a new game, which has a locked storeroom and three lives.
    // If any part of a damaged file were applied, the checks at the end would show it.
    run.storeroom().locked = false;
    run.game.the<GameControll>().lifeCount = 1;
    run.saveAndExit();
    const std::string good = run.savedText();
    EXPECT_THAT(good, ContainsRegex(R"(^<gen>.*<instance id="108" locked="false" state="0" locks="0" />)"));
    EXPECT_THAT(good,
                ContainsRegex(R"(<instance id="21" lockState="false" x=\S+ y=\S+ z=\S+ rx=\S+ ry=\S+ rz=\S+ />)"));
    EXPECT_THAT(good, ContainsRegex(R"(<instance id="40" puzzleID="[0-8]" x=\S+ y=\S+ z=\S+ />)"));

    // Replaces every match in a copy and goes on behind the new text, so both the opening and the
    // closing tag of the root change. If nothing matches, the text stays good, and its case fails
    // because no damage is reported.
    const auto replacing = [&good](std::string_view from, std::string_view to) {
        std::string text = good;
        for (auto at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
            text.replace(at, from.size(), to);
        }
        return text;
    };
    const std::pair<const char*, std::string> damages[]{
        {"empty", ""},
        {"cut short", good.substr(0, good.size() / 2)},
        {"no lives", replacing("<lifes>1</lifes>", "")},
        {"a value that is no number", replacing("puzzleID=\"3\"", "puzzleID=\"three\"")},
        {"a missing attribute", replacing("lockState", "lock")},
        {"an id that is no number", replacing("id=\"21\"", "id=\"2!\"")},
        {"a door state that does not exist", replacing("state=\"0\"", "state=\"7\"")},
        {"a tile left out", replacing("id=\"44\"", "id=\"99\"")},
        {"a lock left out", replacing("id=\"21\"", "id=\"99\"")},
        {"a door left out", replacing("id=\"108\"", "id=\"99\"")},
        {"a wrong root", replacing("gen>", "save>")},
    };
    for (const auto& [what, text] : damages) {
        SCOPED_TRACE(what);
        // The case before has set the file aside, so each one begins with a good file in place and
        // then damages it.
        dataFolder().write(kLevelSaveFile, good);
        dataFolder().write(kLevelSaveFile, text);
        kLoadGame.set(1);
        // Leaves only this case's problems in the log, as exactly one is expected.
        run.game.clearLog();
        loadScene("House");
        run.game.run(0.1F);

        EXPECT_THAT(run.game.problems(), ElementsAre(HasSubstr("save.xml is damaged")));
        EXPECT_FALSE(dataFolder().exists(kLevelSaveFile));
        EXPECT_EQ(run.game.the<GameControll>().lifeCount, 3);
        EXPECT_TRUE(run.storeroom().locked);
    }
}

TEST(LevelSave, ContinuingAGameThatCannotBeReadSaysSoOnceAndPlaysANewOne) {
    const struct {
        const char* what;
        // Without a text the file stays removed.
        std::optional<std::string> text;
    } kSaves[]{{"damaged", "<gen><instance id=\"1"}, {"gone", std::nullopt}};
    for (const auto& [what, text] : kSaves) {
        SCOPED_TRACE(what);
        Escaper run;
        run.startAlone();
        run.storeroom().locked = false;
        run.saveAndExit();
        // The file may be changed only after the level has finished writing it.
        ASSERT_TRUE(run.game.reaches("MainMenu"));
        std::filesystem::remove(run.game.dataFolder() / kLevelSaveFile);
        if (text) std::ofstream(run.game.dataFolder() / kLevelSaveFile) << *text;

        run.restartAndContinue();
        EXPECT_TRUE(run.game.visible("SaveUnreadable"));
        EXPECT_THAT(run.game.textOf("SaveUnreadable/Message"), HasSubstr("could not be read"));
        const Vec3 before = run.boy.feet();
        run.boy.wait(1);
        EXPECT_EQ(run.boy.feet(), before) << "the game waits for the player to read it";
        run.game.tap("SaveUnreadable/OK");
        EXPECT_FALSE(run.game.visible("SaveUnreadable"));
        EXPECT_TRUE(run.storeroom().locked);

        // Restarting the level must not bring the message back, as the failed save has been dealt
        // with.
        run.game.tap("Pause");
        run.game.closeAd();
        run.game.tap("Restart");
        run.boy.getToPlay();
        EXPECT_FALSE(run.game.visible("SaveUnreadable"));
        // Holds for an empty list too, so the missing file may go unreported in the log.
        EXPECT_THAT(run.game.problems(), testing::Each(HasSubstr("save.xml is damaged")));
    }
}

TEST(LevelSave, AFailedSaveTellsThePlayerAndStaysInTheLevel) {
    Escaper run;
    run.startAlone();
    // A folder stands where the file should go, and since it is not empty it cannot simply be
    // replaced by a file.
    std::filesystem::create_directories(run.game.dataFolder() / kLevelSaveFile / "in the way");
    run.saveAndExit();
    run.game.run(0.5F);
    EXPECT_EQ(currentSceneName(), "House");
    // Still 0, so the main menu does not offer a game that was never written.
    EXPECT_EQ(kHasSaveGame.get(), 0);
    EXPECT_THAT(run.game.toast(), HasSubstr("could not be saved"));
}

}  // namespace
}  // namespace blorvik
