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

/// The tiles run from under the forecourt's street to under the plaza's rim. Both are laid over them later in the
/// frame, so the tiles stop beneath each, where nothing of them shows, rather than be shaded there for nothing. Seen
/// across the ground from afar, a higher patch hides what lies beyond its edge for some way, so they stop well within.
/// The plaza's curve is filled by a horn on each side, which keeps long edges off the tiles.
void tiles(Model& m, Vec3 middle) {
    // Metres beneath the street, one level up, and beneath the white rim, two levels up and .4 m wide.
    constexpr float kUnderStreet = .4F, kUnderRim = .8F;
    constexpr int kArcCorners = 6;
    const Paint paint = patterned(kCream, Pattern::Tiles);
    const float halfWidth = kAvenueHalfWidth + 1.8F;
    // Along the avenue from its middle.
    const float start = kForecourtZ + kForecourtWidth / 2 - kUnderStreet - middle.z;
    const Vec2 plaza{kPlaza.x - middle.x, kPlaza.z - middle.z};
    const float radius = kPlazaRadius + .4F - kUnderRim;
    const float end = plaza.y - radius;
    const auto onRim = [&](float x) { return Vec2{x, plaza.y - std::sqrt(radius * radius - x * x)}; };
    const Vec3 at = flat(middle);
    // With a corner where the horns meet it, so that no crack opens along the edge they share.
    addPaving(m, {{-halfWidth, start}, {halfWidth, start}, {halfWidth, end}, {0, end}, {-halfWidth, end}}, paint, at,
              1);
    m.mirrored([&] {
        Outline horn{{0, end}, {halfWidth, end}};
        for (int i = kArcCorners; i > 0; --i) horn.push_back(onRim(halfWidth * static_cast<float>(i) / kArcCorners));
        addPaving(m, horn, paint, at, 1);
    });
}

void pavement(Model& m) {
    const Vec3 middle = kAvenueStart + kForward * kLength / 2.0F;
    tiles(m, middle);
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
