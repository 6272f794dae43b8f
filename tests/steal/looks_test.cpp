/*
 * Checks what the steal scene looks like in each mode, and how its glow, cash and plant effects
 * run over time. Settings are made before the scene starts, because the look is chosen from them
 * then. The effects are stepped by fixed times and compared with positions, colours and counts
 * worked out beforehand. For the plants a small scene is built by hand, with no more than a
 * spawner and a plant in it.
 */
#include <set>

#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "steal/creatures/creature.h"
#include "steal/creatures/spawner.h"
#include "steal/entitlements.h"
#include "steal/hud/coin_burst.h"
#include "steal/player/player_hub.h"
#include "steal/world/effects.h"
#include "steal/world/plant.h"
#include "steal/world/weather.h"
#include "steal/world_mode.h"
#include "support/steal_play.h"

namespace blorvik {
namespace {

// The upper storey shows in mode 4 by itself, in mode 1 through the unlock. Mode 9, which has no
// look of its own, falls back to that of day.
TEST(Looks, EachModeShowsItsOwnAndCanBePlayed) {
    using Weather = WeatherController;
    const struct {
        int mode;
        std::optional<Sky> Weather::*sky;
        std::set<std::string> shown;
        bool storeyUnlocked = false;
    } kLooks[]{
        {0, &Weather::Dayskybox, {"Daylight"}},
        {1, &Weather::Nightskybox, {"Nightlight", "UpperStorey"}, true},
        {2, &Weather::Dayskybox, {"Daylight"}},
        {3, &Weather::Galaxymode, {"GalaxyLight", "Stardust"}},
        {4, &Weather::Galaxymode, {"GalaxyLight", "Stardust", "UpperStorey"}},
        {5, &Weather::YinyanMode, {"Halloween"}},
        {6, &Weather::YinyanMode, {"Halloween", "Stardust"}},
        {9, &Weather::Dayskybox, {"Daylight"}},
    };
    for (const auto& look : kLooks) {
        SCOPED_TRACE(look.mode);
        // A new game for each row, so that no part switched on by one mode is left for the next.
        Harness game;
        kSelectedMode.set(look.mode);
        kMultiBaseUnlocked.set(look.storeyUnlocked);
        StealPlay play{game};
        play.start();

        std::set<std::string> shown;
        for (const char* part : {"Daylight", "Nightlight", "GalaxyLight", "Stardust", "Halloween", "UpperStorey"}) {
            if (game.visible(part)) shown.insert(part);
        }
        EXPECT_EQ(shown, look.shown);
        // Follows the row's member pointer into the running controller, so the sky is compared
        // with the scene's own setting.
        EXPECT_TRUE(currentSkybox()->sky() == game.the<Weather>().*look.sky);
        // Mode 5 alone has a screen shader; mode 6 shares its sky but goes without.
        EXPECT_EQ(mainCamera()->screenShader.empty(), look.mode != 5);
        EXPECT_EQ(game.visible("GalaxyPad"), look.mode != 3);

        game.node("Rivals").setActive(false);
        // The order matters: the creature has to be taken before it can be brought home, and `&&`
        // stops at the first step that fails.
        EXPECT_TRUE(play.steal(play.nearestOnAvenue()) && play.walkHome() && play.inSlot(0));
        EXPECT_THAT(game.problems(), testing::IsEmpty());
    }
}

TEST(HueCycle, StartsWhereItsSeedSaysAndComesRound) {
    // Seed 1 hashes to 270369 / 16777215.
    for (const auto& [seed, offset] : {std::pair{0, 0.0F}, {1, 0.016115F}}) {
        Harness game;
        Node& gem = game.build("Gem", [seed = seed](Node& node) {
            node.add<MeshRenderer>();
            auto& hues = node.add<RandomGlowingRGB>();
            hues.seed = seed;
            // The seed must not be replaced at the start and the hue must move evenly, or the
            // colours could not be worked out.
            hues.randomizeSeedOnStart = hues.useSmoothNoise = false;
            hues.emissionColorPropertyName.clear();
        });
        const Material& material = gem.require<MeshRenderer>().material;
        game.step(2.5F);
        // A round takes five seconds, so half of it adds 0.5 to the hue: seed 1 is then at
        // 0.516115. The other half leads back to the start.
        EXPECT_LT(glm::distance(material.tint.toVec3(), hsv(offset + 0.5F, 1, 1).toVec3()), 1e-3F);
        game.step(2.5F);
        EXPECT_LT(glm::distance(material.tint.toVec3(), hsv(offset, 1, 1).toVec3()), 1e-3F);
        // With its property name cleared, the emission must keep its default.
        EXPECT_EQ(material.emission, Material{}.emission);
    }
}

TEST(CashBurst, EveryBurstStartsFromThePileEvenIfTheLastWasCutShort) {
    Harness game;
    StealPlay{game}.start();
    const coinReward& burst = game.the<coinReward>();
    const Node& note = burst.pileOfCoins->child(1);
    const Vec3 inPile = note.localPosition();
    // The first burst is cut off after 0.8 s with its notes on the way. The next one must still
    // begin in the pile, where the note rests for the first half second.
    for (float seconds : {0.8F, 1.5F, 1.5F}) {
        // Switching the effect off and on again starts a new burst.
        MainPlayerRef::Instance->coinseffect->setActive(false).setActive(true);
        game.run(0.5F);
        EXPECT_EQ(note.localPosition(), inPile);
        game.run(seconds - 0.5F);
    }
    EXPECT_LT(glm::distance(note.localPosition(), burst.Target->localPosition()), 0.01F);
    EXPECT_GT(game.played("ui/coins"), 3);
}

class Plants : public testing::Test {
protected:
    BlorvikCharacter& addCreature(Vec3 at) {
        Node& node = game.build("Creature", [at](Node& made) {
            made.setLocalPosition(at).addChild("Price");
            made.add<BlorvikCharacter>();
        });
        // Entered into the spawner's list by hand, since the spawner did not make it.
        return *spawner.SpawnedCharacters.emplace_back(node.require<BlorvikCharacter>());
    }

