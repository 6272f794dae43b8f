#include "cases.h"

#include "content/house/plan.h"
#include "content/house/stagecraft.h"
#include "content/steal/collectibles.h"
#include "content/steal/layout.h"
#include "engine/render/camera.h"
#include "engine/scene/scene_graph.h"
#include "escape/family/mother.h"
#include "escape/level/escape_hub.h"
#include "services/ads/remove_ads.h"
#include "steal/base/player_base.h"
#include "steal/creatures/creature.h"
#include "steal/entitlements.h"
#include "steal/player/player_hub.h"
#include "steal/player/third_person_controller.h"
#include "steal/world_mode.h"
#include "support/stocked_base.h"

namespace blorvik {
namespace {

/// Where the player stands and which way he looks.
struct Stop {
    Vec3 feet;
    float yaw;
};

/// Every leg of a tour takes the same time.
Stop along(std::span<const Stop> tour, float progress) {
    const float legs = progress * static_cast<float>(tour.size() - 1);
    const std::size_t leg = std::min(static_cast<std::size_t>(legs), tour.size() - 2);
    const float share = legs - static_cast<float>(leg);
    return {blend(tour[leg].feet, tour[leg + 1].feet, share), blend(tour[leg].yaw, tour[leg + 1].yaw, share)};
}

void fillBase() {
    kMultiBaseUnlocked.set(1);
    stockBase(30);
}

/// A full base in one of the world's looks. The cars' look keeps cars in its own record.
std::function<void()> fillBaseIn(WorldMode mode) {
    return [mode] {
        fillBase();
        if (mode == WorldMode::Cars) stockBaseWithCars(30);
        kSelectedMode.set(static_cast<int>(mode));
    };
}

/// From the back of the upper storey, which overlooks everything, through the base, up the avenue and back round.
void tourStealWorld(float progress) {
    const Vec3 upstairs = kUp * playerBase()->BlorvikCharSlot.back()->position().y;
    const Vec3 gate = layout::kPlayerBase.gate.at;
    const Vec3 back = gate - kForward * layout::kPlayerBase.size.y;
    const Vec3 plaza = layout::kPlaza - kForward * 7.0F;
    const Stop tour[]{
        {back + upstairs - kForward * 2.0F, -60},
        {back + upstairs - kForward * 2.0F, 60},
        {gate + upstairs - kForward * 6.0F, 0},
        {back + kForward * 4.0F, 0},
        {gate, 0},
        {layout::kAvenueStart, 0},
        {plaza, 0},
        {plaza, 180},
        {layout::kAvenueStart, 180},
    };
    const Stop stop = along(tour, progress);

    Node& player = MainPlayerRef::Instance->node();
    player.setPosition(stop.feet);
    auto& inputs = player.require<ThirdPersonInputs>();
    inputs.canmove = false;  // So that the idle controls do not overwrite the look.
    const float turn = deltaAngle(yawOf(mainCamera()->node().forward()), stop.yaw);
    inputs.look = {turn / player.require<ThirdPersonController>().mousesentitivy, 0};
}

/// Before each of the world's offers in turn, facing it, from the forecourt round the lawns to the plaza.
void tourOffers(float progress) {
    using namespace layout;
    const Spot offers[]{kGoldenBasePad,       kSpeedShop,           kSpinnerPad,         kGalaxyPad,
                        kLuckyBoxes[1],       kPlantTurrets[1],     kGrantCreature,      kRewardCreatures[1],
                        kRewardedDisplays[1], kRewardedDisplays[0], kRewardCreatures[0], kHoveringRide,
                        kPlantTurrets[0],     kLuckyBoxes[0]};
    std::vector<Stop> tour;
    for (const Spot& offer : offers) tour.push_back({offer.toWorld(kForward * 4.5F), offer.yaw + 180});
    const Stop stop = along(tour, progress);

    Node& player = MainPlayerRef::Instance->node();
    player.setPosition(stop.feet);
    auto& inputs = player.require<ThirdPersonInputs>();
    inputs.canmove = false;
    const float turn = deltaAngle(yawOf(mainCamera()->node().forward()), stop.yaw);
    inputs.look = {turn / player.require<ThirdPersonController>().mousesentitivy, 0};
}

/// The added ones stand in rows beyond the plaza and earn, as those in a base do.
std::function<int(int)> creatureMultiplier() {
    return [original = 0, count = 0](int times) mutable {
        constexpr int kRow = 64;
        if (original == 0) original = count = static_cast<int>(findComponents<BlorvikCharacter>().size());
        for (; count < original * times; ++count) {
            const Vec3 place = Vec3(count % kRow - kRow / 2, 0, count / kRow) * kCollectibleSpacing;
            const CreatureKind& kind = kindsOfMode()[count % kindsOfMode().size()];
            Node& node = spawn(collectibleTemplate(kind), place + kForward * layout::kWorld.max.z);
            auto& creature = node.require<BlorvikCharacter>();
            creature.isOwned = creature.isAtPlayerBase = true;
        }
        return count;
    };
}

/// Past the rating panel and the ad, which would cover the picture.
void skipFirstTimePanels() {
    kInGameRating.set(1);
    kRemoveAds.set(1);
}

void skipIntro() {
    GameManger::instance->On_Skip_FirstCutscene();
    findComponent<Enemy>()->catchDistance = 0;  // She may give chase, but not end the tour.
}

/// Bedroom, landing, playroom, stairs, kitchen, living room, study and garden.
void tourHouse(float progress) {
    using house::kUpstairs;
    constexpr Stop kTour[]{
        {house::kPlayerStart.at, 20},
        {{5.5, kUpstairs, 2.2}, 90},
        {{10, kUpstairs, 2.2}, 20},
        {{16, kUpstairs, 2.2}, 30},
        {{16, kUpstairs, 12}, 160},
        {{13, kUpstairs, 11}, 200},
        {{13, 0, 3}, 300},
        {{9, 0, 12}, 200},
        {{5.5, 0, 12}, 220},
        {{5.8, 0, 5.5}, 220},
        {{6, 0, 2.2}, 90},
        {{15, 0, 2.2}, 60},
        {{10.5, 0, 2}, 0},
        {{10.5, 0, -8}, 0},
    };
    const Stop stop = along(kTour, progress);
    GameManger::instance->player->setPose(stop.feet + kUp * house::kPivotHeight, euler(0, stop.yaw, 0));
}

}  // namespace

std::vector<BenchCase> benchCases() {
    return {
        {.name = "menu", .scene = "Menu"},
        {.name = "steal",
         .scene = "Steal",
         .beforeLoad = fillBase,
         .play = tourStealWorld,
         .multiply = creatureMultiplier()},
        // The other looks of the same world; the night's lamps make it the dearest.
        {.name = "night", .scene = "Steal", .beforeLoad = fillBaseIn(WorldMode::Night), .play = tourStealWorld},
        {.name = "cars", .scene = "Steal", .beforeLoad = fillBaseIn(WorldMode::Cars), .play = tourStealWorld},
        {.name = "galaxy", .scene = "Steal", .beforeLoad = fillBaseIn(WorldMode::Galaxy), .play = tourStealWorld},
        {.name = "upstairs",
         .scene = "Steal",
         .beforeLoad = fillBaseIn(WorldMode::GalaxyMultiStorey),
         .play = tourStealWorld},
        {.name = "offers", .scene = "Steal", .beforeLoad = fillBase, .play = tourOffers},
        {.name = "yinyang", .scene = "Steal", .beforeLoad = fillBaseIn(WorldMode::YinYang), .play = tourStealWorld},
        {.name = "halloween", .scene = "Steal", .beforeLoad = fillBaseIn(WorldMode::Halloween), .play = tourStealWorld},
        {.name = "house",
         .scene = "House",
         .beforeLoad = skipFirstTimePanels,
         .afterLoad = skipIntro,
         .play = tourHouse},
    };
}

}  // namespace blorvik
