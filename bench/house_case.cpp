/*
 * Sets up the house scene for measuring and poses the player by frame number alone. One hook
 * stores settings before the load and another changes the loaded scene; the tour then works out
 * each pose afresh, so it keeps no state between frames.
 */
#include "house_case.h"

#include "content/house/plan.h"
#include "content/house/stagecraft.h"
#include "engine/scene/scene_graph.h"
#include "escape/family/mother.h"
#include "escape/level/escape_hub.h"
#include "services/ads/remove_ads.h"

namespace blorvik {
namespace {

using namespace house;

constexpr int kFramesPerStop = 110;
constexpr Vec3 kStops[]{kPlayerStart.at, {18, kUpstairs, 4.5F}, {9, 0, 3},
                        {5.4F, 0, 4},    {3.2F, 0, 12.4F},      {10.5F, 0, -8}};

void avoidPanels() {
    kInGameRating.set(1);
    kRemoveAds.set(1);
}

void skipIntro() {
    GameManger::instance->On_Skip_FirstCutscene();
    GameManger::instance->Father->setActive(true);
    findComponent<Enemy>()->catchDistance = 0;
}

// At frame 250 the stop is 250 / 110 = 2 and the yaw about 818 degrees, which is 98 past two whole
// turns. From frame 660 the six stops begin again.
void tour(int frame) {
    const Vec3 stop = kStops[static_cast<std::size_t>(frame / kFramesPerStop) % std::size(kStops)];
    const float yaw = 360.0F * static_cast<float>(frame) / kFramesPerStop;
    GameManger::instance->player->setPose(stop + kUp * kPivotHeight, euler(0, yaw, 0));
}

}  // namespace

BenchCase houseCase() {
    return {.name = "house", .scene = "House", .beforeLoad = avoidPanels, .afterLoad = skipIntro, .eachFrame = tour};
}

}  // namespace blorvik
