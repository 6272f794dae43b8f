#include <fmt/core.h>

#include "content/models/kit/scenery.h"
#include "content/models/props/park.h"
#include "content/steal/collectibles.h"
#include "content/steal/fittings.h"
#include "content/steal/steal_world.h"
#include "engine/ui/text.h"
#include "steal/creatures/spawner.h"
#include "steal/world_mode.h"

namespace blorvik {
namespace {

using namespace layout;
using namespace palette;

constexpr Color kPedestalColors[kAvenueRows]{kPink, kOrange, kYellow, kLime, kSky, kPurple};
constexpr float kLength = kAvenueRowSpacing * (kAvenueRows - 1);

void pavement(Model& m) {
    const Vec3 middle = kAvenueStart + kForward * kLength / 2.0F;
    addPaving(m, rectangleOutline({2 * kAvenueHalfWidth + 3.6F, kLength + 12}), patterned(kCream, Pattern::Tiles),
              middle, 1);
    addPaving(m, rectangleOutline({4, kLength + 8.4F}, 1), kGold, middle, 5);
    addPaving(m, rectangleOutline({3.6, kLength + 8}, .8), patterned(kRed, Pattern::Carpet), middle, 6);
}

}  // namespace

void addAvenue(StealWorld& world) {
    Node& avenue = world.root.addChild("Avenue");
    auto& spawner = avenue.add<BlorvikCharactersSpawnManager>();
    spawner.BlorvikCharacters = collectibleTemplates(kindsOfMode());
    spawner.SoloSpawnPos = avenue.addChild("SoloSpawn", kAvenueStart, euler(0, 180, 0));
    world.spawner = spawner;

    Scenery ground(avenue, "Pedestals");
    ground.material.castsShadows = false;
    ground.farDistance = 18;
    ground.add(pavement);
    for (int row = 0; row < kAvenueRows; ++row) {
        for (float side : {-1.0F, 1.0F}) {
            const Vec3 at = kAvenueStart + Vec3{kAvenueHalfWidth * side, 0, kAvenueRowSpacing * row};
            ground.build([&](Model& m) { props::addPedestal(m, kPedestalColors[row]); }, {.at = at});

            spawner.SpawnPoints.push_back(avenue.addChild(fmt::format("Spawn {}", spawner.SpawnPoints.size()),
                                                          at + kUp * props::kPedestalHeight, euler(0, 180, 0)));
        }
    }
    ground.finish(Scenery::kOneChunk);

    // Lettered on the carpet, where it hides nothing.
    Label3D& name = addSignText(avenue, selectedMode() == WorldMode::Cars ? "CAR\nAVENUE" : "BLORVIK\nAVENUE",
                                {.at = kAvenueStart + Vec3{0, .1, -2.2}, .turn = {-90, 180, 0}, .scale = {1, 1.5, 1}},
                                {3.3, 2}, kGold);
    name.style.outline = name.style.drop = 0;
}

}  // namespace blorvik
