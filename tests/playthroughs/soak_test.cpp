// A monkey plays the whole game. For a longer run:
//   BLORVIK_SOAK_MINUTES=10 BLORVIK_SOAK_SEED=100 build/sanitize/blorvik_tests --gtest_filter='*Soak*'

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "engine/core/lifecycle.h"
#include "engine/core/random.h"
#include "engine/input/input.h"
#include "engine/physics/character_controller.h"
#include "engine/scene/scenes.h"
#include "engine/storage/record.h"
#include "engine/ui/controls.h"
#include "engine/ui/ui.h"
#include "steal/base/base_records.h"
#include "steal/base/player_base.h"
#include "steal/creatures/creature.h"
#include "steal/economy.h"
#include "steal/entitlements.h"
#include "steal/player/player_hub.h"
#include "steal/world_mode.h"
#include "support/steal_play.h"

namespace blorvik {
namespace {

// Only an unset variable gives the fallback. Text with no leading digits counts as 0, and with 0
// minutes both calls to `play` return before acting.
int fromEnvironment(const char* name, int fallback) {
    const char* value = std::getenv(name);
    return value ? std::atoi(value) : fallback;
}

/// Does one random thing after another, and checks after each what must always hold.
class Monkey {
public:
    // The settings and the stocked base must be in place before `start`, so that the scene loads
    // with them. The upper bound of `nextInt` is exclusive, as its use for indices in `pick`
    // shows: modes 0 to 6, and 0 to 20 creatures.
    Monkey(std::string scene, std::uint64_t seed) : game_(seed), dice_(seed), home_(std::move(scene)) {
        kUnlockAllModes.set(1);
        kSelectedMode.set(dice_.nextInt(0, 7));
        stockBase(dice_.nextInt(0, 21));
        game_.start(home_);
    }

    // `played_` runs on from one call to the next, so the end is reckoned from where the last call
    // stopped. Failed checks are not fatal in themselves; the loop condition is what ends the play
    // after the first.
    void play(float seconds) {
        for (const float end = played_ + seconds; played_ < end && !testing::Test::HasFailure();) {
            act();
            wait(dice_.nextFloat(0, 0.6F));
            // A tap may have asked the game to quit, and the checks below need a running scene.
            if (lifecycle().quitRequested) game_.restart(home_);
            checkMoney();
            checkBase();
        }
    }

    /// Quits, fills the stored files with the worst values that their formats allow, and starts again.
    void spoilStoredValues() {
        // Quitting comes first, so that nothing the running game still writes can land over the
        // spoiled files.
        game_.quit();
        // Values are dealt out whatever type a key held before, so a number may come back as text
        // or the other way round.
        const StoredValue spoilers[] = {-1, 99, INT32_MAX, INT32_MIN, 3e38F, -3e38F, 0.0F, std::string("\n../9 {}")};
        Record values = parseRecord(read("settings.json")).value_or(Record{});
        for (auto& [key, value] : values) {
            if (oneIn(2)) value = pick(spoilers);
        }
        write("settings.json", toJson(values));
        // About half of these files are cut to their first half, so 100 bytes become 50 and the
        // text breaks off midway. A file that does not exist reads as empty.
        for (const char* name : {"base.json", "save.xml", "remote_config.json"}) {
            if (const std::string text = read(name); oneIn(2)) write(name, text.substr(0, text.size() / 2));
        }
        game_.launch();
        game_.start(home_);
    }

private:
    bool oneIn(int count) { return dice_.nextInt(0, count) == 0; }
    // Returns a copy, and needs at least one choice: callers with a list that may be empty test it
    // first.
    auto pick(const auto& choices) -> std::remove_cvref_t<decltype(choices[0])> {
        return choices[dice_.nextInt(0, static_cast<int>(std::size(choices)))];
    }
    Vec2 anyPixel() { return ui().windowSize() * Vec2{dice_.nextFloat(), dice_.nextFloat()}; }

    std::string read(const char* name) const {
        std::ostringstream text;
        text << std::ifstream(game_.dataFolder() / name).rdbuf();
        return text.str();
    }
    void write(const char* name, const std::string& text) const { std::ofstream(game_.dataFolder() / name) << text; }

    // One wait in ten runs in slow frames of 0.1 s. At least one frame runs even for 0 seconds,
    // but `played_` grows only by what was asked: 0.02 s runs a frame of 0.033 s and counts as
    // 0.02.
    void wait(float seconds) {
        const float dt = oneIn(10) ? 0.1F : 1.0F / 30;
        game_.run(std::max(seconds, dt), dt);
        played_ += seconds;
    }

    // The limits are cumulative, out of 200: a tap has 90 (45%), a trigger 120 - 90 = 30 (15%), a
    // relaunch the last 2 (1%). Changing a limit also changes what an earlier seed replays.
    void act() {
        const int roll = dice_.nextInt(0, 200);
        if (roll < 90) return tapAControl();
        if (roll < 120) return visitATrigger();
        if (roll < 145) return moveAFinger();
        if (roll < 175) return toggleAKey();
        if (roll < 187) return settleAnAd();
        if (roll < 190) return wait(dice_.nextFloat(2, 12));
        if (roll < 193) return game_.setOnline(!oneIn(3));
        if (roll < 196) return game_.resize(dice_.nextInt(320, 2600), dice_.nextInt(240, 1500));
        if (roll < 198) return lookAway();
        relaunch();
    }

