/*
 * Fills the base before the scene loads, puts the player on its upper storey afterwards, then
 * steers him through his inputs rather than placing him anew each frame.
 */
#include "steal_case.h"

#include "content/steal/layout.h"
#include "steal/base/player_base.h"
#include "steal/entitlements.h"
#include "steal/player/player_hub.h"
#include "steal/player/third_person_controller.h"
#include "support/stocked_base.h"

namespace blorvik {
namespace {

constexpr int kTurningFrames = 240;

void fillBase() {
    kMultiBaseUnlocked.set(1);
    stockBase(30);
}

// Needs the loaded scene and at least one slot, since the last slot gives the height. The place is
// reckoned from the gate: with a base.size.y of 20, its z is -22.
void goUpstairs() {
    const float height = playerBase()->BlorvikCharSlot.back()->position().y;
    const layout::Plot& base = layout::kPlayerBase;
    MainPlayerRef::Instance->node().setPosition(base.gate.toWorld({0, height, -base.size.y - 2}));
}

void lookRoundThenWalk(int frame) {
    Node& player = MainPlayerRef::Instance->node();
    const float lookFactor = player.require<ThirdPersonController>().mousesentitivy;
    const bool turning = frame < kTurningFrames;
    auto& inputs = player.require<ThirdPersonInputs>();
    inputs.canmove = false;  // So that the idle controls do not overwrite these.
    // The turn is 360 / 240 = 1.5 a frame, divided by mousesentitivy: with a factor of 2 the input
    // is 0.75. From frame 240 on, look is zero and move takes over.
    inputs.look = {turning ? 360.0F / kTurningFrames / lookFactor : 0, 0};
    inputs.move = {0, turning ? 0 : 1};
}

}  // namespace

BenchCase stealCase() {
    return {.name = "steal",
            .scene = "Steal",
            .beforeLoad = fillBase,
            .afterLoad = goUpstairs,
            .eachFrame = lookRoundThenWalk};
}

}  // namespace blorvik