    int inFlight() const { return static_cast<int>(plant.node().getAllInChildren<FireBallProjectile>().size()); }

    // Comes first, because the spawner and the plant below are built in it.
    Harness game;
    BlorvikCharactersSpawnManager& spawner = game.build("Spawner", [](Node&) {}).add<BlorvikCharactersSpawnManager>();
    Plant& plant = game.build("Plant", [](Node&) {}).add<Plant>();
};

TEST_F(Plants, AimAtTheFirstOfTheNearestWildOnesInRange) {
    // Four that must not be shot at: one just out of range, straight up, so height counts too; one
    // owned; one inactive; one destroyed. Three seconds pass without a fireball.
    addCreature({0, 15.1, 0});
    addCreature({1, 0, 0}).isOwned = true;
    addCreature({2, 0, 0}).node().setActive(false);
    addCreature({3, 0, 0}).node().destroy();
    game.step();
    game.run(3);
    EXPECT_EQ(plant.node().childCount(), 0);

    // A distance of exactly 15 is still in range.
    BlorvikCharacter& atTheEdge = addCreature({15, 0, 0});
    game.step();
    EXPECT_EQ(inFlight(), 1) << "a plant that has waited fires at once";
    EXPECT_EQ(plant.FindTarget(), &atTheEdge);
    // Both new ones are 9 away and nearer than the one at the edge. Of equals, the one that was
    // listed first wins.
    BlorvikCharacter& first = addCreature({0, 0, 9});
    addCreature({0, 0, -9});
    EXPECT_EQ(plant.FindTarget(), &first);
}

TEST_F(Plants, ReuseTheirFireballsAndKeepTheirSize) {
    BlorvikCharacter& target = addCreature({0, -1.2, 7});
    // Up to 100 shots in ten seconds must make do with at most 11 children.
    plant.fireRatePerSecond = 10;  // Faster than the recoil.
    game.run(10);
    EXPECT_LE(plant.node().childCount(), 11);

    target.isOwned = true;
    game.run(0.3F);
    EXPECT_GT(inFlight(), 0) << "those in flight fly on";
    // Shots that fall into a recoil must not add up to a lasting change of scale.
    EXPECT_NEAR(plant.node().localScale().x, 1, 1e-4);
    // Once the target itself is gone, the fireballs still in flight go too.
    target.node().setActive(false);
    game.step();
    EXPECT_EQ(inFlight(), 0);
}

}  // namespace
}  // namespace blorvik