    // A control counts as reachable only if a hit test at its centre finds that same placement, so
    // whatever lies under another control is left out. The comparison is by address, which is why
    // the loop takes references and not copies.
    void tapAControl() {
        std::vector<Vec2> reachable;
        for (const Ui::Placed& placed : ui().arrange()) {
            const Vec2 middle = placed.frame.screenCenter();
            if (placed.control && ui().hit(middle) == &placed) reachable.push_back(ui().toWindow(middle));
        }
        game_.tapAt(reachable.empty() ? anyPixel() : pick(reachable));
    }

    /// Random steps seldom lead anywhere, so the player is put down where something happens.
    void visitATrigger() {
        Node* player = findNodeWithTag("Player");
        const auto* body = player ? player->get<CharacterController>() : nullptr;
        if (!body || !body->isLive()) return;
        auto triggers = findComponents<Collider>();
        // The player's own triggers are left out, since moving him to a part of himself would lead
        // nowhere.
        std::erase_if(triggers,
                      [&](Collider* it) { return !it->isTrigger() || !it->isLive() || it->node().isInside(*player); });
        if (triggers.empty()) return;
        const Collider& trigger = *pick(triggers);
        player->setPosition(trigger.node().toWorld(trigger.center()));
        // Gives the trigger some frames to notice him before the key is pressed.
        wait(0.1F);
        if (oneIn(2)) game_.pressKey(Hotkey::E);
    }

    // Presses and lifts are not paired: a finger may stay down through later actions, or be lifted
    // without having been down. The step puts the press and the move into separate frames.
    void moveAFinger() {
        const int finger = dice_.nextInt(1, 4);
        if (oneIn(3)) return game_.touchUp(anyPixel(), finger);
        game_.touchDown(anyPixel(), finger);
        game_.step();
        game_.touchMove(anyPixel(), finger);
    }

    void toggleAKey() {
        // Starts at 1, which leaves out the key with value 0. A key stays held through other
        // actions until it is drawn again.
        const auto key = static_cast<Hotkey>(dice_.nextInt(1, static_cast<int>(Hotkey::Count)));
        input().keyHeld(key) ? game_.keyUp(key) : game_.keyDown(key);
    }

    void settleAnAd() {
        if (game_.adOpens()) wait(3.5F);
    }

    void lookAway() {
        game_.setFocus(false);
        wait(dice_.nextFloat(0, 3));
        game_.setFocus(true);
    }

    void relaunch() {
        oneIn(2) ? game_.quit() : game_.kill();
        game_.launch();
        game_.start(home_);
    }

    static void checkMoney() {
        const float money = GameEconomy::Instance->GetMoney();
        EXPECT_TRUE(std::isfinite(money) && money >= 0) << money;
    }

    // Compares by slot number what is stored with what stands in the base. Empty slots still
    // advance `index`: with slots 0 and 2 filled, both maps have the keys 0 and 2. Records for
    // slots that are not usable are skipped, because no node is counted for them.
    static void checkBase() {
        const BasedHandler* base = playerBase();
        if (!base) return;
        std::map<int, std::string> saved;
        std::map<int, std::string> held;
        const auto key = base->holdsCars() ? BasedHandler::SAVE_CARS_KEY : BasedHandler::SAVE_KEY;
        for (const auto& record : saveFile().load<CharacterSaveData>(key)) {
            if (base->IsSlotIndexUsable(record.slotIndex, false)) saved[record.slotIndex] = record.prefabName;
        }
        for (int index = 0; const Node* slot : base->GetUsableCharacterSlots()) {
            EXPECT_LE(slot->childCount(), 1) << slot->path();
            if (slot->childCount() > 0) held[index] = slot->child(0).require<BlorvikCharacter>().characterName;
            ++index;
        }
        EXPECT_EQ(saved, held);
    }

    Harness game_;
    // The monkey's own stream: draws that the game makes do not advance it.
    RandomStream dice_;
    std::string home_;
    float played_ = 0;
};

class Soak : public testing::TestWithParam<const char*> {};

// With the default of one minute, 45 game seconds are played before the files are spoiled and 15
// after. The trace adds the seed to each failure, for playing it again.
TEST_P(Soak, NothingBreaksWhateverIsPressedOrStored) {
    const int seed = fromEnvironment("BLORVIK_SOAK_SEED", 1);
    const float seconds = 60.0F * static_cast<float>(fromEnvironment("BLORVIK_SOAK_MINUTES", 1));
    SCOPED_TRACE(fmt::format("seed {}", seed));
    Monkey monkey(GetParam(), seed);
    monkey.play(seconds * 0.75F);
    monkey.spoilStoredValues();
    monkey.play(seconds * 0.25F);
}

// The scene's name becomes the end of the test's name, so it must be unique and hold only
// characters that GoogleTest allows there.
INSTANTIATE_TEST_SUITE_P(From, Soak,
                         testing::Values("Startup", "Menu", "Steal", "EscapeMenu", "House", "Punishment", "LoadScene",
                                         "MainMenu", "Rewards"),
                         [](const auto& scene) { return std::string(scene.param); });

}  // namespace
}  // namespace blorvik
